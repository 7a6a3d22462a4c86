#pragma once
// A retrieval run of a list export type with the real list routines over a
// small company whose list entries the test writes.

#include <string>
#include <vector>

#include "core/grid/GridFixture.h"
#include "core/qb/QbFixtures.h"
#include "core/run/RunFixture.h"
#include "qb/CompanySnapshot.h"
#include "app/StandardRoutines.h"

namespace vxe::test::lists {

// One element with text: el("Name", "x") -> "<Name>x</Name>".
inline std::string el(const std::string& name, const std::string& text) {
  return "<" + name + ">" + text + "</" + name + ">";
}
inline std::string ref(const std::string& name, const std::string& fullName) {
  return "<" + name + "><FullName>" + fullName + "</FullName></" + name + ">";
}
inline std::string customField(const std::string& name, const std::string& value) {
  return "<DataExtRet><OwnerID>0</OwnerID>" + el("DataExtName", name) + el("DataExtType", "STR255TYPE") +
         el("DataExtValue", value) + "</DataExtRet>";
}

// A list entry `element` ("CustomerRet", ...) with its identity and times;
// `body` follows the name elements, in protocol order.
inline std::string entry(const std::string& element, const std::string& listId, const std::string& name,
                         const std::string& body, bool active = true,
                         const std::string& modified = "2024-01-05T10:00:00") {
  return "<" + element + ">" + el("ListID", listId) + el("TimeCreated", "2023-01-02T09:00:00-05:00") +
         el("TimeModified", modified + "-05:00") + el("EditSequence", "1") + el("Name", name) +
         el("FullName", name) + el("IsActive", active ? "true" : "false") + body + "</" + element + ">\n";
}

// A company holding the given query responses: `responses` maps the
// response element ("CustomerQueryRs") to its entries.
inline std::shared_ptr<const qb::CompanySnapshot> listCompany(
    const std::vector<std::pair<std::string, std::string>>& responses) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"13.0\"?>\n<QBXML><QBXMLMsgsRs>"
      "<HostQueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\"><HostRet>"
      "<ProductName>QuickBooks Premier 2023</ProductName><MajorVersion>33</MajorVersion><MinorVersion>0</MinorVersion>"
      "<Country>US</Country><SupportedQBXMLVersion>13.0</SupportedQBXMLVersion><QBFileMode>SingleUser</QBFileMode>"
      "</HostRet></HostQueryRs>\n";
  for (const auto& [response, entries] : responses)
    text += "<" + response + " statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">\n" + entries +
            "</" + response + ">\n";
  text += "</QBXMLMsgsRs></QBXML>\n";
  return qb::CompanySnapshot::fromText(text, "list test company");
}

struct ListRun : RunFixture {
  qb::test::OpenLibrary open;

  ListRun(const std::string& exportType, std::shared_ptr<const qb::CompanySnapshot> company)
      : open(std::move(company)) {
    library = &open.globals;
    routines = standardRetrievalRoutines();
    bool listed = false;
    for (int i = 0; i < lstTxn.listCount(); ++i) listed = listed || lstTxn.list(i) == exportType;
    if (!listed) lstTxn.addItem(exportType);
    select(exportType);
    txtRefNoFrom.setText("");
    txtRefNoTo.setText("ZZZZ");
  }

  void customFields(std::vector<CustomFieldDef> defs) {
    layout.customFieldsLoaded = true;
    layout.customFields = std::move(defs);
  }

  Table rows() const {
    Table all = tableOf(fg);
    all.erase(all.begin());
    return all;
  }
  std::vector<std::string> captions() const { return tableOf(fg).front(); }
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
  // The cell of the data row (from 0) under the caption.
  std::string cell(int row, const std::string& caption) const {
    const std::vector<std::string> cells = column(caption);
    return row < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(row)] : "<no row>";
  }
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

}  // namespace vxe::test::lists
