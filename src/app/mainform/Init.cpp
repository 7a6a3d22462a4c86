// The main window's start-up work, in its fixed order: company-path switch,
// connection, capability flags, flag switches, field-type file, export-type
// list, defaults, saved settings, value switches, custom fields.

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/mainform/MainForm.h"
#include "layout/ExportTypes.h"
#include "layout/LayoutTable.h"
#include "platform/RuntimeError.h"
#include "platform/values/ClippedText.h"
#include "platform/values/Locale.h"
#include "platform/values/Utf8Text.h"
#include "product/ProductInfo.h"

namespace vxe {
namespace {

bool isOlderNonUsEdition(const std::string& qbxmlVersion) {
  return qbxmlVersion == "AU3.0" || qbxmlVersion == "UK3.0" || qbxmlVersion == "CA3.0";
}

// A whole number the way the original converts to a 16-bit integer: rounded
// to the nearest, halves to the even neighbour; outside the range, overflow.
int toInteger16(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) raise(err::Overflow);
  return static_cast<int>(rounded);
}

}  // namespace

void MainForm::Init() {
  Procedure proc("Error in frmMain: Sub Form_Load");
  // The step an error leaves Init in, for the unattended run's refusal.
  const char* step = "Init";
  startupErrors_ = platform_.dialogs.errorReports();
  switchUse_ = SwitchUse(commandLine().parts());
  try {
    proc.at(6256);
    sta.setSimpleText("Initializing...");

    // A switch given in bytes that are not UTF-8 is refused before anything
    // else: a path names no file this run may read or write, and any other
    // value would be saved as no text.
    for (const std::string& part : commandLine().parts())
      if (std::optional<std::string> refusal = notUtf8SwitchRefusal(part)) refuseAutoRun(std::move(*refusal));
    readCompanyPathSwitch(proc);

    proc.at(6263);
    if (!IsQuickBooksRunning()) {
      proc.at(6264);
      abandonStart("company");
      return;
    }

    setCapabilityFlags(proc);

    proc.at(6309);
    helpFile = inFolder(platform_.programFolder, kHelpFile);
    proc.at(6311);
    cboPaidStatus.setListIndex(0);

    readFlagSwitches(proc);

    proc.at(6360);
    if (!ReadFieldLengths(kFieldLengthFile) && unloaded_) return;
    startupCheckpoint("field-type file");

    step = "layout";
    fillExportTypeList();
    startupCheckpoint(step);
    step = "Init";

    const Date today = platform_.clock.today();
    proc.at(6402);
    dtpFrom.setValue(today);
    proc.at(6403);
    dtpTo.setValue(today);
    proc.at(6404);
    optExport.select(1);
    proc.at(6405);
    optFilter.select(0);

    proc.at(6406);
    step = "settings restore";
    GetProgramSettings();
    startupCheckpoint(step);
    step = "Init";

    readValueSwitches(proc);
    untickReportSuppress();
    checkSearchSwitches();
    checkMapFileSwitches();
    if (std::optional<std::string> refusal = switchUse_.refusal()) refuseAutoRun(std::move(*refusal));
    startupCheckpoint("switches");

    proc.at(6532);
    if (connection().interfaceVersion() >= 4.0f || isOlderNonUsEdition(connection().qbxmlVersion())) {
      proc.at(6533);
      if (GetCustomFields()) {
        proc.at(6534);
        layout.customFieldsLoaded = true;
      }
    }
    proc.at(6537);
    sta.setSimpleText("Idle");
    proc.at(6538);
    widthTwips += 1;
    startupCheckpoint("custom fields");
  } catch (...) {
    proc.report(platform_.dialogs);
    // The switch being applied failed: it is the reason, whatever else the
    // passes did not reach.
    if (applyingPart_) {
      refuseAutoRun(switchRefusal(commandLine().parts()[*applyingPart_], "could not be applied"));
      applyingPart_.reset();
    }
    startupCheckpoint(step);
  }
}

