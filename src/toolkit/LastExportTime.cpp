#include "toolkit/LastExportTime.h"

#include "platform/RuntimeError.h"
#include "platform/values/LocalTime.h"
#include "toolkit/StoredMoment.h"

namespace vxe {

qb::QbDateTime queryMoment(const Clock& clock) { return qb::localQbDateTime(clock.instantNow()); }

qb::QbDateTime lastExportFrom(const RetrievalContext& context, std::int64_t now) {
  const SearchPanel& panel = context.search;
  const std::string& stored = panel.lastDate;
  std::int64_t last = 0;
  if (panel.lastInstant) {
    last = *panel.lastInstant;
  } else if (const auto text = context.locale.readCalendarDateTime(stored)) {
    last = instantOfLocal(*text);
  } else {
    throw RuntimeError(err::TypeMismatch,
                       storedNotADate(kLastExportSection, context.exportType, stored, panel.settingsFile));
  }
  if (last <= now) return qb::localQbDateTime(last);
  context.window.dialogs.message("The last export time " + stored + " is later than the present time " +
                                     context.locale.dateTimeText(localReadingAt(now)) +
                                     ". Records are retrieved from the present time.",
                                 MsgButtons::OK, MsgIcon::Exclamation, context.window.appTitle);
  return qb::localQbDateTime(now);
}

}  // namespace vxe
