#pragma once
// The optional cells many transaction rows share: the item line's unit,
// site, serial or lot number and bin; the custom-field values; the currency
// name and exchange rate. Each helper finds its columns in the row once;
// a column the layout left out (its switch off) is simply not written.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qb/FieldPlan.h"
#include "qb/Record.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

// "Unit of Measure", "Inventory Site", "Serial/Lot Number", "Inventory Bin"
// of an item line. The serial/lot cell holds the line's serial number when
// the company tracks serial numbers, else its lot number.
class ItemLineCells {
 public:
  explicit ItemLineCells(const RowBuilder& row);
  void set(RowBuilder& row, const qb::Record& line, const RetrievalContext& context) const;
  bool any() const;
  // The paths the cells show, for a caller that reads them in a walk of
  // its own, and the cells from those values (in the paths' order).
  static std::span<const std::string_view> paths();
  void setFrom(RowBuilder& row, std::span<const char* const> values, const RetrievalContext& context) const;
  // Asks the company's serial/lot mode now, where the cells show it, rather
  // than at every line: rows built on several threads must not ask.
  void askSerialLotMode(const RetrievalContext& context);

 private:
  int unit_, site_, serialLot_, bin_;
  std::optional<bool> serialNumbers_;  // the answer of askSerialLotMode
  // The line's values read in one walk: unit, site, serial, lot, bin.
  qb::FieldPlan plan_;
  mutable std::vector<const char*> values_;
};

// One cell per custom field of one owner ("Customer", "Vendor", "Employee"
// or "Item"), in the order of the company's custom-field table up to its
// first entry without an owner: the value the record or line carries for
// that field, "" when it carries none. Nothing without loaded definitions.
class CustomFieldCells {
 public:
  CustomFieldCells(const RowBuilder& row, const LayoutContext& layout, const std::string& owner);
  void set(RowBuilder& row, const qb::Record& recordOrLine) const;

 private:
  std::vector<int> slots_;
  std::vector<std::string> names_;
  mutable std::vector<std::optional<std::string_view>> values_;  // one record's, reused
};

// The currency the name tables hold for a payer or payee: the vendor's, or,
// when no vendor of that name has one, the customer's; "" when neither has.
// For the editions that keep currencies in the tables rather than on the
// transaction.
std::string nameTableCurrency(const std::string& name, RetrievalContext& context);

// "Currency" and "Exchange Rate". The rate is always the record's; the name
// is the record's own currency unless the routine takes it from a lookup.
class CurrencyCells {
 public:
  explicit CurrencyCells(const RowBuilder& row);
  // The record's currency (CurrencyRef) and exchange rate.
  void set(RowBuilder& row, const qb::Record& record, const Locale& locale) const;
  // The given currency name with the record's exchange rate.
  void set(RowBuilder& row, const std::string& currencyName, const qb::Record& record, const Locale& locale) const;

 private:
  int currency_, rate_;
};

}  // namespace vxe
