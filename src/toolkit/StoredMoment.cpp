/*
 * Writes and reads settings values that pair an invariant form with the displayed text, joined by
 * one blank. Reading splits at the first blank and keeps the invariant part only when everything
 * after it equals the displayed text exactly. Otherwise the result is nullopt, and the caller
 * reads the text in today's settings.
 */
#include "toolkit/StoredMoment.h"

#include "platform/values/ClippedText.h"
#include "platform/values/LocalTime.h"
#include "qb/qbxml/QbValues.h"

namespace vxe {
namespace {

// The invariant part of a stored value and the text after it, when the
// value has that shape.
std::optional<std::string> invariantPart(const std::string& invariant, const std::string& text) {
  // The first blank ends the invariant part; the text after it may hold blanks of its own and must
  // match `text` to its end.
  const std::size_t blank = invariant.find(' ');
  if (blank == std::string::npos || invariant.compare(blank + 1, std::string::npos, text) != 0) return std::nullopt;
  return invariant.substr(0, blank);
}

}  // namespace

std::string invariantMoment(std::int64_t instant, const std::string& text) {
  // The offset is the local one at that instant, so a summer moment carries the summer offset, not
  // today's.
  return qb::formatQbDateTime(qb::QbDateTime(localReadingAt(instant), localOffsetMinutes(instant))) + ' ' + text;
}

std::optional<std::int64_t> storedMoment(const std::string& invariant, const std::string& text) {
  const std::optional<std::string> part = invariantPart(invariant, text);
  if (!part) return std::nullopt;
  // Only a time with its offset names one instant wherever it is read.
  const std::optional<qb::QbDateTime> value = qb::parseQbDateTime(*part);
  if (!value || !value->offsetMinutes) return std::nullopt;
  return qb::instantOf(*value);
}

std::string invariantDay(const Date& day, const std::string& text) { return qb::formatQbDate(day) + ' ' + text; }

std::optional<Date> storedDay(const std::string& invariant, const std::string& text) {
  const std::optional<std::string> part = invariantPart(invariant, text);
  if (!part) return std::nullopt;
  return qb::parseQbDate(*part);
}

std::string storedNotADate(const std::string& section, const std::string& key, const std::string& text,
                           const std::string& settingsFile) {
  std::string message = "Type mismatch: the setting \"" + key + "\" in section \"" + section + "\" holds \"" +
                        clippedText(text) + "\", which is not a date";
  // An empty settingsFile leaves the file note off.
  if (!settingsFile.empty()) message += " (settings file: " + settingsFile + ")";
  return message;
}

}  // namespace vxe
