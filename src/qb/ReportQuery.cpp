/*
 * Builds a qbXML report request from a report kind, a period, account, entity and class filters,
 * and column codes, and sends it through the active session. It then exposes the report's title,
 * its column data types and its rows, each indexed from 1. A response comes back either with its
 * rows already packed or as text, which ReportRows::cut splits into an envelope without rows plus
 * the offset of each row element. Only the envelope is parsed whole. Row text is parsed on demand
 * in batches of kBatchRows, and the batch after the one being read is parsed ahead.
 */
#include "qb/ReportQuery.h"

#include <algorithm>
#include <string_view>

#include "platform/RuntimeError.h"
#include "qb/QBGlobals.h"
#include "qb/QuerySession.h"
#include "qb/ResponsePage.h"
#include "qb/qbxml/QbErrors.h"
#include "qb/qbxml/QbValues.h"
#include "qb/qbxml/QueryRequest.h"
#include "qb/qbxml/XmlRead.h"
#include "qb/qbxml/XmlReadOptions.h"
#include "qb/qbxml/XmlTags.h"

namespace vxe::qb {

namespace {

// One supported report kind: its request element, the element and value that name its type, and
// whether it takes ReportBasis and SummarizeRowsBy.
struct ReportKindEntry {
  int code;
  std::string_view request;  // GeneralDetailReportQueryRq
  std::string_view typeElement;
  std::string_view type;
  bool takesBasis;
  bool summarizes;  // needs SummarizeRowsBy
};

// Looked up by code on every build; a kind not listed here cannot be sent.
const ReportKindEntry kReportKinds[] = {
    {report::Journal, "GeneralDetailReportQueryRq", "GeneralDetailReportType", "Journal", true, false},
    {report::PayrollDetail, "PayrollDetailReportQueryRq", "PayrollDetailReportType", "PayrollTransactionDetail", false,
     false},
    {report::TransactionDetail, "CustomDetailReportQueryRq", "CustomDetailReportType", "CustomTxnDetail", true, true},
};

struct ColumnEntry {
  int code;
  std::string_view name;  // IncludeColumn value
};

// Maps column codes to IncludeColumn values; Add accepts only these codes, so columnOf never
// returns null when the body is written.
const ColumnEntry kColumns[] = {
    {column::Account, "Account"}, {column::Amount, "Amount"},      {column::Class, "Class"},
    {column::Credit, "Credit"},   {column::Date, "Date"},          {column::Debit, "Debit"},
    {column::Memo, "Memo"},       {column::Name, "Name"},          {column::PayrollItem, "PayrollItem"},
    {column::Num, "RefNumber"},   {column::Split, "SplitAccount"}, {column::TransNumber, "TxnNumber"},
    {column::Type, "TxnType"},    {column::WageBase, "WageBase"},  {column::Cleared, "ClearedStatus"},
    {column::TxnID, "TxnID"},
};

// Indexed by period code minus one; code 0 sends no period, and PeriodFromTo sends explicit dates
// instead.
const std::string_view kDateMacros[] = {"All",
                                        "Today",
                                        "ThisWeek",
                                        "ThisWeekToDate",
                                        "ThisMonth",
                                        "ThisMonthToDate",
                                        "ThisQuarter",
                                        "ThisQuarterToDate",
                                        "ThisYear",
                                        "ThisYearToDate",
                                        "Yesterday",
                                        "LastWeek",
                                        "LastWeekToDate",
                                        "LastMonth",
                                        "LastMonthToDate",
                                        "LastQuarter",
                                        "LastQuarterToDate",
                                        "LastYear",
                                        "LastYearToDate",
                                        "NextWeek",
                                        "NextFourWeeks",
                                        "NextMonth",
                                        "NextQuarter",
                                        "NextYear"};

// Indexed by AccountTypeFilter minus one; 0 means no type filter.
const std::string_view kAccountTypeFilters[] = {"AccountsPayable",
                                                "AccountsReceivable",
                                                "AllowedFor1099",
                                                "APAndSalesTax",
                                                "APOrCreditCard",
                                                "ARAndAP",
                                                "Asset",
                                                "BalanceSheet",
                                                "Bank",
                                                "BankAndARAndAPAndUF",
                                                "BankAndUF",
                                                "CostOfSales",
                                                "CreditCard",
                                                "CurrentAsset",
                                                "CurrentAssetAndExpense",
                                                "CurrentLiability",
                                                "Equity",
                                                "EquityAndIncomeAndExpense",
                                                "ExpenseAndOtherExpense",
                                                "FixedAsset",
                                                "IncomeAndExpense",
                                                "IncomeAndOtherIncome",
                                                "Liability",
                                                "LiabilityAndEquity",
                                                "LongTermLiability",
                                                "NonPosting",
                                                "OrdinaryExpense",
                                                "OrdinaryIncome",
                                                "OrdinaryIncomeAndCOGS",
                                                "OrdinaryIncomeAndExpense",
                                                "OtherAsset",
                                                "OtherCurrentAsset",
                                                "OtherCurrentLiability",
                                                "OtherExpense",
                                                "OtherIncome",
                                                "OtherIncomeOrExpense"};

// Rows of a report read at once.
constexpr std::size_t kBatchRows = 4096;

// Always throws; expected names what was being read.
[[noreturn]] void badResponse(std::string_view expected, const std::string& detail) {
  throw RuntimeError(qberr::BadResponse,
                     "QuickBooks returned an unexpected answer to " + std::string(expected) + ": " + detail);
}

[[noreturn]] void invalidArgument(const std::string& what) {
  throw RuntimeError(err::InvalidProcedureCall, "Invalid procedure call or argument: " + what);
}

// A linear search; returns nullptr for an unknown code.
const ColumnEntry* columnOf(int code) {
  for (const ColumnEntry& c : kColumns)
    if (c.code == code) return &c;
  return nullptr;
}

void writeNames(XmlOut& x, std::string_view filter, const std::vector<std::string>& names) {
  // An empty list writes no filter element at all.
  if (names.empty()) return;
  x.open(filter);
  for (const std::string& n : names) x.leaf("FullName", n);
  x.close(filter);
}

}  // namespace

// Codes are checked here so requestBody can dereference columnOf; a duplicate code is kept and
// sent twice.
void ReportColumnList::Add(int code) {
  if (!columnOf(code)) invalidArgument("no report column " + std::to_string(code));
  codes_.push_back(code);
}

std::string_view ReportColumnList::DataType(int id) const {
  // Gives an empty view outside 1 to the highest described colID, and also for a colID that had no
  // ColDesc.
  if (id < 1 || id > static_cast<int>(dataTypes_.size())) return {};
  return dataTypes_[static_cast<std::size_t>(id - 1)];
}

const ReportCell& ReportRow::Column(int c) const {
  // Cells keep their response order, so Column(c) is the c-th ColData, not necessarily the one
  // with colID c.
  if (c < 1 || c > ColumnCount()) raise(err::SubscriptOutOfRange);
  return cells_[static_cast<std::size_t>(c - 1)];
}

ReportQuery::ReportQuery(QBGlobals& globals) : globals_(globals) {}

ReportQuery::ReportQuery() : ReportQuery(QBGlobals::instance()) {}

void ReportQuery::SetPeriod(int code, const Date& from, const Date& to) {
  // The dates are stored for every code but written only for PeriodFromTo.
  if (code < 0 || code > report::PeriodFromTo) invalidArgument("no report period " + std::to_string(code));
  period_ = code;
  from_ = from;
  to_ = to;
}

std::string ReportQuery::requestBody() const {
  const ReportKindEntry* kind = nullptr;
  for (const ReportKindEntry& k : kReportKinds)
    if (k.code == kind_) kind = &k;
  // An unknown kind raises before anything is written.
  if (!kind) invalidArgument("no report kind " + std::to_string(kind_));

  XmlOut x(3);
  x.leaf(kind->typeElement, kind->type);
  if (period_ == report::PeriodFromTo) {
    x.open("ReportPeriod");
    x.leaf("FromReportDate", formatQbDate(from_));
    x.leaf("ToReportDate", formatQbDate(to_));
    x.close("ReportPeriod");
  } else if (period_ > 0) {
    // Example: period 2 writes ReportDateMacro "Today".
    x.leaf("ReportDateMacro", kDateMacros[period_ - 1]);
  }
  const ReportAccountFilter& accounts = filter_.Account;
  // Account names take precedence over an account type filter, and only one ReportAccountFilter is
  // written.
  if (accounts.FullNames.Count() > 0) {
    writeNames(x, "ReportAccountFilter", accounts.FullNames.names());
  } else if (accounts.AccountTypeFilter > 0) {
    // A type code past the end of the table raises instead of indexing beyond it.
    if (accounts.AccountTypeFilter > static_cast<int>(std::size(kAccountTypeFilters)))
      invalidArgument("no account type filter " + std::to_string(accounts.AccountTypeFilter));
    x.open("ReportAccountFilter");
    x.leaf("AccountTypeFilter", kAccountTypeFilters[accounts.AccountTypeFilter - 1]);
    x.close("ReportAccountFilter");
  }
  writeNames(x, "ReportEntityFilter", filter_.Entity.names());
  writeNames(x, "ReportClassFilter", filter_.Class.names());
  // Kinds marked as summarizing ask for TotalOnly.
  if (kind->summarizes) x.leaf("SummarizeRowsBy", "TotalOnly");
  for (int code : columns_.codes()) x.leaf("IncludeColumn", columnOf(code)->name);
  // An empty basis sends no ReportBasis.
  if (kind->takesBasis && !basis_.empty()) x.leaf("ReportBasis", basis_);

  const std::string attributes = " requestID=\"1\"";
  // The request element, with requestID 1, wraps the body; the wrapper and the body are built by
  // separate XmlOut objects.
  return XmlOut(2).open(kind->request, attributes).str() + x.str() + XmlOut(3).close(kind->request).str();
}

void ReportQuery::Run() {
  const std::string body = requestBody();
  std::string request;
  for (const ReportKindEntry& k : kReportKinds)
    if (k.code == kind_) request = std::string(k.request);
  // Example: GeneralDetailReportQueryRq becomes GeneralDetailReportQueryRs, the element
  // ResponsePage::parse is asked for.
  const std::string response = request.substr(0, request.size() - 2) + "Rs";

  // Title and columns are cleared before sending, so a failed send leaves them empty.
  title_.clear();
  columns_.reportColumns_ = 0;
  columns_.dataTypes_.clear();
  std::string text, envelope;
  PackedReportRows packed;
  // True when the session handed back the rows packed; text is then parsed as the envelope as it
  // stands.
  bool cut = globals_.activeSession()->sendForReport(body, text, packed);
  if (cut) {
    rows_.take(std::move(packed));
    envelope = std::move(text);
  } else {
    // Otherwise the text is cut here; cut is false when the rows could not be located, and then
    // the whole text becomes the envelope.
    cut = rows_.cut(std::move(text), envelope);
  }
  const auto page = ResponsePage::parse(std::move(envelope), response, nullptr);
  const pugi::xml_node ret = page->responseElement().child("ReportRet");
  // An answer without ReportRet leaves the title and columns empty.
  if (!ret) return;
  // An envelope that was not cut still holds its rows, and those are not kept, so any row element
  // makes the answer unreadable; an empty ReportData is accepted.
  if (!cut) {
    for (pugi::xml_node r = ret.child("ReportData").first_child(); r; r = r.next_sibling())
      if (r.type() == pugi::node_element) badResponse(response, "the report's rows cannot be read");
  }
  title_ = ret.child_value("ReportTitle");
  // A missing or unparsable NumColumns gives 0, and then every ColDesc below is skipped.
  columns_.reportColumns_ = static_cast<int>(parseQbInteger(ret.child_value("NumColumns")).value_or(0));
  for (pugi::xml_node d = ret.child("ColDesc"); d; d = d.next_sibling("ColDesc")) {
    const int id = d.attribute("colID").as_int();
    if (id < 1 || id > columns_.reportColumns_) continue;
    // The vector grows to the highest colID seen; a column without a ColDesc keeps an empty type.
    if (static_cast<int>(columns_.dataTypes_.size()) < id) columns_.dataTypes_.resize(static_cast<std::size_t>(id));
    columns_.dataTypes_[static_cast<std::size_t>(id - 1)] = d.attribute("dataType").value();
  }
}

ReportRow ReportQuery::Row(int r) const {
  // Rows are indexed from 1 up to RowCount.
  if (r < 1 || r > RowCount()) raise(err::SubscriptOutOfRange);
  return rows_.row(static_cast<std::size_t>(r - 1));
}

void ReportRows::clear() {
  ahead_ = {};  // first: it reads the text
  // The all-ones batch number matches no real batch, so row() parses on first use.
  batch_ = static_cast<std::size_t>(-1);
  current_.reset();
  text_.clear();
  starts_.clear();
  end_ = 0;
  packed_ = false;
  packedRows_ = PackedReportRows();
}

void ReportRows::take(PackedReportRows rows) {
  clear();
  // Packed rows need no text; clear() drops any earlier text and batches.
  packed_ = true;
  packedRows_ = std::move(rows);
}

// Returns true and fills envelope with the text minus its row elements when the tag scanner can
// locate every row; otherwise returns false, with the whole text as envelope and no row offsets.
bool ReportRows::cut(std::string response, std::string& envelope) {
  clear();
  text_ = std::move(response);
  // Moves text_ out as the envelope, so nothing is left for row parsing.
  auto whole = [&] {
    starts_.clear();
    envelope = std::move(text_);
    text_.clear();
    return false;
  };
  // Down to the ReportData: its start tag, the elements before it passed
  // over whole ("" is the response, the message set's first element).
  const std::string_view text = text_;
  // The steps down to the rows; the empty step accepts whatever element opens the response.
  const std::string_view path[] = {"QBXML", "QBXMLMsgsRs", "", "ReportRet", "ReportData"};
  std::size_t pos = 0;
  for (std::string_view name : path) {
    while (true) {
      const XmlTag tag = nextXmlTag(text, pos);
      const bool onPath = name.empty() || tag.name == name;
      // A start tag on the path is entered; an empty tag off the path is skipped.
      if (tag.kind == XmlTag::Start && onPath) {
        pos = tag.end;
        break;
      }
      if (tag.kind == XmlTag::Empty && !onPath) {
        pos = tag.end;
        continue;
      }
      // An end tag, an empty tag on the path, or an incomplete or malformed tag means the text
      // does not have the expected layout.
      if (tag.kind != XmlTag::Start || onPath) return whole();
      // A start tag off the path is skipped as a whole element, provided its end can be found.
      const XmlTag element = xmlElementEnd(text, tag.begin);
      if (element.kind != XmlTag::Empty) return whole();
      pos = element.end;
    }
  }
  // The offset just inside the ReportData start tag.
  const std::size_t rowsBegin = pos;
  while (true) {
    const XmlTag tag = nextXmlTag(text, pos);
    // The first end tag at row level is ReportData's own, since every row is skipped whole.
    if (tag.kind == XmlTag::End) {
      end_ = tag.begin;
      break;
    }
    const XmlTag row = tag.kind == XmlTag::Empty ? tag : xmlElementEnd(text, tag.begin);
    // A row whose end cannot be found makes the whole text unusable for cutting.
    if (tag.kind == XmlTag::More || tag.kind == XmlTag::Bad || row.kind != XmlTag::Empty) return whole();
    // The offset of each row's start tag; row k's text runs to the next row's start, or to end_.
    starts_.push_back(tag.begin);
    pos = row.end;
  }
  // Example: "...<ReportData><DataRow>..</DataRow></ReportData>..." gives an envelope holding
  // "<ReportData></ReportData>", which parses as an empty ReportData.
  envelope.assign(text.substr(0, rowsBegin));
  envelope += text.substr(end_);
  return true;
}

namespace {

ReportRow reportRowOf(pugi::xml_node r) {
  ReportRow row;
  const std::string_view name = r.name();
  if (name == "TextRow") {
    row.RowType = report::TextRow;
    row.Text = r.attribute("value").value();
  } else {
    // Any row not named TextRow, DataRow or SubtotalRow is taken as a total row.
    row.RowType = name == "DataRow" ? report::DataRow : name == "SubtotalRow" ? report::SubtotalRow : report::TotalRow;
    // Each cell keeps the colID its ColData gives, in response order.
    for (pugi::xml_node c = r.child("ColData"); c; c = c.next_sibling("ColData"))
      row.cells_.push_back(ReportCell{c.attribute("colID").as_int(), c.attribute("value").value()});
  }
  return row;
}

ReportRow reportRowOf(const PackedReportRows::Row& packed) {
  ReportRow row;
  // Text rows carry no cells; the other kinds copy each cell's column and value.
  switch (packed.kind) {
    case PackedReportRows::Kind::Text:
      row.RowType = report::TextRow;
      row.Text = packed.text;
      return row;
    case PackedReportRows::Kind::Data: row.RowType = report::DataRow; break;
    case PackedReportRows::Kind::Subtotal: row.RowType = report::SubtotalRow; break;
    case PackedReportRows::Kind::Total: row.RowType = report::TotalRow; break;
  }
  row.cells_.reserve(packed.cells.size());
  for (const PackedReportRows::Cell& c : packed.cells) row.cells_.push_back(ReportCell{c.column, std::string(c.value)});
  return row;
}

}  // namespace

ReportRow ReportRows::row(std::size_t index) const {
  if (packed_) {
    PackedReportRows::Row packed;
    packedRows_.read(index, packed);
    return reportRowOf(packed);
  }
  // Example: with 10000 rows, row index 5000 is in batch 1 at offset 904.
  const std::size_t batch = index / kBatchRows;
  if (batch != batch_) {
    // Uses the batch parsed ahead when it is the one wanted; otherwise parses it now.
    std::unique_ptr<Batch> parsed = ahead_.valid() && aheadBatch_ == batch ? ahead_.get() : parseBatch(batch);
    // A bad batch raises only when one of its rows is first asked for, not when the response
    // arrives.
    if (!parsed->fault.empty()) badResponse("a report request", parsed->fault);
    current_ = std::move(parsed);
    batch_ = batch;
    // Parses ahead only when a next batch exists: with 10000 rows, batch 1 starts batch 2 (8192 <
    // 10000), but batch 2 starts nothing.
    if ((batch + 1) * kBatchRows < starts_.size()) {
      aheadBatch_ = batch + 1;
      // The parse ahead captures this and reads the same text_ and starts_.
      ahead_ = ComputedAhead<std::unique_ptr<Batch>>([this, next = batch + 1] { return parseBatch(next); });
    }
  }
  return reportRowOf(current_->rows[index - batch * kBatchRows]);
}

std::size_t ReportRows::batchRows() { return kBatchRows; }

// Batches here are built fresh each time and leave current_ and the batch parsed ahead untouched.
std::vector<ReportRow> ReportRows::batch(std::size_t b) const {
  if (packed_) {
    std::vector<ReportRow> rows;
    PackedReportRows::Row packed;
    // The last batch may be short: with 10000 rows, batch 2 holds rows 8192 to 9999.
    for (std::size_t i = b * kBatchRows; i < std::min((b + 1) * kBatchRows, packedRows_.count()); ++i) {
      packedRows_.read(i, packed);
      rows.push_back(reportRowOf(packed));
    }
    return rows;
  }
  const std::unique_ptr<Batch> parsed = parseBatch(b);
  if (!parsed->fault.empty()) badResponse("a report request", parsed->fault);
  std::vector<ReportRow> rows;
  rows.reserve(parsed->rows.size());
  for (const pugi::xml_node r : parsed->rows) rows.push_back(reportRowOf(r));
  return rows;
}

std::unique_ptr<ReportRows::Batch> ReportRows::parseBatch(std::size_t batch) const {
  auto parsed = std::make_unique<Batch>();
  const std::size_t first = batch * kBatchRows;
  const std::size_t next = std::min(first + kBatchRows, starts_.size());
  // The slice ends at the next batch's first row or, for the last batch, at ReportData's end tag.
  const std::size_t from = starts_[first], to = next < starts_.size() ? starts_[next] : end_;
  // Each batch holds its own copy of the slice and parses it in place, so the batch's nodes live
  // as long as the batch does.
  parsed->text.assign(text_, from, to - from);
  if (const auto fault = readXmlInPlace(parsed->doc, parsed->text.data(), parsed->text.size(),
                                        kTextKeepingParse | pugi::parse_embed_pcdata | pugi::parse_fragment)) {
    parsed->fault = "the response is not XML (" + fault->what + ")";
    return parsed;
  }
  for (pugi::xml_node r = parsed->doc.first_child(); r; r = r.next_sibling())
    if (r.type() == pugi::node_element) parsed->rows.push_back(r);
  // A row count different from the offsets cut found means the slice did not parse into the rows
  // expected.
  if (parsed->rows.size() != next - first) parsed->fault = "the report's rows cannot be read";
  return parsed;
}

}  // namespace vxe::qb
