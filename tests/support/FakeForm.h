#pragma once
// A headless stand-in for the main window as the layouts see it: it keeps
// the grid's row 0, keys and data types and the state of the search panel,
// records every side effect in order, and runs the click handlers that a
// changed value raises, as the real form does; with the scripted settings
// and dialogs and a connection whose answers are counted.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layout/GridLayout.h"
#include "layout/LayoutContext.h"
#include "layout/LayoutTarget.h"
#include "layout/SearchPanel.h"
#include "platform/RuntimeError.h"
#include "support/FakeDialogs.h"
#include "support/FakeSettingsStore.h"

namespace vxe::test {

inline std::string ctlName(LayoutTarget::Ctl c) {
  using C = LayoutTarget::Ctl;
  switch (c) {
    case C::chkIncludeAcctNo: return "chkIncludeAcctNo";
    case C::lblCustAcctNo: return "lblCustAcctNo";
    case C::optFilter0: return "optFilter0";
    case C::optFilter1: return "optFilter1";
    case C::optFilter2: return "optFilter2";
    case C::chkSuppress: return "chkSuppress";
    case C::lblRefNoFrom: return "lblRefNoFrom";
    case C::lblRefNoTo: return "lblRefNoTo";
    case C::lblLastDate: return "lblLastDate";
    case C::txtRefNoFrom: return "txtRefNoFrom";
    case C::txtRefNoTo: return "txtRefNoTo";
    case C::dtpFrom: return "dtpFrom";
    case C::dtpTo: return "dtpTo";
    case C::chkUseDateModified: return "chkUseDateModified";
  }
  return "?";
}

// The connection's answers, counted; any of them can be made to fail. (Named
// apart from the shell fixture's FakeConnection: two classes of one name are
// one class to the linker, which keeps one of their destructors for both.)
struct FakeFormConnection {
  float version = 13.0f;
  std::string qbxml = "13.0";
  std::string country = "US";
  int versionAsked = 0;
  int qbxmlAsked = 0;
  int countryAsked = 0;
  std::vector<std::string> asked;  // "version", "qbxml", "country" in the order asked
  std::optional<RuntimeError> versionFails;
  std::optional<RuntimeError> countryFails;

  void connect(LayoutContext& context) {
    context.interfaceVersion = [this] {
      ++versionAsked;
      asked.push_back("version");
      if (versionFails) throw *versionFails;
      return version;
    };
    context.qbxmlVersion = [this] {
      ++qbxmlAsked;
      asked.push_back("qbxml");
      return qbxml;
    };
    context.country = [this] {
      ++countryAsked;
      asked.push_back("country");
      if (countryFails) throw *countryFails;
      return country;
    };
  }
};

class FakeForm : public LayoutTarget {
 public:
  // Every flag off, no custom fields, an empty field-type table, a US
  // edition at interface version 13.0.
  FakeForm() {
    context.settings = &settings;
    context.dialogs = &dialogs;
    context.appTitle = "Varnley Exporter";
    context.fieldTypes.emplace();
    connection.connect(context);
  }
  FakeForm(const FakeForm&) = delete;
  FakeForm& operator=(const FakeForm&) = delete;

  // Picks an export type the way the list does: a changed selection lays
  // the grid out.
  void choose(const std::string& type) {
    exportType = type;
    lstTxn_Click(*this, context);
  }
  // The user clicking "Suppress Transaction Lines" to a value.
  void clickSuppress(int value) {
    if (suppress == value) return;
    suppress = value;
    chkSuppress_Click(*this, context);
  }

  // ---- LayoutTarget
  std::string selectedExportType() override { return exportType; }
  int suppressValue() override {
    ++suppressReads;
    return suppress;
  }
  int includeAcctNoValue() override { return includeAcctNo; }

