#pragma once
// A retrieval run of the export type "Invoice" with the real GetInvoices
// over a small company of the test's own invoices.

#include <string>
#include <vector>

#include "InvoiceCompany.h"
#include "core/grid/GridFixture.h"
#include "core/qb/QbFixtures.h"
#include "core/run/RunFixture.h"
#include "retrieve/sales/GetInvoices.h"

namespace vxe::test {

struct InvoiceRun : RunFixture {
  qb::test::OpenLibrary open;

  explicit InvoiceRun(const std::string& invoices) : InvoiceRun(invoiceCompany(invoices)) {}
  explicit InvoiceRun(std::shared_ptr<const qb::CompanySnapshot> company) : open(std::move(company)) {
    library = &open.globals;
    routines.set("GetInvoices", GetInvoices);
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
  // The data cells of the column captioned so.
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
