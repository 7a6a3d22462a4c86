#pragma once
// A retrieval run of one sales export type with its real routine over a
// small company: the lists of InvoiceCompany.h and the transactions the test
// writes as query responses.

#include <memory>
#include <string>
#include <vector>

#include "InvoiceCompany.h"
#include "core/grid/GridFixture.h"
#include "core/qb/QbFixtures.h"
#include "core/run/RunFixture.h"

namespace vxe::test {

// A query response section: response("CreditMemo", "<CreditMemoRet>...") ->
// <CreditMemoQueryRs ...>...</CreditMemoQueryRs>.
inline std::string response(const std::string& kind, const std::string& records) {
  return "<" + kind + "QueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">\n" + records +
         "</" + kind + "QueryRs>\n";
}

inline std::shared_ptr<const qb::CompanySnapshot> salesCompany(const std::string& responses) {
  return qb::CompanySnapshot::fromText(
      std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"13.0\"?>\n<QBXML><QBXMLMsgsRs>") +
          kInvoiceCompanyLists + responses + "</QBXMLMsgsRs></QBXML>\n",
      "sales test company");
}

struct SalesTxnRun : RunFixture {
  qb::test::OpenLibrary open;

  SalesTxnRun(const std::string& exportType, const std::string& routineName, const RetrievalRoutine& routine,
           const std::string& responses)
      : open(salesCompany(responses)) {
    library = &open.globals;
    routines.set(routineName, routine);
    lstTxn.addItem(exportType);
    select(exportType);
    txtRefNoFrom.setText("");
    txtRefNoTo.setText("ZZZZ");
  }

  void headerMode() { chkSuppress.setValue(CheckBox::Checked); }

  // The data rows, without the caption row.
  Table rows() const {
    Table all = tableOf(fg);
    all.erase(all.begin());
    return all;
  }
  std::vector<std::string> captions() const { return tableOf(fg).front(); }
  // The data cells of the column captioned so (the first such column).
  std::vector<std::string> column(const std::string& caption) const {
    for (int c = 0; c < fg.Cols(); ++c) {
      if (fg.TextMatrix(0, c) != caption) continue;
      std::vector<std::string> cells = columnOf(fg, c);
      cells.erase(cells.begin());
      return cells;
    }
    ADD_FAILURE() << "no column captioned " << caption;
    return {};
  }
  bool hasColumn(const std::string& caption) const {
    for (int c = 0; c < fg.Cols(); ++c)
      if (fg.TextMatrix(0, c) == caption) return true;
    return false;
  }
  // Every request of the run, joined, without line breaks and indentation.
  std::string requests() const {
    std::string all;
    for (const std::string& request : open.transport->requests()) {
      bool lineStart = false;
      for (char c : request) {
        if (c == '\n') {
          lineStart = true;
        } else if (!(lineStart && c == ' ')) {
          lineStart = false;
          all += c;
        }
      }
    }
    return all;
  }
  std::vector<std::string> boxTitles() const {
    std::vector<std::string> titles;
    for (const auto& box : dialogs.boxes()) titles.push_back(box.title);
    return titles;
  }
};

}  // namespace vxe::test
