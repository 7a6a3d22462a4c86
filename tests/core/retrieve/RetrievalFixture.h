#pragma once
// A retrieval run of one export type over a small company, through the
// program's own routine registry, the real library and a recording
// transport; what the run left behind is read back by caption.
//
// How a routine's tests are laid out:
//  - its type is described once (SalesTypes.h, lists/ListTypes.h): export
//    type, record kind and writers, what its layout has;
//  - its own file builds its records with the description's writers, gives
//    its golden rows (every cell of a full record in each mode) and checks
//    the cells only it has;
//  - the behaviours the routines share (error titles, the tax editions'
//    columns, group lines, paid status, the search options, the lists' name
//    range and Since Last Export) are the parameterised suites of
//    RetrievalSuites.h, whose rows the description writes or the type's
//    own file adds.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestCompany.h"
#include "app/StandardRoutines.h"
#include "core/qb/QbFixtures.h"
#include "core/run/RunFixture.h"
#include "support/GridTables.h"
#include "support/Requests.h"

namespace vxe::test {

struct RetrievalFixture : RunFixture {
  qb::test::OpenLibrary open;

  RetrievalFixture(const std::string& exportType, std::shared_ptr<const qb::CompanySnapshot> company)
      : open(std::move(company)) {
    library = &open.globals;
    routines = standardRetrievalRoutines();
    bool listed = false;
    for (int i = 0; i < lstTxn.listCount(); ++i) listed = listed || lstTxn.list(i) == exportType;
    if (!listed) lstTxn.addItem(exportType);
    select(exportType);
    // Every reference number, unless a test narrows it.
    txtRefNoFrom.setText("");
    txtRefNoTo.setText("ZZZZ");
  }
  RetrievalFixture(const std::string& exportType, const TestCompany& company)
      : RetrievalFixture(exportType, company.snapshot()) {}

  void headerMode() { chkSuppress.setValue(CheckBox::Checked); }
  void choosePaidStatus(const std::string& entry) {
    for (int i = 0; i < cboPaidStatus.listCount(); ++i)
      if (cboPaidStatus.list(i) == entry) cboPaidStatus.setListIndex(i);
  }
  void customFields(std::vector<CustomFieldDef> defs) {
    layout.customFieldsLoaded = true;
    layout.customFields = std::move(defs);
  }

  std::vector<std::string> captions() const { return tableOf(fg).front(); }
  // The data rows, without the caption row.
  Table rows() const {
    Table all = tableOf(fg);
    all.erase(all.begin());
    return all;
  }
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
  bool hasColumn(const std::string& caption) const {
    for (int c = 0; c < fg.Cols(); ++c)
      if (fg.TextMatrix(0, c) == caption) return true;
    return false;
  }
  // The cell of the data row (from 0) under the caption.
  std::string cell(int row, const std::string& caption) const {
    const std::vector<std::string> cells = column(caption);
    return row < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(row)] : "<no row>";
  }

  // Every request of the run, joined, so that a test can look for elements
  // that stand on separate lines.
  std::string requests() const { return joinedRequests(open.transport->requests()); }

  std::vector<std::string> boxTitles() const {
    std::vector<std::string> titles;
    for (const auto& box : dialogs.boxes()) titles.push_back(box.title);
    return titles;
  }
};

}  // namespace vxe::test
