#include "qb/snapshot/ReportAnswer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

#include "platform/values/TextCase.h"
#include "qb/qbxml/QbValues.h"
#include "qb/qbxml/RecordWriter.h"
#include "qb/snapshot/ParsedQuery.h"

namespace vxe::qb {

namespace {

constexpr int kLabelColumn = 1;

// The column types that belong to a transaction rather than to one of its
// lines.
constexpr std::string_view kHeaderTypes[] = {"TxnNumber", "TxnType", "Date",       "RefNumber",
                                             "TxnID",     "Name",    "SourceName", "Memo"};

bool isHeaderType(std::string_view type) {
  return std::find(std::begin(kHeaderTypes), std::end(kHeaderTypes), type) != std::end(kHeaderTypes);
}

Date readReportDate(std::string_view field, const char* text) {
  if (const auto date = parseQbDate(text)) return *date;
  throw StatusError{3020, "The date \"" + std::string(text) + "\" in the field \"" + std::string(field) +
                              "\" could not be converted."};
}

void readNames(pugi::xml_node filter, std::vector<std::string>& names, std::vector<std::string>& notApplied) {
  for (pugi::xml_node c = filter.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (std::strcmp(c.name(), "FullName") == 0)
      names.emplace_back(c.child_value());
    else
      notApplied.push_back(std::string(filter.name()) + "/" + c.name());
  }
}

bool anyEqualNoCase(const std::vector<std::string>& names, std::string_view value) {
  return std::any_of(names.begin(), names.end(), [value](const std::string& n) { return equalsNoCase(n, value); });
}

// An account the company does not list is still found behind a number.
bool accountMatches(const std::vector<std::string>& names, std::string_view cell) {
  if (anyEqualNoCase(names, cell)) return true;
  const std::string_view separator = reportNumberSeparator;
  const std::size_t at = cell.find(separator);
  return at != std::string_view::npos && anyEqualNoCase(names, cell.substr(at + separator.size()));
}

std::int64_t cents(std::string_view text) {
  // The common amount, digits with at most two decimals, read exactly as
  // the conversion below reads it; anything else converted.
  std::int64_t whole = 0;
  std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0, digits = 0, decimals = 0;
  bool point = false, plain = i < text.size();
  for (std::size_t k = i; k < text.size() && plain; ++k) {
    const char c = text[k];
    if (c >= '0' && c <= '9') {
      whole = whole * 10 + (c - '0');
      ++digits;
      decimals += point;
    } else {
      plain = c == '.' && !point;
      point = true;
    }
  }
  if (plain && digits > 0 && digits <= 15 && decimals <= 2) {
    for (; decimals < 2; ++decimals) whole *= 10;
    return text[0] == '-' ? -whole : whole;
  }
  const auto value = parseQbNumber(text);
  return value ? std::llround(*value * 100.0) : 0;
}

std::string amountText(std::int64_t cents) {
  const std::int64_t whole = std::llabs(cents) / 100, part = std::llabs(cents) % 100;
  return std::string(cents < 0 ? "-" : "") + std::to_string(whole) + "." + (part < 10 ? "0" : "") +
         std::to_string(part);
}

struct StoredColumn {
  pugi::xml_node desc;
  int id = 0;
  std::string type;
  bool amount = false;
};

struct Cell {
  int column;  // stored column id
  std::string value;
};

// A row as the answer holds it until it is written: its values copied, so
// that it outlasts the piece of the stored report it was parsed with.
struct Row {
  std::string kind;     // DataRow, TextRow, SubtotalRow, TotalRow
  std::string text;     // a text row's value
  std::string rowData;  // its RowData element as written, if any
  std::vector<Cell> cells;
  bool kept = false;

  const std::string* cell(int column) const {
    for (const Cell& c : cells)
      if (c.column == column) return &c.value;
    return nullptr;
  }
  void read(pugi::xml_node node) {
    kind = node.name();
    text.clear();
    rowData.clear();
    kept = false;
    if (kind == "TextRow") {
      text = node.attribute("value").value();
      cells.clear();
      return;
    }
    if (pugi::xml_node data = node.child("RowData")) writeElement(rowData, data);
    std::size_t n = 0;
    for (pugi::xml_node c = node.child("ColData"); c; c = c.next_sibling("ColData")) {
      if (n == cells.size()) cells.emplace_back();
      cells[n].column = c.attribute("colID").as_int();
      cells[n].value = c.attribute("value").value();
      ++n;
    }
    cells.resize(n);
  }
};

void sortByColumn(std::vector<Cell>& cells) {
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.column < b.column; });
}