bool MainForm::runsUnattended() const { return commandLine().holds("/AUTORUN"); }

bool MainForm::commandLineGivesDates() const {
  bool from = false;
  bool to = false;
  for (const std::string& part : commandLine().parts()) {
    if (!platform_.locale.readsAsDate(CommandSwitch::value(part))) continue;
    from = from || CommandSwitch::names(part, "RANGEFROM");
    to = to || CommandSwitch::names(part, "RANGETO");
  }
  return from && to;
}

bool MainForm::runsWithFieldMap() const { return commandLine().holds("/AUTORUN 1"); }

void MainForm::refuseAutoRun(std::string reason) {
  if (runsUnattended() && !autoRunRefusal_) autoRunRefusal_ = std::move(reason);
}

void MainForm::abandonStart(const char* step) {
  startupFailed_ = true;
  if (runsUnattended()) {
    refuseAutoRun(std::string("AutoRun - Start-up failed (") + step + "). Nothing was exported.");
    autoRunResult_ = autoRunRefusal_;
    sta.setSimpleText("AutoRun - Start-up failed");
  }
  unload();
}

void MainForm::startupCheckpoint(const char* step) {
  const unsigned long reported = platform_.dialogs.errorReports();
  if (reported != startupErrors_)
    refuseAutoRun(std::string("AutoRun - Start-up failed (") + step + "). Nothing was exported.");
  startupErrors_ = reported;
}

bool MainForm::ReadFieldLengths(const std::string& sTextFile) {
  switch (vxe::ReadFieldLengths(platform_.programFolder, sTextFile, layout.fieldTypes, platform_.dialogs,
                                applicationTitle())) {
    case FieldLengthResult::Read: return true;
    case FieldLengthResult::Missing:
      // The program cannot lay out a grid without it.
      abandonStart("field-type file");
      return false;
    case FieldLengthResult::Failed: return false;
  }
  return false;
}

void MainForm::readCompanyPathSwitch(Procedure& proc) {
  proc.at(6257);
  const std::vector<std::string>& parts = commandLine().parts();
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const std::string& part = parts[index];
    proc.at(6259);
    if (CommandSwitch::carries(part, "QB_COMPANY_PATH")) {
      proc.at(6260);
      // The unattended run is refused for a path that is not UTF-8 (Init):
      // it does not open that company first, which would end the start with
      // the company's box instead of naming the switch. The window opens the
      // file those bytes name.
      if (runsUnattended() && !isUtf8(CommandSwitch::value(part))) continue;
      gCompanyPath = CommandSwitch::value(part);
      // An unattended run reads the company it is given or none at all. An
      // empty path names the company open in QuickBooks.
      if (gCompanyPath.empty() || isReadableFile(gCompanyPath))
        switchUse_.taken(index);
      else if (CommandSwitch::names(part, "QB_COMPANY_PATH"))
        refuseAutoRun(switchRefusal(part, "names no company file that can be read"));
    }
  }
}

void MainForm::setCapabilityFlags(Procedure& proc) {
  proc.at(6267);
  if (connection().interfaceVersion() >= 8.0f) {
    proc.at(6269);
    layout.multiCurrency = connection().capabilities().multiCurrencyOn;
  }
  proc.at(6271);
  if (connection().interfaceVersion() >= 7.0f) {
    proc.at(6272);
    const int unitSets = connection().unitOfMeasureSetCount();
    proc.at(6273);
    if (unitSets > 0) {
      proc.at(6274);
      layout.unitsOfMeasure = true;
    }
  }
  proc.at(6277);
  if (connection().interfaceVersion() >= 10.0f) {
    proc.at(6278);
    if (connection().capabilities().inventorySitesAvailable) {
      proc.at(6279);
      layout.inventorySites = connection().capabilities().inventorySitesEnabled;
    }
  }
  proc.at(6282);
  if (connection().interfaceVersion() >= 11.0f) {
    proc.at(6283);
    if (connection().capabilities().serialLotFirstSwitch) {
      proc.at(6284);
      layout.serialLotNumbers = true;
    }
    proc.at(6286);
    if (connection().capabilities().serialLotSecondSwitch) {
      proc.at(6287);
      layout.serialLotNumbersPO = true;
    }
  }
  proc.at(6290);
  if (connection().interfaceVersion() >= 12.0f && layout.inventorySites) {
    proc.at(6291);
    layout.inventoryBins = true;
  }
}

