#include "qb/ReportQuery.h"

#include <string_view>

#include "platform/RuntimeError.h"
#include "qb/QBGlobals.h"
#include "qb/QuerySession.h"
#include "qb/ResponsePage.h"
#include "qb/qbxml/QbValues.h"
#include "qb/qbxml/QueryRequest.h"

namespace vxe::qb {

namespace {

struct ReportKindEntry {
  int code;
  std::string_view request;  // GeneralDetailReportQueryRq
  std::string_view typeElement;
  std::string_view type;
  bool takesBasis;
  bool summarizes;  // needs SummarizeRowsBy
};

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

const ColumnEntry kColumns[] = {
    {column::Account, "Account"}, {column::Amount, "Amount"},      {column::Class, "Class"},
    {column::Credit, "Credit"},   {column::Date, "Date"},          {column::Debit, "Debit"},
    {column::Memo, "Memo"},       {column::Name, "Name"},          {column::PayrollItem, "PayrollItem"},
    {column::Num, "RefNumber"},   {column::Split, "SplitAccount"}, {column::TransNumber, "TxnNumber"},
    {column::Type, "TxnType"},    {column::WageBase, "WageBase"},  {column::Cleared, "ClearedStatus"},
    {column::TxnID, "TxnID"},
};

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

[[noreturn]] void invalidArgument(const std::string& what) {
  throw RuntimeError(err::InvalidProcedureCall, "Invalid procedure call or argument: " + what);
}

const ColumnEntry* columnOf(int code) {
  for (const ColumnEntry& c : kColumns)
    if (c.code == code) return &c;
  return nullptr;
}

void writeNames(XmlOut& x, std::string_view filter, const std::vector<std::string>& names) {
  if (names.empty()) return;
  x.open(filter);
  for (const std::string& n : names) x.leaf("FullName", n);
  x.close(filter);
}

}  // namespace

void ReportColumnList::Add(int code) {
  if (!columnOf(code)) invalidArgument("no report column " + std::to_string(code));
  codes_.push_back(code);
}

std::string_view ReportColumnList::DataType(int id) const {
  if (id < 1 || id > static_cast<int>(dataTypes_.size())) return {};
  return dataTypes_[static_cast<std::size_t>(id - 1)];
}

const ReportCell& ReportRow::Column(int c) const {
  if (c < 1 || c > ColumnCount()) raise(err::SubscriptOutOfRange);
  return cells_[static_cast<std::size_t>(c - 1)];
}

ReportQuery::ReportQuery(QBGlobals& globals) : globals_(globals) {}

ReportQuery::ReportQuery() : ReportQuery(QBGlobals::instance()) {}

void ReportQuery::SetPeriod(int code, const Date& from, const Date& to) {
  if (code < 0 || code > report::PeriodFromTo) invalidArgument("no report period " + std::to_string(code));
  period_ = code;
  from_ = from;
  to_ = to;
}

std::string ReportQuery::requestBody() const {
  const ReportKindEntry* kind = nullptr;
  for (const ReportKindEntry& k : kReportKinds)
    if (k.code == kind_) kind = &k;
  if (!kind) invalidArgument("no report kind " + std::to_string(kind_));

  XmlOut x(3);
  x.leaf(kind->typeElement, kind->type);
  if (period_ == report::PeriodFromTo) {
    x.open("ReportPeriod");
    x.leaf("FromReportDate", formatQbDate(from_));
    x.leaf("ToReportDate", formatQbDate(to_));
    x.close("ReportPeriod");
  } else if (period_ > 0) {
    x.leaf("ReportDateMacro", kDateMacros[period_ - 1]);
  }
  const ReportAccountFilter& accounts = filter_.Account;
  if (accounts.FullNames.Count() > 0) {
    writeNames(x, "ReportAccountFilter", accounts.FullNames.names());
  } else if (accounts.AccountTypeFilter > 0) {
    if (accounts.AccountTypeFilter > static_cast<int>(std::size(kAccountTypeFilters)))
      invalidArgument("no account type filter " + std::to_string(accounts.AccountTypeFilter));
    x.open("ReportAccountFilter");
    x.leaf("AccountTypeFilter", kAccountTypeFilters[accounts.AccountTypeFilter - 1]);
    x.close("ReportAccountFilter");
  }
  writeNames(x, "ReportEntityFilter", filter_.Entity.names());
  writeNames(x, "ReportClassFilter", filter_.Class.names());
  if (kind->summarizes) x.leaf("SummarizeRowsBy", "TotalOnly");
  for (int code : columns_.codes()) x.leaf("IncludeColumn", columnOf(code)->name);
  if (kind->takesBasis && !basis_.empty()) x.leaf("ReportBasis", basis_);

  const std::string attributes = " requestID=\"1\"";
  return XmlOut(2).open(kind->request, attributes).str() + x.str() + XmlOut(3).close(kind->request).str();
}

void ReportQuery::Run() {
  const std::string body = requestBody();
  std::string request;
  for (const ReportKindEntry& k : kReportKinds)
    if (k.code == kind_) request = std::string(k.request);
  const std::string response = request.substr(0, request.size() - 2) + "Rs";
  const auto page = globals_.activeSession()->send(body, response);

  rows_.clear();
  title_.clear();
  columns_.reportColumns_ = 0;
  columns_.dataTypes_.clear();
  const pugi::xml_node ret = page->responseElement().child("ReportRet");
  if (!ret) return;
  title_ = ret.child_value("ReportTitle");
  columns_.reportColumns_ = static_cast<int>(parseQbInteger(ret.child_value("NumColumns")).value_or(0));
  for (pugi::xml_node d = ret.child("ColDesc"); d; d = d.next_sibling("ColDesc")) {
    const int id = d.attribute("colID").as_int();
    if (id < 1 || id > columns_.reportColumns_) continue;
    if (static_cast<int>(columns_.dataTypes_.size()) < id) columns_.dataTypes_.resize(static_cast<std::size_t>(id));
    columns_.dataTypes_[static_cast<std::size_t>(id - 1)] = d.attribute("dataType").value();
  }
  for (pugi::xml_node r = ret.child("ReportData").first_child(); r; r = r.next_sibling()) {
    if (r.type() != pugi::node_element) continue;
    const std::string_view name = r.name();
    ReportRow row;
    if (name == "TextRow") {
      row.RowType = report::TextRow;
      row.Text = r.attribute("value").value();
    } else {
      row.RowType = name == "DataRow"       ? report::DataRow
                    : name == "SubtotalRow" ? report::SubtotalRow
                                            : report::TotalRow;
      for (pugi::xml_node c = r.child("ColData"); c; c = c.next_sibling("ColData"))
        row.cells_.push_back(ReportCell{c.attribute("colID").as_int(), c.attribute("value").value()});
    }
    rows_.push_back(std::move(row));
  }
}

const ReportRow& ReportQuery::Row(int r) const {
  if (r < 1 || r > RowCount()) raise(err::SubscriptOutOfRange);
  return rows_[static_cast<std::size_t>(r - 1)];
}

}  // namespace vxe::qb
