#pragma once
// A report request, made new for every report: its kind, the columns asked
// for, its filter (accounts, names, classes by full name), its period and
// basis; after Run its rows, each a text row or a row of cells that name
// the report column they belong to.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/DateTime.h"
#include "platform/parallel/ComputedAhead.h"
#include "qb/qbxml/PackedReportRows.h"

namespace vxe::qb {

class QBGlobals;

namespace report {
inline constexpr int Journal = 14;            // GeneralDetailReportQueryRq, Journal
inline constexpr int PayrollDetail = 81;      // PayrollDetailReportQueryRq, PayrollTransactionDetail
inline constexpr int TransactionDetail = 88;  // CustomDetailReportQueryRq, CustomTxnDetail
// Period codes: 1 to 24 are the report date macros in qbXML's order (All,
// Today, ThisWeek, ...); 25 is the period from..to.
inline constexpr int PeriodFromTo = 25;
// Row types.
inline constexpr int TextRow = 1;
inline constexpr int DataRow = 2;
inline constexpr int SubtotalRow = 3;
inline constexpr int TotalRow = 4;
}  // namespace report

class FullNameList {
 public:
  void Add(std::string fullName) { names_.push_back(std::move(fullName)); }
  void Clear() { names_.clear(); }
  int Count() const { return static_cast<int>(names_.size()); }
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

struct ReportAccountFilter {
  int AccountTypeFilter = 0;  // 0: none; else the code of qbXML's AccountTypeFilter (1-36, its order)
  FullNameList FullNames;
};

struct ReportFilter {
  ReportAccountFilter Account;
  FullNameList Entity;
  FullNameList Class;
  void Clear() { *this = ReportFilter(); }
};

// Column codes of the report columns the program asks for.
namespace column {
inline constexpr int Account = 1, Amount = 8, Class = 12, Credit = 14, Date = 16, Debit = 17, Memo = 24, Name = 27,
                     PayrollItem = 32, Num = 40, Split = 51, TransNumber = 57, Type = 58, WageBase = 60, Cleared = 62,
                     TxnID = 87;
}

class ReportColumnList {
 public:
  void Clear() { codes_.clear(); }
  // Raises error 5 for a code the library does not know.
  void Add(int code);
  // The columns asked for; after a run, the report's own column count.
  int Count() const { return reportColumns_ >= 0 ? reportColumns_ : static_cast<int>(codes_.size()); }
  const std::vector<int>& codes() const { return codes_; }
  // After a run, the data type the report gives its column id (1-based):
  // "DATETYPE", "AMTTYPE", ...; "" for a column it describes without one.
  std::string_view DataType(int id) const;

 private:
  friend class ReportQuery;
  std::vector<int> codes_;
  int reportColumns_ = -1;
  std::vector<std::string> dataTypes_;
};

struct ReportCell {
  int ID = 0;  // the report column (1-based)
  std::string Text;
};

class ReportRow {
 public:
  int RowType = 0;   // report::TextRow, DataRow, SubtotalRow or TotalRow
  std::string Text;  // the text of a text row
  int ColumnCount() const { return static_cast<int>(cells_.size()); }
  // Cell c, 1 to ColumnCount; raises error 9 outside.
  const ReportCell& Column(int c) const;
  std::vector<ReportCell> cells_;
};

// The rows of a report's answer, read from its text a batch at a time as
// they are asked for (the next batch parsed ahead while this one is read):
// a report of a million rows is held as the answer's text and where each
// row starts, never parsed whole. Rows the transport handed over packed
// are read from there.
class ReportRows {
 public:
  // Cuts the rows (the children of ReportRet/ReportData) out of a response;
  // the envelope is what is left, for the status and the report's head.
  // False when the response holds no such rows (the envelope is then the
  // whole response) or cannot be cut (it is then read whole, and raises).
  bool cut(std::string response, std::string& envelope);
  // The rows as the transport handed them over, apart from the response.
  void take(PackedReportRows rows);
  int count() const { return static_cast<int>(packed_ ? packedRows_.count() : starts_.size()); }
  // Row index (from 0), of a count; raises the error of a response that
  // is not XML where the rows are not.
  ReportRow row(std::size_t index) const;
  // The rows a batch at a time, for readers on several threads: the rows
  // of batch b are rows b * batchRows() on, parsed by the caller; raises
  // as row() does.
  static std::size_t batchRows();
  std::size_t batchCount() const { return (static_cast<std::size_t>(count()) + batchRows() - 1) / batchRows(); }
  std::vector<ReportRow> batch(std::size_t b) const;

 private:
  // The rows of one batch, parsed; or why they cannot be.
  struct Batch {
    std::string text;  // parsed in place
    pugi::xml_document doc;
    std::vector<pugi::xml_node> rows;
    std::string fault;
  };
  std::unique_ptr<Batch> parseBatch(std::size_t batch) const;
  void clear();

  bool packed_ = false;  // the rows are packedRows_, not text_
  PackedReportRows packedRows_;
  std::string text_;
  std::vector<std::size_t> starts_;  // where each row starts in text_
  std::size_t end_ = 0;              // where the last ends
  mutable std::size_t batch_ = static_cast<std::size_t>(-1);
  mutable std::unique_ptr<Batch> current_;
  // The next batch, parsed on a thread of its own while this one is read
  // (declared last: it is joined before the text goes).
  mutable std::size_t aheadBatch_ = 0;
  mutable ComputedAhead<std::unique_ptr<Batch>> ahead_;
};

class ReportQuery {
 public:
  explicit ReportQuery(QBGlobals& globals);
  ReportQuery();

  void SetReportKind(int kind) { kind_ = kind; }
  int ReportKind() const { return kind_; }
  ReportColumnList& Columns() { return columns_; }
  const ReportColumnList& Columns() const { return columns_; }
  ReportFilter& Filter() { return filter_; }
  void SetPeriod(int code, const Date& from, const Date& to);
  void SetBasis(std::string basis) { basis_ = std::move(basis); }  // "Accrual", "Cash" or ""

  // The request the run sends (for the connection's qbXML version).
  std::string requestBody() const;
  void Run();

  const std::string& Title() const { return title_; }
  int RowCount() const { return rows_.count(); }
  // Row r, 1 to RowCount; raises error 9 outside.
  ReportRow Row(int r) const;
  // The rows in batches (see ReportRows::batch).
  const ReportRows& rows() const { return rows_; }

 private:
  QBGlobals& globals_;
  int kind_ = 0;
  ReportColumnList columns_;
  ReportFilter filter_;
  int period_ = 0;
  Date from_, to_;
  std::string basis_;
  std::string title_;
  ReportRows rows_;
};

}  // namespace vxe::qb
