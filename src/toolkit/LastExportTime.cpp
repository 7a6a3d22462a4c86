#include "toolkit/LastExportTime.h"

#include "platform/RuntimeError.h"
#include "platform/values/LocalTime.h"

namespace vxe {

DateTime lastExportFrom(const RetrievalContext& context, const DateTime& now) {
  const std::string& stored = context.search.lastDate;
  const auto last = context.locale.readDateTime(stored);
  if (!last)
    throw RuntimeError(err::TypeMismatch, "Type mismatch: the last export time \"" + stored + "\" is not a date");
  if (instantOfLocal(*last) <= instantOfLocal(now)) return *last;
  context.window.dialogs.message("The last export time " + stored + " is later than the present time " +
                                     context.locale.dateTimeText(now) +
                                     ". Records are retrieved from the present time.",
                                 MsgButtons::OK, MsgIcon::Exclamation, context.window.appTitle);
  return now;
}

}  // namespace vxe
