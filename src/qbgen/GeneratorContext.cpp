/*
 * Implements the shared writers of GeneratorContext: transaction IDs, dates spread over the
 * company's period, transaction heads, response wrappers, list heads, both address forms and
 * custom-field values. Each writes straight to ctx.out in the element order the records need.
 * nextTxnId advances the one txnSequence counter, so the order in which sections and lines ask for
 * IDs fixes every ID.
 */
#include "qbgen/GeneratorContext.h"

#include <algorithm>
#include <charconv>

#include "qbgen/SplitMix64.h"
#include "qbgen/TextLimits.h"

namespace vxe::qbgen {

// The counter is incremented before use, so the first ID uses 1. The hex form is uppercased and
// joined to the seconds with '-': sequence 26 at 5000 seconds gives "1A-5000". A 20-byte buffer
// holds the 16 hex digits of any 64-bit value.
std::string GeneratorContext::nextTxnId(std::int64_t utcSeconds) {
  char tmp[20];
  auto r = std::to_chars(tmp, tmp + sizeof tmp, ++txnSequence, 16);
  std::string id(tmp, r.ptr);
  for (auto& c : id) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  id.push_back('-');
  id.append(std::to_string(utcSeconds));
  return id;
}

// Before jitter, index 0 falls on firstTxnDay and index count-1 on lastTxnDay. For example, span
// 360, count 5 and index 2 give firstTxnDay + 180, then ±jitter, clamped back into the period.
// With count 1 every record starts on the first day.
std::int64_t GeneratorContext::spreadDay(SplitMix64& rng, int index, int count, int jitter) const {
  const std::int64_t span = model.lastTxnDay - model.firstTxnDay;
  const std::int64_t day =
      model.firstTxnDay + (count > 1 ? span * index / (count - 1) : 0) + rng.between(-jitter, jitter);
  return std::clamp(day, model.firstTxnDay, model.lastTxnDay);
}

GeneratorContext::TxnHead GeneratorContext::txnHead(SplitMix64& rng, std::int64_t day, std::int64_t number) {
  // Created between 08:00 and 18:00 of the day in the company's local time; subtracting
  // offsetMinutes * 60 turns that local time into UTC seconds.
  const Stamp created{day * 86400 + rng.between(8 * 3600, 18 * 3600) - model.offsetMinutes * 60, model.offsetMinutes};
  Stamp modified = created;
  // A modified transaction moves 1 hour to 30 days later, and EditSequence follows the modified
  // time; the TxnID keeps the created time.
  if (rng.chance(25)) modified.utcSeconds += rng.between(3600, 30 * 86400);
  TxnHead head{created, nextTxnId(created.utcSeconds)};
  out.preEscaped("TxnID", head.txnId);
  out.dateTime("TimeCreated", created);
  out.dateTime("TimeModified", modified);
  out.integer("EditSequence", modified.utcSeconds);
  out.integer("TxnNumber", number);
  return head;
}

void GeneratorContext::beginResponse(std::string_view responseName) {
  out.raw("<");
  out.raw(responseName);
  // Every response carries the success status; nothing here writes an error response.
  out.raw(" statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">\n");
}

void GeneratorContext::endResponse(std::string_view responseName) { out.close(responseName); }

void GeneratorContext::listHead(const ListEntry& e, bool withFullName) {
  out.preEscaped("ListID", e.ref.listId);
  out.dateTime("TimeCreated", e.created);
  out.dateTime("TimeModified", e.modified);
  out.integer("EditSequence", e.modified.utcSeconds);
  out.text("Name", e.name);
  // FullName is written pre-escaped from fullNameXml, while Name above goes through text.
  if (withFullName) out.preEscaped("FullName", e.ref.fullNameXml);
}

void GeneratorContext::address(std::string_view tag, const Address& a) {
  out.open(tag);
  static constexpr std::string_view kLines[] = {"Addr1", "Addr2", "Addr3", "Addr4"};
  for (int i = 0; i < 4; ++i) {
    // Addr4 exists only from 2.0; earlier versions stop after Addr3.
    if (i == 3 && !edition.has(2.0)) break;
    if (!a.lines[i].empty()) out.text(kLines[i], a.lines[i]);
  }
  if (!a.city.empty()) out.text("City", a.city);
  if (!a.state.empty()) out.text("State", a.state);
  if (!a.postalCode.empty()) out.text("PostalCode", a.postalCode);
  if (!a.country.empty()) out.text("Country", a.country);
  // Note is written only from 6.0, even when the address has one.
  if (!a.note.empty() && edition.has(6.0)) out.text("Note", a.note);
  out.close(tag);
}

void GeneratorContext::addressBlock(std::string_view tag, const Address& a) {
  // Before 6.0 the whole block is left out, not written empty.
  if (!edition.has(6.0)) return;
  std::vector<std::string> lines;
  for (const auto& l : a.lines)
    if (!l.empty()) lines.push_back(l);
  std::string cityLine = a.city;
  // The state and postcode are joined with separators only between non-empty parts. City
  // "Springfield", state "IL" and postcode "62701" give "Springfield, IL 62701"; with no city the
  // line becomes "IL 62701".
  if (!a.state.empty()) cityLine += (cityLine.empty() ? "" : ", ") + a.state;
  if (!a.postalCode.empty()) cityLine += (cityLine.empty() ? "" : " ") + a.postalCode;
  if (!cityLine.empty()) lines.push_back(cityLine);
  if (!a.country.empty()) lines.push_back(a.country);
  out.open(tag);
  static constexpr std::string_view kLines[] = {"Addr1", "Addr2", "Addr3", "Addr4", "Addr5"};
  // At most five lines are written, each passed through truncateUtf8 with a limit of 41; any
  // gathered line beyond the fifth is dropped.
  for (std::size_t i = 0; i < lines.size() && i < 5; ++i) out.text(kLines[i], truncateUtf8(lines[i], 41));
  out.close(tag);
}

void GeneratorContext::customValues(const std::vector<CustomValue>& values) {
  // With the custom-fields feature off, nothing is written even when the record holds values.
  if (!features.customFields) return;
  for (const auto& [def, value] : values) {
    out.open("DataExtRet");
    out.preEscaped("OwnerID", "0");
    // The definition index goes straight into model.customFields, so it must name an existing
    // definition.
    out.text("DataExtName", model.customFields[static_cast<std::size_t>(def)].name);
    out.preEscaped("DataExtType", "STR255TYPE");
    out.text("DataExtValue", value);
    out.close("DataExtRet");
  }
}

}  // namespace vxe::qbgen
