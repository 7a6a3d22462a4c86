/*
 * Turns the stored last-export time into a query bound and refuses a bound that lies ahead of the
 * present. lastExportFrom prefers the stored instant, then the stored text read through the
 * locale, and throws a type mismatch when neither gives a time. queryMoment converts the clock's
 * present instant through the same localQbDateTime call, so both bounds share one form.
 */
#include "toolkit/LastExportTime.h"

#include "platform/RuntimeError.h"
#include "platform/values/ClippedText.h"
#include "platform/values/LocalTime.h"
#include "toolkit/StoredMoment.h"

namespace vxe {

namespace {

// Why a stored time later than `now` stops the search, and the way on.
std::string storedTimeAhead(const RetrievalContext& context, std::int64_t now) {
  const SearchPanel& panel = context.search;
  std::string message = "The last export time " + clippedText(panel.lastDate) + " is later than the present time " +
                        context.locale.dateTimeText(localReadingAt(now)) +
                        ": the clock ran ahead at that export or has been put back since, and \"Since Last Export\" "
                        "cannot tell which changes came after that export. Nothing was retrieved and the stored "
                        "time stays as it is (the setting \"" +
                        context.exportType + "\" in section \"" + kLastExportSection + "\"";
  // The settings file is named only when one is known.
  if (!panel.settingsFile.empty()) message += ", settings file: " + panel.settingsFile;
  return message +
         "). Export the days since that export with the Date search instead (unattended: /FILTER=DATE with "
         "/RANGEFROM and /RANGETO); that export stores a new last export time.";
}

}  // namespace

qb::QbDateTime queryMoment(const Clock& clock) { return qb::localQbDateTime(clock.instantNow()); }

qb::QbDateTime lastExportFrom(const RetrievalContext& context, std::int64_t now) {
  const SearchPanel& panel = context.search;
  const std::string& stored = panel.lastDate;
  std::int64_t last = 0;
  // The invariant instant, when present, wins over the text, so regional settings matter only
  // without it.
  if (panel.lastInstant) {
    last = *panel.lastInstant;
  } else if (const auto text = context.locale.readCalendarDateTime(stored)) {
    last = instantOfLocal(*text);
  } else {
    throw RuntimeError(err::TypeMismatch,
                       storedNotADate(kLastExportSection, context.exportType, stored, panel.settingsFile));
  }
  // An equal time passes; only a stored time strictly after now stops the search.
  if (last > now) throw RuntimeError(err::InvalidProcedureCall, storedTimeAhead(context, now));
  return qb::localQbDateTime(last);
}

}  // namespace vxe
