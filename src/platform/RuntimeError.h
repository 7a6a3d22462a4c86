#pragma once
// A run-time error as the program reports it: a number and a description.
// Library failures, file errors and the grid's bad indexes all travel as this
// type until a procedure with an error report catches it (see ErrorBox.h).

#include <stdexcept>
#include <string>

namespace vxe {

// Error numbers the program itself raises. Library failures carry the
// number their source gave.
namespace err {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIOError = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectVariableNotSet = 91;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidRowValue = 381;       // grid: a row that does not exist
inline constexpr int InvalidColumnValue = 30010;  // grid: a column that does not exist
}  // namespace err

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, std::string description)
      : std::runtime_error(description), number_(number), description_(std::move(description)) {}

  int number() const noexcept { return number_; }
  const std::string& description() const noexcept { return description_; }

 private:
  int number_;
  std::string description_;
};

// The description the original runtime gives for its standard numbers.
std::string standardErrorDescription(int number);

// Raises the standard error of that number with its standard description.
[[noreturn]] void raise(int number);

}  // namespace vxe