void appendNumber(std::string& out, long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// The answer is written as the stored rows go by, a transaction at a time:
// a transaction's lines are held until its last one (a header that is left
// out goes to its first line that stays), and a text row until a line of
// its section stays (or none can). Subtotals and totals sum the lines that
// stayed before them.
class Answer {
 public:
  Answer(pugi::xml_node ret, const ReportRequest& request) : ret_(ret), request_(request) {
    readColumns();
    chooseColumns();
    dateColumn_ = columnOfType({"Date"});
    nameColumn_ = columnOfType({"Name", "SourceName"});
    accountColumn_ = columnOfType({"Account"});
    classColumn_ = columnOfType({"Class"});
    period_ = request_.from || request_.to;
  }

  // The rows go into the text, or into `packed` when given (the ReportRet
  // then has no ReportData).
  void write(std::string& out, StoredReport& stored, PackedReportRows* packed) {
    out_ = &out;
    packed_ = packed;
    out += "<ReportRet><ReportTitle>";
    appendXmlEscaped(out, ret_.child_value("ReportTitle"));
    out += "</ReportTitle><ReportSubtitle>";
    appendXmlEscaped(out, ret_.child_value("ReportSubtitle"));
    out += "</ReportSubtitle>";
    if (pugi::xml_node basis = ret_.child("ReportBasis")) writeElement(out, basis);
    out += "<NumRows>";
    // The count of rows and what follows it up to the rows go in once the
    // rows are written.
    const std::size_t countAt = out.size();
    std::string head = "</NumRows><NumColumns>" + std::to_string(chosen_.size()) + "</NumColumns><NumColTitleRows>";
    head += ret_.child("NumColTitleRows") ? ret_.child_value("NumColTitleRows") : "1";
    head += "</NumColTitleRows>";
    for (std::size_t i = 0; i < chosen_.size(); ++i) writeColumn(head, chosen_[i], static_cast<int>(i + 1));

    stored.forEachRow([this](pugi::xml_node row) { take(row); });
    endTransaction();
    releaseHeld();

    const bool data = written_ > 0 && !packed_;
    if (data) head += "<ReportData>";
    out.insert(countAt, std::to_string(written_) + head);
    if (data) out += "</ReportData>";
    out += "</ReportRet>";
  }

 private:
  void readColumns() {
    for (pugi::xml_node d = ret_.child("ColDesc"); d; d = d.next_sibling("ColDesc")) {
      const std::string_view dataType = d.attribute("dataType").value();
      columns_.push_back(
          StoredColumn{d, d.attribute("colID").as_int(), d.child_value("ColType"), dataType == "AMTTYPE"});
    }
  }

  int columnOfType(std::initializer_list<std::string_view> types) const {
    for (const StoredColumn& c : columns_)
      for (std::string_view t : types)
        if (c.type == t) return c.id;
    return 0;
  }

  const StoredColumn* storedColumn(int id) const {
    for (const StoredColumn& c : columns_)
      if (c.id == id) return &c;
    return nullptr;
  }

  bool isAmount(int column) const {
    const StoredColumn* stored = storedColumn(column);
    return stored && stored->amount;
  }

  void take(pugi::xml_node node) {
    incoming_.read(node);
    if (incoming_.kind == "DataRow") {
      takeLine();
      return;
    }
    endTransaction();
    if (incoming_.kind == "TextRow") {
      // The text row before has no line that stays: it is left out.
      releaseHeld();
      std::swap(lead_, incoming_);
      leadWaits_ = true;
      sectionKept_ = false;
      section_.clear();
    } else if (incoming_.kind == "SubtotalRow") {
      if (sectionKept_) {
        resum(incoming_, section_);
        emit(incoming_);
      }
      section_.clear();
    } else {
      resum(incoming_, total_);
      emit(incoming_);
    }
  }

  // One transaction: a line and the lines after it without a date.
  void takeLine() {
    if (lines_ > 0 && incoming_.cell(dateColumn_)) endTransaction();
    if (transaction_.size() == lines_) transaction_.emplace_back();
    std::swap(transaction_[lines_], incoming_);
    Row& line = transaction_[lines_++];
    const Row& header = transaction_.front();
    if (lines_ == 1) {
      std::optional<Date> date;
      if (const std::string* text = header.cell(dateColumn_)) date = parseReportDate(*text);
      inPeriod_ =
          !period_ || (date && (!request_.from || *date >= *request_.from) && (!request_.to || *date <= *request_.to));
    }
    if (!inPeriod_) return;
    const std::string* name = line.cell(nameColumn_);
    if (!name) name = header.cell(nameColumn_);
    const std::string* account = line.cell(accountColumn_);
    const std::string* className = line.cell(classColumn_);
    line.kept = (request_.entities.empty() || (name && anyEqualNoCase(request_.entities, *name))) &&
                (request_.accounts.empty() || (account && accountMatches(request_.accounts, *account))) &&
                (request_.classes.empty() || (className && anyEqualNoCase(request_.classes, *className)));
  }

  void endTransaction() {
    if (lines_ == 0) return;
    carryHeader();
    for (std::size_t k = 0; k < lines_; ++k) {
      Row& line = transaction_[k];
      if (!line.kept) continue;
      if (leadWaits_) {
        leadWaits_ = false;
        write(lead_);
        releaseHeld();
      }
      sectionKept_ = true;
      for (const Cell& c : line.cells)
        if (isAmount(c.column)) {
          section_[c.column] += cents(c.value);
          total_[c.column] += cents(c.value);
        }
      write(line);
    }
    lines_ = 0;
  }

  // A transaction whose first line is left out shows its header cells on
  // its first line that stays, where no line of it has that column.
  void carryHeader() {
    const Row& header = transaction_.front();
    if (header.kept) return;
    std::size_t target = 1;
    while (target < lines_ && !transaction_[target].kept) ++target;
    if (target == lines_) return;
    for (const Cell& cell : header.cells) {
      const StoredColumn* column = storedColumn(cell.column);
      if (!column || column->amount || !isHeaderType(column->type)) continue;
      bool lineCell = false;
      for (std::size_t k = 1; k < lines_ && !lineCell; ++k) lineCell = transaction_[k].cell(cell.column) != nullptr;
      if (!lineCell) transaction_[target].cells.push_back(cell);
    }
    sortByColumn(transaction_[target].cells);
  }

  void resum(Row& row, const std::map<int, std::int64_t>& sums) const {
    std::vector<Cell> cells;
    for (Cell& c : row.cells)
      if (!isAmount(c.column)) cells.push_back(std::move(c));
    for (const auto& [column, sum] : sums) cells.push_back(Cell{column, amountText(sum)});
    sortByColumn(cells);
    row.cells = std::move(cells);
  }

  // A row written after a text row whose section has no line that stays
  // yet waits for it: the text row goes before it if a line stays.
  void emit(const Row& row) {
    if (leadWaits_)
      held_.push_back(row);
    else
      write(row);
  }

  void releaseHeld() {
    leadWaits_ = false;
    for (const Row& row : held_) write(row);
    held_.clear();
  }

  // The label column, then the requested columns in the report's order; a
  // requested column the report does not have comes last, without cells.
  void chooseColumns() {
    for (const StoredColumn& c : columns_) {
      const bool wanted = request_.columns.empty() || c.id == kLabelColumn ||
                          std::find(request_.columns.begin(), request_.columns.end(), c.type) != request_.columns.end();
      if (wanted) chosen_.push_back(Chosen{&c, c.type});
    }
    for (const std::string& type : request_.columns)
      if (std::none_of(columns_.begin(), columns_.end(), [&type](const StoredColumn& c) { return c.type == type; }))
        chosen_.push_back(Chosen{nullptr, type});
  }

  struct Chosen {
    const StoredColumn* stored;
    std::string type;
  };

  int answerColumn(int storedId) const {
    for (std::size_t i = 0; i < chosen_.size(); ++i)
      if (chosen_[i].stored && chosen_[i].stored->id == storedId) return static_cast<int>(i + 1);
    return 0;
  }

  void writeColumn(std::string& out, const Chosen& column, int id) const {
    if (!column.stored) {
      out += "<ColDesc colID=\"" + std::to_string(id) + "\" dataType=\"STRTYPE\"><ColTitle titleRow=\"1\"/><ColType>";
      appendXmlEscaped(out, column.type);
      out += "</ColType></ColDesc>";
      return;
    }
    out += "<ColDesc colID=\"" + std::to_string(id) + "\" dataType=\"";
    appendXmlEscaped(out, column.stored->desc.attribute("dataType").value(), true);
    out += "\">";
    for (pugi::xml_node c = column.stored->desc.first_child(); c; c = c.next_sibling())
      if (c.type() == pugi::node_element) writeElement(out, c);
    out += "</ColDesc>";
  }

  // Written piece by piece into the answer: a million rows make no
  // temporary texts.
  void write(const Row& row) {
    if (packed_) {
      pack(row);
      return;
    }
    std::string& out = *out_;
    out += '<';
    out += row.kind;
    out += " rowNumber=\"";
    appendNumber(out, ++written_);
    out += '"';
    if (row.kind == "TextRow") {
      out += " value=\"";
      appendXmlEscaped(out, row.text, true);
      out += "\"/>";
      return;
    }
    out += '>';
    out += row.rowData;
    for (const Cell& c : row.cells) {
      const int id = answerColumn(c.column);
      if (id == 0) continue;
      out += "<ColData colID=\"";
      appendNumber(out, id);
      out += "\" value=\"";
      appendXmlEscaped(out, c.value, true);
      out += "\"/>";
    }
    out += "</";
    out += row.kind;
    out += '>';
  }

  void pack(const Row& row) {
    ++written_;
    if (row.kind == "TextRow") {
      packed_->addText(row.text);
      return;
    }
    packed_->addRow(PackedReportRows::kindOf(row.kind));
    for (const Cell& c : row.cells)
      if (const int id = answerColumn(c.column); id != 0) packed_->addCell(id, c.value);
  }

  pugi::xml_node ret_;
  const ReportRequest& request_;
  std::vector<StoredColumn> columns_;
  std::vector<Chosen> chosen_;
  int dateColumn_ = 0, nameColumn_ = 0, accountColumn_ = 0, classColumn_ = 0;
  bool period_ = false;

  std::string* out_ = nullptr;
  PackedReportRows* packed_ = nullptr;
  long long written_ = 0;
  Row incoming_;
  std::vector<Row> transaction_;  // its first lines_ rows are the transaction's
  std::size_t lines_ = 0;
  bool inPeriod_ = false;
  Row lead_;  // the text row leading the section
  bool leadWaits_ = false;
  bool sectionKept_ = false;
  std::vector<Row> held_;  // rows written after the waiting text row
  std::map<int, std::int64_t> section_, total_;
};

}  // namespace

