#pragma once
// A main grid laid out like a small invoice export (two "Class" columns and
// a spare user-defined column, each with its own data so that a mix-up
// shows), a user folder, scripted dialogs and settings, and the field-map
// dialog opened over them as the main form opens it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "run/fieldmap/ExportOptionsForm.h"
#include "support/FakeDialogs.h"
#include "support/FakeSettingsStore.h"
#include "support/GridTables.h"
#include "support/TestSupport.h"

namespace vxe::test {

inline const Table kInvoiceGrid = {
    {"TxnId", "Customer", "Class", "Memo", "Class", "Amount", "User Defined 1"},
    {"T1", "Acme", "East", "first", "Retail", "10.50", ""},
    {"T2", "Bolt", "West", "second", "Trade", "20.00", ""},
};

struct FieldMapFixture : ::testing::Test {
  static constexpr const char* kTitle = "Varnley Exporter 7.0";

  ScratchDir scratch;
  Grid grid;
  FakeDialogs dialogs;
  FakeSettingsStore settings;
  std::vector<std::string> commandLineParts{""};
  std::string exportType = "Invoice";
  bool unattended = false;
  std::vector<FieldMapOutcome> outcomes;

  void SetUp() override { fillGrid(grid, kInvoiceGrid); }

  std::string userFolder() const { return scratch.path().string(); }
  std::string defaultMap() const { return scratch.file("Invoice map.dat"); }

  // A dialog built and loaded as the main form does it.
  std::unique_ptr<ExportOptionsForm> open() {
    WriteFileContext writeContext;
    writeContext.userFolder = userFolder();
    writeContext.applicationTitle = kTitle;
    writeContext.dialogs = &dialogs;
    auto form = std::make_unique<ExportOptionsForm>(
        ExportOptionsContext{grid, exportType, commandLineParts, userFolder(), dialogs, settings, writeContext,
                             [this](FieldMapOutcome outcome) { outcomes.push_back(outcome); }, unattended});
    form->Form_Load();
    return form;
  }
};

// Sets one cell of a dialog row found by its field name.
inline void edit(ExportOptionsForm& form, const std::string& fieldName, int col, const std::string& text) {
  for (int r = 1; r < form.fg.Rows(); ++r) {
    if (form.fg.TextMatrix(r, mapcol::FieldName) != fieldName) continue;
    form.fg.setTextMatrix(r, col, text);
    return;
  }
  ADD_FAILURE() << "no row " << fieldName;
}

}  // namespace vxe::test
