/*
 * Builds three report responses from the generated ledger: a journal, a transaction detail and a
 * payroll detail. Reports sorts ledger indices by day once. Each report method creates a
 * ReportWriter, feeds it rows in that order and adds amounts to column totals. It then calls
 * finish, which appends the total row and only then writes the header and the buffered rows. Rows
 * are built as raw attribute-escaped text rather than through the element writer.
 */
#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>

#include "qbgen/GeneratorContext.h"

namespace vxe::qbgen {

namespace {

// Text for an attribute value: the element escaping, quotes, and the line
// ends and tabs as character references so that they survive reading.
std::string attribute(std::string_view text) {
  std::string out;
  // Bytes below 0x20 other than CR, LF and tab are dropped, while bytes from 0x80 up pass through,
  // so multibyte text survives; a"b then a tab then c becomes a&quot;b&#9;c.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\r': out += "&#13;"; break;
      case '\n': out += "&#10;"; break;
      case '\t': out += "&#9;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
  }
  return out;
}

// Formats a day number as MM/DD/YYYY with zero padding.
std::string reportDate(std::int64_t day) {
  const CivilDate d = civilFromDays(day);
  char text[48];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", static_cast<int>(d.month), static_cast<int>(d.day),
                static_cast<int>(d.year));
  return text;
}

std::string amountText(std::int64_t cents) {
  std::string out;
  appendAmount(out, cents);
  return out;
}

// One report column: its data type, title and type go into the ColDesc header, and its 1-based
// position is the colID that cells refer to.
struct Column {
  const char* dataType;
  const char* title;
  const char* type;
};

// A report section being written: its rows gather, the amount columns sum
// into the total row.
class ReportWriter {
 public:
  ReportWriter(GeneratorContext& ctx, const char* response, const char* title, const char* basis,
               std::vector<Column> columns)
      : ctx_(ctx), response_(response), title_(title), basis_(basis), columns_(std::move(columns)) {}

  // cells: column id and text; empty texts are left out.
  void row(const std::vector<std::pair<int, std::string>>& cells) {
    // Row numbers count every row written, whether data, text or total, so NumRows equals count_
    // after finish.
    rows_ += "<DataRow rowNumber=\"" + std::to_string(++count_) + "\">";
    for (const auto& [id, text] : cells) {
      if (text.empty()) continue;
      rows_ += "<ColData colID=\"" + std::to_string(id) + "\" value=\"" + attribute(text) + "\"/>";
    }
    rows_ += "</DataRow>\n";
  }
  // Totals are keyed by column id; std::map yields them in ascending id order for the total row.
  void add(int column, std::int64_t cents) { totals_[column] += cents; }
  void textRow() { rows_ += "<TextRow rowNumber=\"" + std::to_string(++count_) + "\" value=\"\"/>\n"; }

  // Rows are buffered because NumRows comes before them in the output; call finish once, after the
  // last row.
  void finish() {
    // The total row labels column 1 TOTAL and then lists only the columns that received add calls.
    rows_ += "<TotalRow rowNumber=\"" + std::to_string(++count_) +
             "\"><RowData rowType=\"label\" value=\"TOTAL\"/><ColData colID=\"1\" value=\"TOTAL\"/>";
    for (const auto& [id, cents] : totals_)
      rows_ += "<ColData colID=\"" + std::to_string(id) + "\" value=\"" + amountText(cents) + "\"/>";
    rows_ += "</TotalRow>\n";
    ctx_.beginResponse(response_);
    auto& out = ctx_.out;
    out.open("ReportRet");
    out.text("ReportTitle", title_);
    out.text("ReportSubtitle", "All Dates");
    // An empty basis leaves ReportBasis out, as the payroll report does.
    if (*basis_) out.text("ReportBasis", basis_);
    out.integer("NumRows", count_);
    out.integer("NumColumns", static_cast<std::int64_t>(columns_.size()));
    out.integer("NumColTitleRows", 1);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const Column& c = columns_[i];
      out.raw("<ColDesc colID=\"" + std::to_string(i + 1) + "\" dataType=\"" + c.dataType +
              "\"><ColTitle titleRow=\"1\" value=\"" + c.title + "\"/><ColType>" + c.type + "</ColType></ColDesc>\n");
    }
    out.open("ReportData");
    out.raw(rows_);
    out.close("ReportData");
    out.close("ReportRet");
    ctx_.endResponse(response_);
    out.flushIfLarge();
  }

 private:
  GeneratorContext& ctx_;
  const char* response_;
  const char* title_;
  const char* basis_;
  std::vector<Column> columns_;
  std::string rows_;
  int count_ = 0;
  std::map<int, std::int64_t> totals_;
};

