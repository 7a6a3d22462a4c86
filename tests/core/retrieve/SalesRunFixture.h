#pragma once
// A retrieval run of one sales export type ("Sales Order", "Sales Receipt",
// "Estimate") with its real routine over a small company of the test's own
// documents.

#include <string>
#include <vector>

#include "SalesDocumentCompany.h"
#include "core/grid/GridFixture.h"
#include "core/qb/QbFixtures.h"
#include "core/run/RunFixture.h"

namespace vxe::test {

struct SalesRun : RunFixture {
  qb::test::OpenLibrary open;

  SalesRun(const std::string& exportType, const std::string& routineName, RetrievalRoutine routine,
           const std::string& kind, const std::string& documents)
      : open(salesCompany(kind, documents)) {
    library = &open.globals;
    routines.set(routineName, std::move(routine));
    lstTxn.addItem(exportType);
    select(exportType);
    txtRefNoFrom.setText("");
    txtRefNoTo.setText("ZZZZ");
  }

  void headerMode() { chkSuppress.setValue(CheckBox::Checked); }
  void choosePaidStatus(const std::string& entry) {
    for (int i = 0; i < cboPaidStatus.listCount(); ++i)
      if (cboPaidStatus.list(i) == entry) cboPaidStatus.setListIndex(i);
  }

  // The data rows, without the caption row.
  Table rows() const {
    Table all = tableOf(fg);
    all.erase(all.begin());
    return all;
  }
  std::vector<std::string> captions() const { return tableOf(fg).front(); }
  // The data cells of the column captioned so (the first of that caption).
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
  // Every request of the run, joined.
  std::string requests() const {
    std::string all;
    for (const std::string& request : open.transport->requests()) all += request;
    return all;
  }
  std::vector<std::string> boxTitles() const {
    std::vector<std::string> titles;
    for (const auto& box : dialogs.boxes()) titles.push_back(box.title);
    return titles;
  }
};

}  // namespace vxe::test