ReportRequest readReportRequest(pugi::xml_node request) {
  ReportRequest r;
  r.request = request.name();
  const std::string typeElement = r.request.substr(0, r.request.size() - 7) + "Type";
  for (pugi::xml_node c = request.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    const std::string_view n = c.name();
    if (n == typeElement) {
      r.type = c.child_value();
    } else if (n == "ReportPeriod") {
      if (pugi::xml_node from = c.child("FromReportDate"))
        r.from = readReportDate("FromReportDate", from.child_value());
      if (pugi::xml_node to = c.child("ToReportDate")) r.to = readReportDate("ToReportDate", to.child_value());
    } else if (n == "ReportDateMacro") {
      if (std::strcmp(c.child_value(), "All") != 0)
        r.notApplied.push_back("ReportDateMacro " + std::string(c.child_value()));
    } else if (n == "ReportAccountFilter") {
      readNames(c, r.accounts, r.notApplied);
    } else if (n == "ReportEntityFilter") {
      readNames(c, r.entities, r.notApplied);
    } else if (n == "ReportClassFilter") {
      readNames(c, r.classes, r.notApplied);
    } else if (n == "IncludeColumn") {
      r.columns.emplace_back(c.child_value());
    } else if (n == "ReportBasis") {
      r.basis = c.child_value();
      if (r.basis != "Accrual" && r.basis != "Cash" && r.basis != "None")
        schemaError("the value \"" + r.basis + "\" is not allowed in \"ReportBasis\"");
    }
    // The display and summary options do not change what a snapshot answers.
  }
  if (r.type.empty()) schemaError("\"" + r.request + "\" needs its \"" + typeElement + "\"");
  return r;
}

