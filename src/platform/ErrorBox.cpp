/*
 * Turns any exception into a numbered run-time error and shows it in a critical message box that
 * carries the line the procedure last marked. The one-argument report() reads
 * std::current_exception(), so it must run inside a catch.
 */
#include "platform/ErrorBox.h"

#include <new>
#include <stdexcept>

namespace vxe {

std::string errorBoxText(int line, const RuntimeError& error) {
  return "Line: " + std::to_string(line) + " " + error.description() + "\r\r(Error #" + std::to_string(error.number()) +
         ")";
}

// The catch order matters: RuntimeError, out_of_range and bad_alloc all derive from
// std::exception, so each must come before the general catch to keep its own number.
RuntimeError asRuntimeError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const RuntimeError& e) {
    return e;
  } catch (const std::out_of_range&) {
    return RuntimeError(err::SubscriptOutOfRange, standardErrorDescription(err::SubscriptOutOfRange));
  } catch (const std::bad_alloc&) {
    return RuntimeError(err::OutOfMemory, standardErrorDescription(err::OutOfMemory));
  } catch (const std::exception& e) {
    return RuntimeError(err::InvalidProcedureCall, e.what());
  } catch (...) {
    return RuntimeError(err::InvalidProcedureCall, standardErrorDescription(err::InvalidProcedureCall));
  }
}

void Procedure::report(Dialogs& dialogs, const RuntimeError& error) const {
  dialogs.countErrorReport();
  dialogs.message(errorBoxText(line_, error), MsgButtons::OK, MsgIcon::Critical, title_);
}

void Procedure::report(Dialogs& dialogs) const { report(dialogs, asRuntimeError(std::current_exception())); }

}  // namespace vxe
