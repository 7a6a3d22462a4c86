#pragma once
// A retrieval's plain cells as a table. Each entry names the column's
// caption, the record member it shows (a qbXML path: "TxnDate",
// "TermsRef.FullName", "BillAddress.Addr1") and the form its text takes:
//
//   constexpr CellSpec kBillCells[] = {
//       {"TxnId", "TxnID"},
//       {"TxnDate", "TxnDate", CellKind::Date},
//       {"APAccount", "APAccountRef.FullName", CellKind::Account},
//       {"Ship Date", "ShipDate", CellKind::Date, Column::Optional},
//   };
//   const RecordCells billCells(row, kBillCells);   // bound once per run
//   billCells.set(row, bill, context);              // filled per record
//
// A routine writes by hand only the cells that are truly its own: lookups in
// the customer or vendor tables, amounts it derives, a value written twice.
// The same member may stand under two captions (the second "Class").

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "qb/FieldPlan.h"
#include "qb/Record.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

enum class CellKind : unsigned char {
  Text,            // as the company holds it; absent gives ""
  Date,            // short date (with the time when it has one); absent or zero reads "12:00:00 AM"
  BlankDate,       // short date; empty when absent or the zero date
  DateTime,        // date and time of day; absent reads "12:00:00 AM"
  Amount,          // the plain number form (no grouping, only the decimals needed); absent gives 0
  Quantity,        // as Amount
  Price,           // as Amount
  Percent,         // as Amount
  Number,          // as Amount (a floating value of no named type)
  Boolean,         // "True" or "False"; absent gives "False"
  Integer,         // decimal; absent gives 0
  Account,         // the account's full name, or its number when the company uses account numbers
  Flag,            // "Y" or "N" (list rows); absent gives "N"
  ActiveFlag,      // "Y" or "N"; absent gives "Y": an entry without IsActive is active
  ListAmount,      // rounded to four decimals (list rows); absent gives 0
  Limit,           // as ListAmount, but empty for zero: no limit set
  BillableStatus,  // the status's position: Billable 0, NotBillable 1, HasBeenBilled 2; absent gives ""
};

// Whether every layout of the routine has the column. A required column the
// layout lacks means the routine and the layout disagree: binding raises
// run-time error 5 naming it. An optional column (its switch off, or not in
// every mode of the type) is simply not written.
enum class Column : unsigned char { Required, Optional };

struct CellSpec {
  std::string_view caption;
  std::string_view path;
  CellKind kind = CellKind::Text;
  Column column = Column::Required;
};

class RecordCells {
 public:
  RecordCells(const RowBuilder& row, std::span<const CellSpec> table);
  // A shared table followed by the cells of one record kind.
  RecordCells(const RowBuilder& row, std::span<const CellSpec> shared, std::span<const CellSpec> own);
  RecordCells(const RowBuilder& row, std::initializer_list<CellSpec> table)
      : RecordCells(row, std::span<const CellSpec>(table.begin(), table.size())) {}
  // Besides the cells, the values of `extra` paths the routine writes by
  // hand, found in the same walk: extra(i) after each set().
  RecordCells(const RowBuilder& row, std::span<const CellSpec> table, std::span<const std::string_view> extra);

  // Writes every bound cell from the record (a document, a line or a list
  // entry), its values found in one walk over the record.
  void set(RowBuilder& row, const qb::Record& record, RetrievalContext& context) const;
  // The text of extra path i in the record last set; nullptr where it carries none.
  const char* extra(std::size_t i) const { return values_[cells_.size() + i]; }
  std::span<const char* const> extras() const { return std::span<const char* const>(values_).subspan(cells_.size()); }

 private:
  void bind(const RowBuilder& row, std::span<const CellSpec> table);
  void plan(std::span<const std::string_view> extra = {});

  struct Bound {
    int slot;
    std::string_view path;
    CellKind kind;
  };
  std::vector<Bound> cells_;
  qb::FieldPlan plan_;
  mutable std::vector<const char*> values_;  // one record's, reused from record to record
};

// The text of one value of the record in the given form.
std::string cellText(const qb::Record& record, std::string_view path, CellKind kind, RetrievalContext& context);
// A number cell (amount, quantity, rate, percentage) of one value of the
// record: numberCell of it, a plain decimal written without a double.
std::string numberCellAt(const qb::Record& record, std::string_view path, const char* what, const Locale& locale);
// The same of a value found beforehand (nullptr when the record does not carry it).
std::string cellTextOf(const qb::Record& record, const char* value, std::string_view path, CellKind kind,
                       RetrievalContext& context);

}  // namespace vxe