std::string reportTitleOf(const std::string& type) {
  if (type == "Journal") return "Journal";
  if (type == "CustomTxnDetail") return "Custom Transaction Detail Report";
  if (type == "TxnDetailByAccount") return "Transaction Detail By Account";
  if (type == "GeneralLedger") return "General Ledger";
  if (type == "PayrollTransactionDetail") return "Payroll Transaction Detail";
  if (type == "PayrollItemDetail") return "Payroll Item Detail";
  return type;
}

void writeReportAnswer(std::string& out, StoredReport* stored, const ReportRequest& request, PackedReportRows* packed) {
  if (stored && stored->ret()) {
    Answer(stored->ret(), request).write(out, *stored, packed);
    return;
  }
  out += "<ReportRet><ReportTitle>";
  appendXmlEscaped(out, reportTitleOf(request.type));
  out += "</ReportTitle><ReportSubtitle/><NumRows>0</NumRows><NumColumns>" +
         std::to_string(request.columns.size() + 1) +
         "</NumColumns><NumColTitleRows>1</NumColTitleRows>"
         "<ColDesc colID=\"1\" dataType=\"STRTYPE\"><ColTitle titleRow=\"1\"/><ColType>Blank</ColType></ColDesc>";
  for (std::size_t i = 0; i < request.columns.size(); ++i) {
    out += "<ColDesc colID=\"" + std::to_string(i + 2) + "\" dataType=\"STRTYPE\"><ColTitle titleRow=\"1\" value=\"";
    appendXmlEscaped(out, request.columns[i], true);
    out += "\"/><ColType>";
    appendXmlEscaped(out, request.columns[i]);
    out += "</ColType></ColDesc>";
  }
  out += "</ReportRet>";
}

}  // namespace vxe::qb
