/*
 * Gives each of the program's standard error numbers its fixed description, and throws a
 * RuntimeError built from a number and that description.
 */
#include "platform/RuntimeError.h"

namespace vxe {

std::string standardErrorDescription(int number) {
  switch (number) {
    case err::InvalidProcedureCall: return "Invalid procedure call or argument";
    case err::Overflow: return "Overflow";
    case err::OutOfMemory: return "Out of memory";
    case err::SubscriptOutOfRange: return "Subscript out of range";
    case err::TypeMismatch: return "Type mismatch";
    case err::BadFileNameOrNumber: return "Bad file name or number";
    case err::FileNotFound: return "File not found";
    case err::FileAlreadyOpen: return "File already open";
    case err::DeviceIOError: return "Device I/O error";
    case err::DiskFull: return "Disk full";
    case err::InputPastEndOfFile: return "Input past end of file";
    case err::PermissionDenied: return "Permission denied";
    case err::PathFileAccessError: return "Path/File access error";
    case err::PathNotFound: return "Path not found";
    case err::ObjectVariableNotSet: return "Object variable or With block variable not set";
    case err::InvalidPropertyValue: return "Invalid property value";
    case err::InvalidRowValue: return "Invalid Row value";
    case err::InvalidColumnValue: return "Invalid Column value";
    // Any number not listed, library numbers included, gets this generic text.
    default: return "Application-defined or object-defined error";
  }
}

// The number is kept as given even when it has no entry of its own: raise(1004) throws error 1004
// described as "Application-defined or object-defined error".
void raise(int number) { throw RuntimeError(number, standardErrorDescription(number)); }

}  // namespace vxe