void MainForm::readFlagSwitches(Procedure& proc) {
  struct Flag {
    const char* searchText;
    int line;
    bool* flag;
  };
  const Flag flags[] = {
      {"DEPOSIT ABA", 6314, &layout.depositABA},
      {"QUENDLE BILL", 6317, &layout.quendleBill},
      {"AUTORUN", 6320, &gAutoRun},
      {"SHOW_GROUP", 6323, &gShowGroup},
      {"SHOW_EMAIL", 6326, &layout.showEmail},
      {"SHOW_TEMPLATE", 6329, &layout.showTemplate},
      {"SHOW_CUSTOMER_MESSAGE", 6332, &layout.showCustomerMessage},
  };
  const Flag laterFlags[] = {
      {"NO_CRLF", 6340, &gNoCRLF},
      {"INCLUDE_INACTIVE", 6343, &gIncludeInactive},
      {"BILLPAY_USE_BILLMEMO", 6346, &gBillPayUseBillMemo},
      {"SHOW_TO_BE_PRINTED_E-MAILED", 6349, &layout.showToBePrintedEmailed},
  };
  auto apply = [&proc](const std::string& part, const Flag& flag) {
    proc.at(flag.line);
    if (CommandSwitch::carries(part, flag.searchText)) {
      proc.at(flag.line + 1);
      *flag.flag = true;
    }
  };

  proc.at(6312);
  const std::vector<std::string>& parts = commandLine().parts();
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const std::string& part = parts[index];
    applyingPart_ = index;
    for (const Flag& flag : flags) apply(part, flag);

    // Only the older non-US editions take the multicurrency switch; the
    // others follow the company preference alone.
    proc.at(6335);
    if (CommandSwitch::carries(part, "MULTICURRENCY")) {
      proc.at(6336);
      if (isOlderNonUsEdition(connection().qbxmlVersion())) {
        proc.at(6337);
        layout.multiCurrency = true;
      }
    }

    for (const Flag& flag : laterFlags) apply(part, flag);

    proc.at(6352);
    if (CommandSwitch::carries(part, "USER_FIELDS=")) {
      proc.at(6353);
      layout.userFields = true;
      const std::string value = CommandSwitch::value(part);
      proc.at(6354);
      if (const auto number = platform_.locale.readNumber(value)) {
        proc.at(6355);
        layout.userFieldCount = toInteger16(*number);
        // A negative count adds no column: no number of columns was given.
        if (layout.userFieldCount >= 0) switchUse_.taken(index);
        proc.at(6356);
        if (layout.userFieldCount > kMostUserDefinedColumns) layout.userFieldCount = kMostUserDefinedColumns;
      }
    }
  }
  applyingPart_.reset();
}

void MainForm::fillExportTypeList() {
  // Filling the list runs nothing; selecting its first entry lays the grid out.
  for (const std::string& type : exportTypeCatalogue(layout.quendleBill, layout.depositABA)) lstTxn.addItem(type);
  lstTxn.setListIndex(0);
}

