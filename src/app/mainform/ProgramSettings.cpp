// The user's choices on the main window, restored at start-up and saved
// after every retrieval and before every export; and the plain-text dump of
// them, "settings.txt" in the user folder, which nothing reads back.

#include "app/Startup.h"
#include "app/mainform/MainForm.h"
#include "layout/LayoutTable.h"
#include "platform/ErrorBox.h"
#include "platform/RuntimeError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileHelpers.h"
#include "platform/values/Locale.h"
#include "product/ProductInfo.h"
#include "toolkit/StoredMoment.h"

namespace vxe {
namespace {

constexpr const char* kSettings = "Settings";

std::string checkText(const CheckBox& box) { return std::to_string(box.value()); }

int checkValue(const std::string& stored) { return stored == "1" ? CheckBox::Checked : CheckBox::Unchecked; }

// The key of a stored date's invariant form (see StoredMoment.h).
std::string invariantKey(const char* key) { return std::string(key) + "Invariant"; }

// A stored date as the picker takes it: from its invariant form while that
// was stored with this text (the text may be in other regional settings),
// else from the text. A text that reads as no date is a type mismatch whose
// message names the setting and where it is kept: the user can mend or
// remove that one value, and an unattended run that it stopped tells the
// reader where to look. Nothing when the text does not read and the command
// line gives the date anyway.
std::optional<Date> storedDate(const std::string& text, const char* key, const SettingsStore& store,
                               const Locale& locale, bool commandLineGivesIt) {
  if (const auto day = storedDay(store.get(kSettings, invariantKey(key)), text)) return day;
  if (const auto value = locale.readDateTime(text)) return value->date;
  if (commandLineGivesIt) return std::nullopt;
  throw RuntimeError(err::TypeMismatch, storedNotADate(kSettings, key, text, store.location()));
}

std::string checkedEntries(const ListBox& list) {
  std::string joined;
  for (const std::string& text : list.checkedTexts()) {
    if (!joined.empty()) joined += ',';
    joined += text;
  }
  return joined;
}

}  // namespace

void MainForm::GetProgramSettings() {
  Procedure proc("Error in frmMain: Function GetProgramSettings");
  SettingsStore& store = platform_.settings;
  auto get = [&store](const char* key) { return store.get(kSettings, key); };
  try {
    // Each value that runs a handler runs it before the next is restored: a
    // saved export type lays the grid out before its search option is set.
    const std::string txnType = get("TxnType");
    if (txnType.empty()) {
      lstTxn.setListIndex(lstTxn.listCount() > 0 ? 0 : ListControl::None);
    } else {
      for (int i = 0; i < lstTxn.listCount(); ++i) {
        if (lstTxn.list(i) == txnType) {
          lstTxn.setListIndex(i);
          break;
        }
      }
    }

    // A run given both dates on its command line never needs the stored
    // ones, so one that no longer reads does not stop it.
    const bool datesGiven = commandLineGivesDates();
    if (const std::string from = get("DateFrom"); !from.empty()) {
      if (const auto date = storedDate(from, "DateFrom", store, platform_.locale, datesGiven)) {
        dtpFrom.setValue(*date);
        datesRestored_ = true;
      }
    }
    // Saved as "Dateto": names compare without letter case.
    if (const std::string to = get("DateTo"); !to.empty()) {
      if (const auto date = storedDate(to, "DateTo", store, platform_.locale, datesGiven)) {
        dtpTo.setValue(*date);
        datesRestored_ = true;
      }
    }

    if (const std::string from = get("RefFrom"); !from.empty()) txtRefNoFrom.setText(from);
    if (const std::string to = get("RefTo"); !to.empty()) txtRefNoTo.setText(to);

    // A type that offers no "Since Last Export" opens on "Date" in its
    // place, as its layout puts it.
    const std::string filterBy = get("FilterBy");
    const bool sinceLastExportOffered = offersSinceLastExport(lstTxn.text());
    optFilter.select(filterBy == "1" || (filterBy == "2" && !sinceLastExportOffered) ? 1 : filterBy == "2" ? 2 : 0);

    // After the search option: a saved "Since Last Export" without a stored
    // time stays selected, but disabled.
    const std::string lastExport = store.get("FilterLastDate", lstTxn.text());
    lblLastDate.setCaption(lastExport);
    optFilter.setEnabled(2, !lastExport.empty() && sinceLastExportOffered);

    const std::string exportFormat = get("ExportFormat");
    optExport.select(exportFormat == "2" ? 2 : exportFormat == "0" ? 0 : 1);

    suppressChosen_ = checkValue(get("Suppress"));
    chkSuppress.setValue(*suppressChosen_);

    const std::string paidStatus = get("PaidStatus");
    int paidIndex = paidStatus.empty() ? 0 : ListControl::None;
    for (int i = 0; !paidStatus.empty() && i < cboPaidStatus.listCount(); ++i) {
      if (cboPaidStatus.list(i) == paidStatus) {
        paidIndex = i;
        break;
      }
    }
    if (paidIndex == ListControl::None && cboPaidStatus.listIndex() == ListControl::None) paidIndex = 0;
    if (paidIndex != ListControl::None) cboPaidStatus.setListIndex(paidIndex);

    chkUseDateModified.setValue(checkValue(get("UseModifiedDate")));
    chkOpenExcel.setValue(checkValue(get("OpenExcel")));
    chkSuppressHeader.setValue(checkValue(get("SuppressHeader")));
    chkFormatDateCurrency.setValue(checkValue(get("FormatDateCurrency")));
    chkIncludeAcctNo.setValue(checkValue(get("IncludeAcctNo")));

    gSaveFilterSelections = get("WarnSaveFilterSelections") == "True";
    gIncludeAcctNoConfirmed = get("WarnSaveIncludeAcctNo") == "True";
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

int MainForm::suppressToSave() const {
  // A report's layout ticks the box; the window keeps the tick for the next
  // type, where the user sees it. An unattended report run is seen by no
  // one, so it leaves the saved box as it found it: otherwise a script's
  // next run of a type with lines would export one row a transaction.
  if (runsUnattended() && suppressChosen_ && layoutTicksSuppress(lstTxn.text())) return *suppressChosen_;
  return chkSuppress.value();
}

void MainForm::SaveSettings() {
  commitTypedDates();
  Procedure proc("Error in frmMain: Function SaveSettings");
  SettingsStore& store = platform_.settings;
  // The values reach the disk together, once, however many there are.
  const HeldSettingsWrites held(store);
  try {
    // The connection's lines come first: a connection that no longer answers
    // stops the save before any setting is written.
    proc.at(7481);
    std::string dump = std::string("VXE Version\t") + programVersionText();
    proc.at(7482);
    dump += "\r\nQB Version\t" + connection().quickBooksVersion();
    proc.at(7483);
    dump += "\r\nCountry\t" + GetCountry();
    proc.at(7484);
    dump += "\r\nqbXML Version\t" + connection().qbxmlVersion();

    auto save = [&](const char* key, const std::string& value, const char* label, const std::string& shown) {
      store.set(kSettings, key, value);
      dump += std::string("\r\n") + label + "\t" + shown;
    };

    save("TxnType", lstTxn.text(), "TxnType", lstTxn.text());

    if (optFilter.value(1)) {
      save("FilterBy", "1", "FilterBy", "FilterBy Date");
    } else if (optFilter.value(2)) {
      save("FilterBy", "2", "FilterBy", "FilterBy Last Export");
    } else {
      save("FilterBy", "0", "FilterBy", "FilterBy RefNumber");
    }

    const Locale& locale = platform_.locale;
    const std::string from = locale.dateText(dtpFrom.value());
    const std::string to = locale.dateText(dtpTo.value());
    save("DateFrom", from, "DateFrom", from);
    store.set(kSettings, invariantKey("DateFrom"), invariantDay(dtpFrom.value(), from));
    save("Dateto", to, "DateTo", to);
    store.set(kSettings, invariantKey("DateTo"), invariantDay(dtpTo.value(), to));
    save("RefFrom", txtRefNoFrom.text(), "RefFrom", txtRefNoFrom.text());
    save("RefTo", txtRefNoTo.text(), "RefTo", txtRefNoTo.text());

    // "Pipe" is never saved: the previous format stays in the store.
    if (optExport.value(0)) {
      save("ExportFormat", "0", "ExportFormat", "CSV");
    } else if (optExport.value(1)) {
      save("ExportFormat", "1", "ExportFormat", "TAB");
    } else if (optExport.value(2)) {
      save("ExportFormat", "2", "ExportFormat", "Excel");
    }

    const char* suppress = suppressToSave() == CheckBox::Checked ? "1" : "0";
    save("Suppress", suppress, "Suppress", suppress);
    save("PaidStatus", cboPaidStatus.text(), "PaidStatus", cboPaidStatus.text());
    save("UseModifiedDate", checkText(chkUseDateModified), "UseModifiedDate", checkText(chkUseDateModified));
    save("OpenExcel", checkText(chkOpenExcel), "OpenExcel", checkText(chkOpenExcel));
    save("SuppressHeader", checkText(chkSuppressHeader), "SuppressHeader", checkText(chkSuppressHeader));
    save("FormatDateCurrency", checkText(chkFormatDateCurrency), "FormatDateCurrency",
         checkText(chkFormatDateCurrency));
    save("IncludeAcctNo", checkText(chkIncludeAcctNo), "IncludeAcctNo", checkText(chkIncludeAcctNo));
    store.set(kSettings, "WarnSaveFilterSelections", gSaveFilterSelections ? "True" : "False");
    store.set(kSettings, "WarnSaveIncludeAcctNo", gIncludeAcctNoConfirmed ? "True" : "False");

    const std::pair<const char*, const ListBox*> selections[] = {
        {"Names Selected", &lstNames}, {"Accounts Selected", &lstAccounts}, {"Classes Selected", &lstClasses}};
    for (const auto& [label, list] : selections) {
      if (list->checkedCount() > 0) dump += std::string("\r\n") + label + "\t" + checkedEntries(*list);
    }

    proc.at(7564);
    writeSettingsDump(dump);
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

void MainForm::writeSettingsDump(const std::string& dump) {
  // The folder check reports its own failures; the write goes ahead.
  try {
    CheckUserFolders(app, platform_.folders, platform_.dialogs);
  } catch (...) {
  }
  const std::string path = inFolder(app.userFolder, kSettingsRecordFile);
  try {
    // Written beside and renamed over the old record, as every file the
    // program writes: a run killed halfway leaves the last record whole,
    // never an empty file.
    AtomicFile file(path);
    file.open();
    file.write(dump + "\r\n");
    file.commit();
  } catch (...) {
    // The dump is rewritten after every retrieval and before every export:
    // the same failure is told once, not at each of them.
    if (settingsDumpFailed_) return;
    settingsDumpFailed_ = true;
    // Nothing reads the dump back, so neither the retrieval nor the export
    // that follows depends on it. The error's description names the file.
    const RuntimeError error = asRuntimeError(std::current_exception());
    platform_.dialogs.message("The record of the settings could not be written: " + error.description() +
                                  ". The settings themselves are kept; retrieving and exporting go on without "
                                  "this record.",
                              MsgButtons::OK, MsgIcon::Exclamation, applicationTitle());
    return;
  }
  settingsDumpFailed_ = false;
}

}  // namespace vxe