  void clearGrid() override {
    captions.assign(1, "");
    keys.assign(1, "");
    dataTypes.clear();
    log.push_back("clear");
  }
  int cols() override { return static_cast<int>(captions.size()); }
  void setCols(int count) override {
    if (count < 0) raise(err::InvalidPropertyValue);
    captions.resize(static_cast<std::size_t>(count));
    keys.resize(static_cast<std::size_t>(count));
    dataTypes.erase(dataTypes.lower_bound(count), dataTypes.end());
    log.push_back("cols " + std::to_string(count));
  }
  std::string columnCaption(int col) override { return captions.at(checked(col)); }
  void setColumnCaption(int col, const std::string& text) override {
    if (col == failAtCaption) throw RuntimeError(30011, "Grid refused the caption");
    captions.at(checked(col)) = text;
  }
  void setColKey(int col, const std::string& key) override { keys.at(checked(col)) = key; }
  void setColDataType(int col, int dataType) override { dataTypes[static_cast<int>(checked(col))] = dataType; }
  void autoSize() override { log.push_back("autosize"); }
  void redrawOn() override { log.push_back("redraw"); }
  void refreshGrid() override { log.push_back("refresh"); }
  void repaintForm() override { log.push_back("repaint"); }
  void setStatus(const std::string& text) override {
    status = text;
    log.push_back("status " + text);
  }
  void showFirstFilterTab() override { log.push_back("tab 0"); }

  void setVisible(Ctl c, bool v) override {
    visible[c] = v;
    log.push_back((v ? "show " : "hide ") + ctlName(c));
  }
  void setEnabled(Ctl c, bool e) override {
    enabled[c] = e;
    log.push_back((e ? "enable " : "disable ") + ctlName(c));
  }
  void setCaption(Ctl c, const std::string& text) override {
    caption[c] = text;
    log.push_back("caption " + ctlName(c) + "=" + text);
  }
  void setBackColor(Ctl c, SystemColor color) override {
    backColor[c] = color;
    log.push_back("backcolor " + ctlName(c) + (color == SystemColor::ButtonFace ? "=ButtonFace" : "=Window"));
  }

  void tickSuppress() override {
    log.push_back("tick chkSuppress");
    if (suppress == 1) return;
    suppress = 1;
    chkSuppress_Click(*this, context);
  }
  int selectedSearchOption() override { return selectedOption; }
  void selectDateOption() override {
    log.push_back("select optFilter1");
    if (selectedOption == 1) return;
    selectedOption = 1;
    optFilter_Click(*this, context, 1);
  }
  void untickIncludeAcctNo() override {
    log.push_back("untick chkIncludeAcctNo");
    if (includeAcctNo == 0) return;
    includeAcctNo = 0;
    chkIncludeAcctNo_Click(*this, context, includeAcctNoConfirmed);
  }

  // ---- helpers for the tests
  std::vector<std::string> captionsFrom(int first) const { return {captions.begin() + first, captions.end()}; }
  bool isEnabled(Ctl c) const {
    auto it = enabled.find(c);
    return it == enabled.end() || it->second;  // controls start enabled
  }
  // The log entries that start with one of the prefixes, in order.
  std::vector<std::string> logOf(std::initializer_list<std::string> prefixes) const {
    std::vector<std::string> picked;
    for (const auto& entry : log)
      for (const auto& p : prefixes)
        if (entry.rfind(p, 0) == 0) {
          picked.push_back(entry);
          break;
        }
    return picked;
  }

  FakeSettingsStore settings;
  FakeDialogs dialogs;
  FakeFormConnection connection;
  LayoutContext context;

  std::string exportType;
  int suppress = 0;
  int suppressReads = 0;
  int includeAcctNo = 0;
  bool includeAcctNoConfirmed = false;
  int selectedOption = 0;
  std::string status;
  int failAtCaption = -1;  // writing a caption into this column fails

  std::vector<std::string> captions{""};
  std::vector<std::string> keys{""};
  std::map<int, int> dataTypes;
  std::map<Ctl, bool> visible;
  std::map<Ctl, bool> enabled;
  std::map<Ctl, std::string> caption;
  std::map<Ctl, SystemColor> backColor;
  std::vector<std::string> log;

 private:
  std::size_t checked(int col) const {
    if (col < 0 || col >= static_cast<int>(captions.size())) raise(err::InvalidColumnValue);
    return static_cast<std::size_t>(col);
  }
};

// Every capability flag and display switch on.
inline void turnEverythingOn(LayoutContext& c) {
  c.multiCurrency = c.unitsOfMeasure = c.inventorySites = c.serialLotNumbers = c.serialLotNumbersPO = c.inventoryBins =
      true;
  c.showEmail = c.showTemplate = c.showCustomerMessage = c.showToBePrintedEmailed = true;
}

}  // namespace vxe::test