void MainForm::readValueSwitches(Procedure& proc) {
  const Locale& locale = platform_.locale;
  const std::vector<std::string>& parts = commandLine().parts();
  // The search each valid /FILTER chose, by part: a range that follows one
  // fills that search's boxes.
  std::vector<std::optional<int>> filterAt(parts.size());
  proc.at(6407);
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const std::string& part = parts[index];
    // A value that is not UTF-8 is refused (Init); the window does not take
    // it either: its boxes would show replacement characters, the save
    // dialog would give a name back with them in it, and the settings would
    // keep the value as no text.
    if (!isUtf8(part)) continue;
    applyingPart_ = index;
    const std::string value = CommandSwitch::value(part);
    const std::string upperValue = upperCase(value);

    proc.at(6408);
    if (CommandSwitch::carries(part, "TXN") && !value.empty()) {
      proc.at(6410);
      for (int i = 0; i < lstTxn.listCount(); ++i) {
        proc.at(6412);
        if (upperCase(lstTxn.list(i)) == upperValue) {
          proc.at(6413);
          lstTxn.setListIndex(i);
          switchUse_.taken(index);
          break;
        }
      }
    }

    proc.at(6419);
    if (CommandSwitch::carries(part, "FILTER") && !value.empty()) {
      const int option = upperValue == "REFNO"             ? 0
                         : upperValue == "DATE"            ? 1
                         : upperValue == "SINCELASTEXPORT" ? 2
                                                           : -1;
      if (option >= 0) {
        proc.at(6421 + 3 * option);
        optFilter.setEnabled(option, true);
        proc.at(6422 + 3 * option);
        optFilter.select(option);
        switchUse_.taken(index);
        filterPart_ = index;
        filterOption_ = option;
        filterAt[index] = option;
      }
    }

    // The box is restored ticked when the last run ticked it, so "=0" must
    // be able to untick it; any other part that carries the name ticks it.
    proc.at(6458);
    if (CommandSwitch::carries(part, "USEDATEMODIFIED")) {
      proc.at(6459);
      chkUseDateModified.setValue(value == "0" ? CheckBox::Unchecked : CheckBox::Checked);
      if (value == "1" || value == "0") switchUse_.taken(index);
    }

    proc.at(6461);
    if (CommandSwitch::carries(part, "EXPORTFORMAT") && !value.empty()) {
      if (upperValue == "CSV") {
        proc.at(6463);
        optExport.select(0);
      } else if (upperValue == "TAB") {
        proc.at(6465);
        optExport.select(1);
      } else if (upperValue == "EXCEL") {
        proc.at(6467);
        optExport.select(2);
      } else if (upperValue == "PIPE") {
        proc.at(6469);
        optExport.select(3);
        proc.at(6470);
        optExport.setVisible(3, true);
        proc.at(6471);
        optExport.setVisible(1, false);
      }
      if (upperValue == "CSV" || upperValue == "TAB" || upperValue == "EXCEL" || upperValue == "PIPE")
        switchUse_.taken(index);
    }

    proc.at(6475);
    if (CommandSwitch::carries(part, "FILENAME") && !value.empty()) {
      proc.at(6477);
      gExportFileName = value;
      switchUse_.taken(index);
    }

    proc.at(6481);
    if (CommandSwitch::carries(part, "NOEXCEL")) {
      proc.at(6482);
      gNoExcel = true;
      proc.at(6483);
      chkOpenExcel.setValue(CheckBox::Unchecked);
    }

    // "ALL" selects the list's own "All" entry, so that a run can widen
    // the paid status a saved setting narrowed.
    proc.at(6485);
    if (CommandSwitch::carries(part, "PAIDSTATUS") && !value.empty() &&
        (upperValue == "PAID" || upperValue == "UNPAID" || upperValue == "ALL")) {
      proc.at(6488);
      gPaidStatus = upperValue == "ALL" ? std::string() : upperValue;
      switchUse_.taken(index);
      for (int i = 0; i < cboPaidStatus.listCount(); ++i) {
        proc.at(6491);
        if (upperCase(cboPaidStatus.list(i)) == upperValue) {
          proc.at(6492);
          cboPaidStatus.setListIndex(i);
          break;
        }
      }
    }

    // Returns the value the switch set the box to, if it set it.
    auto applyCheck = [&](const char* searchText, int line, CheckBox& box) -> std::optional<int> {
      proc.at(line);
      if (!CommandSwitch::carries(part, searchText) || value.empty()) return std::nullopt;
      if (value == "1") {
        proc.at(line + 2);
        box.setValue(CheckBox::Checked);
        switchUse_.taken(index);
        return CheckBox::Checked;
      }
      if (value == "0") {
        proc.at(line + 4);
        box.setValue(CheckBox::Unchecked);
        switchUse_.taken(index);
        return CheckBox::Unchecked;
      }
      return std::nullopt;
    };
    applyCheck("SUPPRESSHEADER", 6501, chkSuppressHeader);
    applyCheck("FORMATDATECURRENCY", 6511, chkFormatDateCurrency);
    if (const std::optional<int> suppress = applyCheck("SUPPRESSLINES", 6521, chkSuppress)) suppressChosen_ = suppress;
  }

  // The ranges come after every other switch. A range that follows a
  // /FILTER fills the boxes of that filter's search; one given before the
  // first /FILTER fills those of the search the run uses, which the last
  // /FILTER decides (without any, the saved search as the type's layout
  // leaves it): by now every /FILTER has been applied, and so has /TXN,
  // whose layout may have changed the options.
  const int runSearch = retrievalSearch().selected;
  std::optional<int> searchOfRanges;
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const std::string& part = parts[index];
    if (!isUtf8(part)) continue;
    applyingPart_ = index;
    const std::string value = CommandSwitch::value(part);
    if (filterAt[index]) searchOfRanges = filterAt[index];
    const int search = searchOfRanges.value_or(runSearch);

    // A range value goes to the range box of the "Ref No" search, else to
    // the date picker when it reads as a date. Where a range switch itself
    // went is kept, to be weighed against the search the run ends up with;
    // a part that merely holds the switch's name in another value is not.
    // "Since Last Export" has no boxes: a range under it applies nowhere
    // (its dates still reach the window's pickers, where the user sees
    // them), since the run would export from the stored time and move it.
    auto applyRange = [&](const char* searchText, int line, TextBox& box, DatePicker& picker,
                          std::optional<std::size_t>& datePart) {
      proc.at(line);
      if (!CommandSwitch::carries(part, searchText) || value.empty()) return;
      const bool isRange = CommandSwitch::names(part, searchText);
      if (isRange) rangeSearches_.emplace_back(index, search);
      proc.at(line + 2);
      if (search == 0) {
        proc.at(line + 3);
        box.setText(value);
        switchUse_.taken(index);
        if (isRange) refNoRangeParts_.push_back(index);
        return;
      }
      const auto date = locale.readDateTime(value);
      if (date) {
        proc.at(line + 6);
        picker.setValue(date->date);
        switchUse_.taken(index);
      }
      if (!isRange) return;
      if (search == 2) {
        switchUse_.refuse(index, "applies nowhere: the " + optFilter.caption(2) + " search takes no range");
      } else if (date) {
        datePart = index;
      } else {
        switchUse_.refuse(index, "applies nowhere: it reads as no date, and the search whose boxes it fills is " +
                                     optFilter.caption(search));
      }
    };
    applyRange("RANGEFROM", 6434, txtRefNoFrom, dtpFrom, dateFromPart_);
    applyRange("RANGETO", 6446, txtRefNoTo, dtpTo, dateToPart_);
  }
  applyingPart_.reset();
}

