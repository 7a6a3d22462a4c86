#pragma once
// Dates and times kept in the settings. The text the user sees is written
// in the regional settings of the run that stored it ("1/12/2026 ..." is
// 12 January under en-US, 1 December under en-GB) and in the zone of that
// machine; read by a run with other settings it names another moment. So
// each is stored a second time, in an invariant form (ISO 8601, a time with
// its UTC offset) followed by the text it was stored with:
//   "2026-12-10T17:00:00+01:00 12/10/2026 5:00:00 PM"
// The invariant form is read only while the text beside it is still the
// stored text; a text changed by hand, or stored by an older program
// without the invariant form, is read in today's settings as before.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace vxe {

// The invariant form of an instant stored as `text`.
std::string invariantMoment(std::int64_t instant, const std::string& text);
// The instant an invariant form holds, when it was stored with `text`.
std::optional<std::int64_t> storedMoment(const std::string& invariant, const std::string& text);

// The same for a calendar day: "2026-12-10 12/10/2026".
std::string invariantDay(const Date& day, const std::string& text);
std::optional<Date> storedDay(const std::string& invariant, const std::string& text);

// The message of a stored setting that reads as no date: it names the
// setting and the settings file, so the user can mend or remove that one
// value, and quotes the value at a length a reader can take in.
std::string storedNotADate(const std::string& section, const std::string& key, const std::string& text,
                           const std::string& settingsFile);

}  // namespace vxe