// Holds what the three reports share: the model, and order_, the ledger indices sorted by day.
class Reports {
 public:
  explicit Reports(GeneratorContext& ctx) : ctx_(ctx), m_(ctx.model) {
    order_.resize(ctx.ledger.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // stable_sort keeps same-day transactions in ledger order, so two paychecks on one day stay in
    // creation order.
    std::stable_sort(order_.begin(), order_.end(),
                     [&ctx](std::size_t a, std::size_t b) { return ctx.ledger[a].day < ctx.ledger[b].day; });
  }

  // With account numbers in use a report shows an account as "number · name".
  std::string shown(int account) const {
    const Account& a = m_.accounts[static_cast<std::size_t>(account)];
    // An account with no number shows its full name alone.
    return a.number.empty() ? a.fullName : a.number + " \xC2\xB7 " + a.fullName;
  }
  std::string className(int cls) const {
    // A negative class gives empty text, which row() then leaves out.
    return cls >= 0 ? m_.classes[static_cast<std::size_t>(cls)].fullName : std::string();
  }
  // The ledger's transactions in date order, a blank text row between two.
  template <class Body>
  void eachTransaction(ReportWriter& w, Body body) const {
    for (std::size_t n = 0; n < order_.size(); ++n) {
      // A blank text row goes between transactions, with none before the first or after the last.
      if (n > 0) w.textRow();
      body(ctx_.ledger[order_[n]]);
    }
  }

  // Positive amounts are debits and negative ones are credits shown as positive; zero fills
  // neither column.
  static std::string debit(std::int64_t cents) { return cents > 0 ? amountText(cents) : ""; }
  static std::string credit(std::int64_t cents) { return cents < 0 ? amountText(-cents) : ""; }

  void journal() {
    ReportWriter w(ctx_, "GeneralDetailReportQueryRs", "Journal", "Accrual",
                   {{"STRTYPE", "", "Blank"},
                    {"INTTYPE", "Trans #", "TxnNumber"},
                    {"STRTYPE", "Type", "TxnType"},
                    {"DATETYPE", "Date", "Date"},
                    {"STRTYPE", "Num", "RefNumber"},
                    {"STRTYPE", "Name", "Name"},
                    {"STRTYPE", "Memo", "Memo"},
                    {"STRTYPE", "Class", "Class"},
                    {"STRTYPE", "Account", "Account"},
                    {"AMTTYPE", "Debit", "Debit"},
                    {"AMTTYPE", "Credit", "Credit"}});
    eachTransaction(w, [&](const LedgerTxn& t) {
      for (std::size_t p = 0; p < t.postings.size(); ++p) {
        const Posting& post = t.postings[p];
        std::vector<std::pair<int, std::string>> cells;
        // Transaction number, type, date and number appear only on the first posting row, while
        // name, class, account and amount repeat on every row.
        if (p == 0) cells = {{2, std::to_string(t.txnNumber)}, {3, t.type}, {4, reportDate(t.day)}, {5, t.refNumber}};
        cells.insert(cells.end(), {{6, t.name},
                                   {8, className(post.cls)},
                                   {9, shown(post.account)},
                                   {10, debit(post.cents)},
                                   {11, credit(post.cents)}});
        w.row(cells);
        // A zero posting adds 0 to the credit total. A paycheck with gross 1000, withholding 120
        // and net 880 adds 1000 to debit and 880 + 120 to credit.
        w.add(post.cents > 0 ? 10 : 11, post.cents > 0 ? post.cents : -post.cents);
      }
    });
    w.finish();
  }

  void transactionDetail() {
    ReportWriter w(ctx_, "CustomDetailReportQueryRs", "Custom Transaction Detail Report", "Accrual",
                   {{"STRTYPE", "", "Blank"},
                    {"STRTYPE", "Type", "TxnType"},
                    {"DATETYPE", "Date", "Date"},
                    {"STRTYPE", "Num", "RefNumber"},
                    {"STRTYPE", "Name", "Name"},
                    {"STRTYPE", "Memo", "Memo"},
                    {"STRTYPE", "Account", "Account"},
                    {"STRTYPE", "Class", "Class"},
                    {"STRTYPE", "Clr", "ClearedStatus"},
                    {"STRTYPE", "Split", "SplitAccount"},
                    {"AMTTYPE", "Debit", "Debit"},
                    {"AMTTYPE", "Credit", "Credit"},
                    {"IDTYPE", "Trans ID", "TxnID"}});
    eachTransaction(w, [&](const LedgerTxn& t) {
      for (std::size_t p = 0; p < t.postings.size(); ++p) {
        // Example: with postings bank then expense, the bank row's split is expense and the
        // expense row's is bank; with three postings the first row shows -SPLIT-.
        const Posting& post = t.postings[p];
        // The first line's split is the other side, or "-SPLIT-" when there
        // are several; every further line's is the first line's account.
        std::string split = p > 0                    ? shown(t.postings[0].account)
                            : t.postings.size() == 2 ? shown(t.postings[1].account)
                                                     : std::string("-SPLIT-");
        std::vector<std::pair<int, std::string>> cells;
        if (p == 0) cells = {{2, t.type}, {3, reportDate(t.day)}, {4, t.refNumber}, {5, t.name}};
        // Account, class, split, amounts and the transaction id repeat on every posting row.
        cells.insert(cells.end(), {{7, shown(post.account)},
                                   {8, className(post.cls)},
                                   {10, split},
                                   {11, debit(post.cents)},
                                   {12, credit(post.cents)},
                                   {13, t.txnId}});
        w.row(cells);
        w.add(post.cents > 0 ? 11 : 12, post.cents > 0 ? post.cents : -post.cents);
      }
    });
    w.finish();
  }

  void payrollDetail() {
    // Without paychecks no payroll report response is written at all.
    if (ctx_.paychecks.empty()) return;
    ReportWriter w(ctx_, "PayrollDetailReportQueryRs", "Payroll Transaction Detail", "",
                   {{"STRTYPE", "", "Blank"},
                    {"DATETYPE", "Date", "Date"},
                    {"STRTYPE", "Num", "RefNumber"},
                    {"STRTYPE", "Type", "TxnType"},
                    {"STRTYPE", "Source Name", "Name"},
                    {"STRTYPE", "Payroll Item", "PayrollItem"},
                    {"AMTTYPE", "Wage Base", "WageBase"},
                    {"STRTYPE", "Split", "SplitAccount"},
                    {"AMTTYPE", "Amount", "Amount"}});
    bool first = true;
    for (const Paycheck& paycheck : ctx_.paychecks) {
      // ledgerIndex leads back to the paycheck's transaction, which supplies date, number, type
      // and name.
      const LedgerTxn& t = ctx_.ledger[paycheck.ledgerIndex];
      if (!first) w.textRow();
      first = false;
      for (std::size_t l = 0; l < paycheck.lines.size(); ++l) {
        const PayrollLine& line = paycheck.lines[l];
        std::vector<std::pair<int, std::string>> cells;
        if (l == 0) cells = {{2, reportDate(t.day)}, {3, t.refNumber}, {4, t.type}};
        // The split cell shows the account's full name without its number.
        cells.insert(cells.end(), {{5, t.name},
                                   {6, line.item},
                                   {7, line.wageBase >= 0 ? amountText(line.wageBase) : ""},
                                   {8, m_.accounts[static_cast<std::size_t>(line.split)].fullName},
                                   {9, amountText(line.amount)}});
        w.row(cells);
        // Only lines with a wage base feed column 7. For paychecks from writePayroll the amounts
        // gross, -withholding, -insurance and -net sum to zero, so the Amount total comes to 0.
        if (line.wageBase >= 0) w.add(7, line.wageBase);
        w.add(9, line.amount);
      }
    }
    w.finish();
  }

 private:
  GeneratorContext& ctx_;
  const CompanyModel& m_;
  std::vector<std::size_t> order_;
};

}  // namespace

void writeReports(GeneratorContext& ctx) {
  // Every report is skipped when the ledger is empty or the reports option is off.
  if (ctx.ledger.empty() || !ctx.options.reports) return;
  Reports reports(ctx);
  // The reports are written in this order: journal, transaction detail, payroll detail.
  reports.journal();
  reports.transactionDetail();
  reports.payrollDetail();
}

}  // namespace vxe::qbgen