void MainForm::untickReportSuppress() {
  // The saved type, or a /TXN before the last, may have been a report whose
  // layout ticked "Suppress Transaction Lines". The window keeps that tick
  // in view for the next type; nobody sees an unattended run, which takes
  // the box as the saved settings and its switches left it.
  if (!runsUnattended() || !suppressChosen_ || layoutTicksSuppress(lstTxn.text())) return;
  chkSuppress.setValue(*suppressChosen_);
}

SearchAfterLayout MainForm::retrievalSearch() {
  const std::string type = lstTxn.text();
  const bool lastExportStored = !platform_.settings.get("FilterLastDate", type).empty();
  return searchAfterLayout(type, optFilter.selected(), lastExportStored);
}

void MainForm::checkSearchSwitches() {
  // The retrieval lays the type out afresh and searches as that leaves the
  // options; a switch is weighed against that search, not the one selected
  // when it came.
  const std::string type = lstTxn.text();
  const SearchAfterLayout search = retrievalSearch();
  auto noSearch = [&](int option) {
    return "applies nowhere: " + type + " has no " + optFilter.caption(option) + " search";
  };

  // The last /FILTER decides the search.
  // A type without a Date search (a list) still reads its name range under
  // "Date", so only a missing Ref No or Since Last Export search or
  // last-export time, or a layout that always searches by Date, leaves a
  // /FILTER applying nowhere.
  if (filterPart_) {
    if (!search.enabled[static_cast<std::size_t>(filterOption_)] && filterOption_ != 1) {
      const bool noLastExport = filterOption_ == 2 && offersSinceLastExport(type);
      switchUse_.refuse(*filterPart_, noLastExport ? "applies nowhere: no last export of " + type + " is stored"
                                                   : noSearch(filterOption_));
    } else if (search.selected != filterOption_) {
      switchUse_.refuse(*filterPart_,
                        "applies nowhere: " + type + " is always searched by " + optFilter.caption(search.selected));
    }
  }
  if (!search.enabled[0])
    for (const std::size_t part : refNoRangeParts_) switchUse_.refuse(part, noSearch(0));
  rangeNotice_ = rangeNotice(search.selected);
  if (search.readsDates() && dtpFrom.value() > dtpTo.value()) {
    const Locale& locale = platform_.locale;
    if (dateFromPart_) {
      switchUse_.refuse(*dateFromPart_,
                        "gives a date range whose From is after its To (" + locale.dateText(dtpTo.value()) + ")");
    } else if (dateToPart_) {
      switchUse_.refuse(*dateToPart_,
                        "gives a date range whose To is before its From (" + locale.dateText(dtpFrom.value()) + ")");
    }
  }
}

