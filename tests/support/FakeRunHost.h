#pragma once
// A scripted main form for the retrieval run: its layout clears the grid to
// the captions of the selected type, the company's preferences and the
// lookup loads answer as the test sets them.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "layout/ColumnLayout.h"
#include "layout/LayoutContext.h"
#include "platform/RuntimeError.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/StatusBar.h"
#include "platform/grid/Grid.h"
#include "run/RetrievalRun.h"

namespace vxe::test {

// The main form as the run sees it: every call is logged, with the status
// text it found where the run is expected to have set one.
class FakeRunHost : public RetrievalRunHost {
 public:
  FakeRunHost(Grid& fg, StatusBar& sta, ListBox& lstTxn, const LayoutContext& layout, int& suppress)
      : fg_(fg), sta_(sta), lstTxn_(lstTxn), layout_(layout), suppress_(suppress) {}

  std::vector<std::string> calls;
  bool connects = true;
  bool usesAccountNumbers = false;
  bool preferenceFails = false;
  std::set<std::string> reportingErrors;  // loads or "FilterGrid" that report an error
  std::string serialLot = "SerialNumber";
  bool ssnAllowed = true;
  std::function<void()> filter;  // what FilterGrid does to the grid

  void lstTxn_Click() override {
    log("lstTxn_Click");
    const ColumnList columns = columnsFor(lstTxn_.text(), layoutModeOf(suppress_), layout_);
    fg_.Clear();
    fg_.setRows(1);
    fg_.setCols(static_cast<int>(columns.size()));
    for (int c = 0; c < fg_.Cols(); ++c) {
      fg_.setTextMatrix(0, c, columns.columns[static_cast<std::size_t>(c)].caption);
      fg_.setColKey(c, "layout key");
    }
    sta_.setSimpleText("Idle");
  }
  bool fnQBConnect() override {
    log("fnQBConnect");
    if (!connects) sta_.setSimpleText("Idle");
    return connects;
  }
  bool companyUsesAccountNumbers() override {
    log("companyUsesAccountNumbers");
    if (preferenceFails) throw RuntimeError(0x80040400, "The connection was lost");
    return usesAccountNumbers;
  }
  std::string serialLotMode() override { return serialLot; }
  bool ssnPreference() override { return ssnAllowed; }
  void clearLookupTables() override { log("clearLookupTables"); }
  bool LoadAccounts() override { return loaded("LoadAccounts"); }
  bool LoadCustomers(bool bCurrency) override {
    return loaded(bCurrency ? "LoadCustomers(True)" : "LoadCustomers(False)");
  }
  bool LoadVendors() override { return loaded("LoadVendors"); }
  bool LoadPayrollItems() override { return loaded("LoadPayrollItems"); }
  void SaveFilterSelections() override { log("SaveFilterSelections"); }
  bool FilterGrid() override {
    if (filter) filter();
    return loaded("FilterGrid");
  }
  void SaveSettings() override { log("SaveSettings"); }
  void disableButtons() override {
    log("disableButtons");
    buttonsEnabled = false;
  }
  void enableButtons() override {
    log("enableButtons");
    buttonsEnabled = true;
  }

  bool buttonsEnabled = true;

  // A call with the status text it found: "LoadVendors @Loading Vendors, Please Wait..".
  static std::string at(const std::string& call, const std::string& status) { return call + " @" + status; }

 private:
  void log(const std::string& call) { calls.push_back(call); }
  bool loaded(const std::string& call) {
    calls.push_back(at(call, sta_.simpleText()));
    return reportingErrors.count(call.substr(0, call.find('('))) == 0;
  }

  Grid& fg_;
  StatusBar& sta_;
  ListBox& lstTxn_;
  const LayoutContext& layout_;
  int& suppress_;
};

}  // namespace vxe::test
