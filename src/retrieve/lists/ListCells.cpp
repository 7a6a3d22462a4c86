#include "retrieve/lists/ListCells.h"

#include <cmath>
#include <cstdio>

#include "toolkit/CellText.h"

namespace vxe {

std::string flagCell(const std::optional<bool>& value) { return value.value_or(false) ? "Y" : "N"; }

std::string activeCell(const qb::Record& entry) { return flagCell(entry.boolean("IsActive").value_or(true)); }

std::string amountCell(const std::optional<double>& value, const Locale& locale) {
  const double rounded = std::round(value.value_or(0.0) * 10000.0) / 10000.0;
  return locale.numberText(rounded == 0.0 ? 0.0 : rounded);  // never "-0"
}

std::string limitCell(const std::optional<double>& value, const Locale& locale) {
  if (value.value_or(0.0) == 0.0) return std::string();
  return amountCell(value, locale);
}

std::string listDateCell(const std::optional<Date>& value, const Locale& locale) {
  if (!value || value->isZero()) return std::string();
  return locale.dateText(*value);
}

std::string singleCell(const std::optional<double>& value, const Locale& locale) {
  const float single = static_cast<float>(value.value_or(0.0));
  if (single == 0.0f) return "0";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(single));
  std::string text = buffer;
  // "%G" writes "1E+10" and "1E-05"; the exponent keeps at least two digits.
  for (char& c : text)
    if (c == '.') c = locale.decimalSeparator;
  return text;
}

bool versionAtLeast(const RetrievalContext& context, float gate) {
  return context.layout.interfaceVersion && context.layout.interfaceVersion() >= gate;
}

TextCells::TextCells(const RowBuilder& row, std::initializer_list<TextMember> members) {
  for (const TextMember& member : members) cells_.push_back({row.requireSlot(member.caption), std::string(member.path)});
}

void TextCells::set(RowBuilder& row, const qb::Record& entry) const {
  for (const Cell& cell : cells_) row.set(cell.slot, textCell(entry.text(cell.path)));
}

ListAddressCells::ListAddressCells(const RowBuilder& row, const std::string& prefix)
    : line1_(row.requireSlot(prefix + "Address Line1")),
      line2_(row.requireSlot(prefix + "Address Line2")),
      line3_(row.requireSlot(prefix + "Address Line3")),
      line4_(row.requireSlot(prefix + "Address Line4")),
      line5_(row.requireSlot(prefix + "Address Line5")),
      city_(row.requireSlot(prefix + "Address City")),
      state_(row.requireSlot(prefix + "Address State")),
      country_(row.requireSlot(prefix + "Address Country")),
      postalCode_(row.requireSlot(prefix + "Address Postal Code")) {}

void ListAddressCells::set(RowBuilder& row, const qb::Record& entry, const std::string& addressPath,
                           const RetrievalContext& context) const {
  const qb::Address address = entry.address(addressPath);
  row.set(line1_, textCell(address.Addr1));
  row.set(line2_, textCell(address.Addr2));
  row.set(line3_, textCell(address.Addr3));
  row.set(line4_, textCell(address.Addr4));
  if (versionAtLeast(context, 6.0f)) row.set(line5_, textCell(address.Addr5));
  row.set(city_, textCell(address.City));
  row.set(state_, textCell(address.State));
  row.set(country_, textCell(address.Country));
  row.set(postalCode_, textCell(address.PostalCode));
}

}  // namespace vxe