std::string MainForm::rangeNotice(int search) const {
  // Since Last Export has no boxes; a range under it is refused.
  if (search != 0 && search != 1) return {};
  std::string given;
  std::optional<int> filled;
  for (const auto& [part, boxes] : rangeSearches_) {
    if (boxes == search) return {};
    given += given.empty() ? "/" : " /";
    given += trimBlanks(commandLine().parts()[part]);
    filled = boxes;
  }
  if (!filled) return {};
  // The boxes hold what the settings restored, or what the start put in
  // them when nothing was restored.
  const SettingsStore& store = platform_.settings;
  const bool byDate = search == 1;
  const bool saved =
      byDate ? datesRestored_ : !store.get("Settings", "RefFrom").empty() || !store.get("Settings", "RefTo").empty();
  const Locale& locale = platform_.locale;
  const std::string range = byDate ? locale.dateText(dtpFrom.value()) + " to " + locale.dateText(dtpTo.value())
                                   : "\"" + txtRefNoFrom.text() + "\" to \"" + txtRefNoTo.text() + "\"";
  return "AutoRun - The " + optFilter.caption(search) + " search runs on " +
         (saved ? "its saved range, " : "the range its boxes start with (no saved range was restored), ") + range +
         ": no range given on the command line fills its boxes. " + clippedText(given) + " filled the boxes of the " +
         optFilter.caption(*filled) +
         " search (a range fills the boxes of the /FILTER it follows, and the last /FILTER decides the search).\n";
}

void MainForm::checkMapFileSwitches() {
  // Only the unattended run with the field map reads a map file unasked.
  const std::vector<std::string>& parts = commandLine().parts();
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const std::string& part = parts[index];
    if (!CommandSwitch::carries(part, "MAP_FILE") || CommandSwitch::value(part).empty()) continue;
    if (runsWithFieldMap())
      switchUse_.taken(index);
    else if (CommandSwitch::names(part, "MAP_FILE"))
      switchUse_.refuse(index, "is read only with /AUTORUN 1");
  }
}

}  // namespace vxe
