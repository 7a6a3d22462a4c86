#include "qb/snapshot/ReportAnswer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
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

// A cell's value is a view of the stored report's own text (which the
// company keeps while it is open), or of a sum the answer works out.
struct Cell {
  int column;  // stored column id
  std::string_view value;
};

struct Row {
  pugi::xml_node node;
  std::string_view kind;  // DataRow, TextRow, SubtotalRow, TotalRow
  std::vector<Cell> cells;
  const std::string_view* cell(int column) const {
    for (const Cell& c : cells)
      if (c.column == column) return &c.value;
    return nullptr;
  }
  bool kept = false;
};

void appendNumber(std::string& out, long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

class Answer {
 public:
  Answer(pugi::xml_node ret, const ReportRequest& request) : ret_(ret), request_(request) {
    readColumns();
    readRows();
  }

  void write(std::string& out) {
    select();
    chooseColumns();
    out += "<ReportRet><ReportTitle>";
    appendXmlEscaped(out, ret_.child_value("ReportTitle"));
    out += "</ReportTitle><ReportSubtitle>";
    appendXmlEscaped(out, ret_.child_value("ReportSubtitle"));
    out += "</ReportSubtitle>";
    if (pugi::xml_node basis = ret_.child("ReportBasis")) writeElement(out, basis);
    const auto keptRows = std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.kept; });
    out += "<NumRows>" + std::to_string(keptRows) + "</NumRows><NumColumns>" + std::to_string(chosen_.size()) +
           "</NumColumns><NumColTitleRows>";
    out += ret_.child("NumColTitleRows") ? ret_.child_value("NumColTitleRows") : "1";
    out += "</NumColTitleRows>";
    for (std::size_t i = 0; i < chosen_.size(); ++i) writeColumn(out, chosen_[i], static_cast<int>(i + 1));
    if (keptRows > 0) {
      out += "<ReportData>";
      int number = 0;
      for (const Row& row : rows_)
        if (row.kept) writeRow(out, row, ++number);
      out += "</ReportData>";
    }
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

  void readRows() {
    for (pugi::xml_node r = ret_.child("ReportData").first_child(); r; r = r.next_sibling()) {
      if (r.type() != pugi::node_element) continue;
      Row row{r, r.name(), {}};
      for (pugi::xml_node c = r.child("ColData"); c; c = c.next_sibling("ColData"))
        row.cells.push_back(Cell{c.attribute("colID").as_int(), c.attribute("value").value()});
      rows_.push_back(std::move(row));
    }
  }

  // Marks the rows the answer keeps and carries a transaction's header onto
  // its first remaining line.
  void select() {
    const int dateColumn = columnOfType({"Date"});
    const int nameColumn = columnOfType({"Name", "SourceName"});
    const int accountColumn = columnOfType({"Account"});
    const int classColumn = columnOfType({"Class"});
    const bool period = request_.from || request_.to;

    std::size_t i = 0;
    while (i < rows_.size()) {
      if (rows_[i].kind != "DataRow") {
        ++i;
        continue;
      }
      // One transaction: a dated line and the undated lines after it.
      std::size_t end = i + 1;
      while (end < rows_.size() && rows_[end].kind == "DataRow" && !rows_[end].cell(dateColumn)) ++end;
      const Row& header = rows_[i];
      std::optional<Date> date;
      if (const std::string_view* text = header.cell(dateColumn)) date = parseReportDate(*text);
      const bool inPeriod =
          !period || (date && (!request_.from || *date >= *request_.from) && (!request_.to || *date <= *request_.to));
      for (std::size_t k = i; k < end && inPeriod; ++k) {
        Row& line = rows_[k];
        const std::string_view* name = line.cell(nameColumn);
        if (!name) name = header.cell(nameColumn);
        const std::string_view* account = line.cell(accountColumn);
        const std::string_view* className = line.cell(classColumn);
        line.kept = (request_.entities.empty() || (name && anyEqualNoCase(request_.entities, *name))) &&
                    (request_.accounts.empty() || (account && accountMatches(request_.accounts, *account))) &&
                    (request_.classes.empty() || (className && anyEqualNoCase(request_.classes, *className)));
      }
      carryHeader(i, end);
      i = end;
    }
    keepTextAndTotals();
  }

  void carryHeader(std::size_t first, std::size_t end) {
    if (rows_[first].kept) return;
    std::size_t target = first + 1;
    while (target < end && !rows_[target].kept) ++target;
    if (target == end) return;
    for (const Cell& cell : rows_[first].cells) {
      const StoredColumn* column = storedColumn(cell.column);
      if (!column || column->amount || !isHeaderType(column->type)) continue;
      bool lineCell = false;
      for (std::size_t k = first + 1; k < end && !lineCell; ++k) lineCell = rows_[k].cell(cell.column) != nullptr;
      if (!lineCell) rows_[target].cells.push_back(cell);
    }
    std::sort(rows_[target].cells.begin(), rows_[target].cells.end(),
              [](const Cell& a, const Cell& b) { return a.column < b.column; });
  }

  // A text row stays when a line of the rows it leads stays; a subtotal
  // sums the lines since the last text row, the total every line.
  void keepTextAndTotals() {
    std::map<int, std::int64_t> section, total;
    std::size_t lead = rows_.size();  // the text row leading the current section
    bool sectionKept = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      Row& row = rows_[i];
      if (row.kind == "TextRow") {
        lead = i;
        sectionKept = false;
        section.clear();
      } else if (row.kind == "DataRow") {
        if (!row.kept) continue;
        if (lead < rows_.size() && !sectionKept) rows_[lead].kept = true;
        sectionKept = true;
        for (const Cell& c : row.cells)
          if (const StoredColumn* column = storedColumn(c.column); column && column->amount) {
            section[c.column] += cents(c.value);
            total[c.column] += cents(c.value);
          }
      } else if (row.kind == "SubtotalRow") {
        row.kept = sectionKept;
        resum(row, section);
        section.clear();
      } else {
        row.kept = true;
        resum(row, total);
      }
    }
  }

  void resum(Row& row, const std::map<int, std::int64_t>& sums) {
    std::vector<Cell> cells;
    for (const Cell& c : row.cells)
      if (const StoredColumn* column = storedColumn(c.column); !column || !column->amount) cells.push_back(c);
    for (const auto& [column, sum] : sums) cells.push_back(Cell{column, sums_.emplace_back(amountText(sum))});
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.column < b.column; });
    row.cells = std::move(cells);
  }

  const StoredColumn* storedColumn(int id) const {
    for (const StoredColumn& c : columns_)
      if (c.id == id) return &c;
    return nullptr;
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
  void writeRow(std::string& out, const Row& row, int number) const {
    out += '<';
    out += row.kind;
    out += " rowNumber=\"";
    appendNumber(out, number);
    out += '"';
    if (row.kind == "TextRow") {
      out += " value=\"";
      appendXmlEscaped(out, row.node.attribute("value").value(), true);
      out += "\"/>";
      return;
    }
    out += '>';
    if (pugi::xml_node data = row.node.child("RowData")) writeElement(out, data);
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

  pugi::xml_node ret_;
  const ReportRequest& request_;
  std::vector<StoredColumn> columns_;
  std::vector<Row> rows_;
  std::vector<Chosen> chosen_;
  std::deque<std::string> sums_;  // the worked-out sums the rows' cells view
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

void writeReportAnswer(std::string& out, pugi::xml_node storedRet, const ReportRequest& request) {
  if (storedRet) {
    Answer(storedRet, request).write(out);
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
