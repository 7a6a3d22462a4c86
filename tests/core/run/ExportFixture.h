/*
 * Holds the controls, switches and fake services one export reads, and run() packs their current
 * values into a fresh ExportJob for cmdExportTxns_Click, so a test sets fields first and may
 * change them between runs of the same fixture. The settings-save callback only counts its calls
 * in settingsSaved. stamp() reads back the export time stored for the current exportType, which is
 * how tests see whether a run stored one.
 */
#pragma once
// The controls, switches and services one export reads, with fakes.

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionGroup.h"
#include "run/export/ExportFormat.h"
#include "run/export/ExportToFile.h"
#include "support/FakeClock.h"
#include "support/FakeSettingsStore.h"
#include "support/FakeShell.h"
#include "support/TestSupport.h"

namespace vxe::test {

struct ExportFixture : WindowFixture {
  // format() selects index static_cast<int>(ExportFormat), so these captions must stay in the
  // order of the enum's values; CSV starts selected.
  OptionGroup optExport{{"CSV", "Tab", "Excel", "Pipe"}, 0};
  CheckBox chkSuppressHeader{"Suppress Header Row"};
  CheckBox chkOpenExcel{"Open Excel after creating file", CheckBox::Checked};
  Label lblLastDate;
  OptionGroup optFilter{{"Ref No", "Date", "Since Last Export"}, 0};
  FakeSettingsStore settings;
  FakeShell shell;
  FakeClock clock;
  ScratchDir dir;
  int settingsSaved = 0;

  std::string exportType = "Invoice";
  std::string gExportFileName;
  bool gAutoRun = false;
  bool gNoExcel = false;
  bool gNoCRLF = false;
  bool headless = false;
  std::optional<DateTime> retrievedAt;
  Locale locale = Locale::enUS();
  std::vector<RunInput> inputs;

  // "Since Last Export" starts disabled so a test can see a stored export time enable it again,
  // and see a failed or cancelled run leave it disabled.
  ExportFixture() { optFilter.setEnabled(2, false); }

  void format(ExportFormat f) { optExport.select(static_cast<int>(f)); }

  ExportResult run() {
    ExportJob job{parts(),
                  optExport,
                  chkSuppressHeader,
                  chkOpenExcel,
                  lblLastDate,
                  optFilter,
                  exportType,
                  gExportFileName,
                  gAutoRun,
                  gNoExcel,
                  gNoCRLF,
                  retrievedAt,
                  settings,
                  shell,
                  clock,
                  [this] {
                    // Counts each save and reports success; this callback writes nothing itself.
                    ++settingsSaved;
                    return true;
                  },
                  locale,
                  headless,
                  {},
                  inputs};
    return cmdExportTxns_Click(job);
  }

  // The stored export time of the type, "" when none.
  std::string stamp() const { return settings.get(kLastExportSection, exportType); }
};

}  // namespace vxe::test
