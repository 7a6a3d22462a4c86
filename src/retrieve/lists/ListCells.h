#pragma once
// The text forms of the cells the list retrievals write, and the address
// block they share. List rows differ from transaction rows: flags read "Y"
// or "N", amounts keep at most four decimals, and a date is left empty only
// when the entry has none (or holds the zero date) -- a real birth or hire
// date before 1950 is still a date worth exporting.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/values/Locale.h"
#include "qb/Record.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

// "Y" when the flag is set, else "N" (also when the entry does not carry it).
std::string flagCell(const std::optional<bool>& value);
// "Is Active": an entry that does not carry IsActive is active, as the
// protocol defines and as the active-only query selects it.
std::string activeCell(const qb::Record& entry);
// The amount rounded to four decimals in the plain number form; 0 when absent.
std::string amountCell(const std::optional<double>& value, const Locale& locale);
// As amountCell, but empty for a zero (or absent) limit: no limit set.
std::string limitCell(const std::optional<double>& value, const Locale& locale);
// The short date; empty when absent or the zero date.
std::string listDateCell(const std::optional<Date>& value, const Locale& locale);
// A quantity, cost or price kept by the company in single precision: at most
// seven significant digits, so 0.1 stored as a float reads 0.1 again;
// scientific form ("1E+10") for very large or small values. 0 when absent.
std::string singleCell(const std::optional<double>& value, const Locale& locale);

// True when the connected company's interface version reaches the gate; asked
// of the connection at every call, as a new connection may be another one.
bool versionAtLeast(const RetrievalContext& context, float gate);

// Cells that each hold one text member as the library gives it, by the
// column's caption and the member's path ("TermsRef.FullName"). Every column
// must be in the layout.
struct TextMember {
  std::string_view caption;
  std::string_view path;
};
class TextCells {
 public:
  TextCells(const RowBuilder& row, std::initializer_list<TextMember> members);
  void set(RowBuilder& row, const qb::Record& entry) const;

 private:
  struct Cell {
    int slot;
    std::string path;
  };
  std::vector<Cell> cells_;
};

// The nine address cells of a list layout ("<prefix>Address Line1" ...
// "<prefix>Address Postal Code"). Line 5 exists only from interface version
// 6; below it the cell stays empty.
class ListAddressCells {
 public:
  ListAddressCells(const RowBuilder& row, const std::string& prefix);
  void set(RowBuilder& row, const qb::Record& entry, const std::string& addressPath,
           const RetrievalContext& context) const;

 private:
  int line1_, line2_, line3_, line4_, line5_, city_, state_, country_, postalCode_;
};

}  // namespace vxe
