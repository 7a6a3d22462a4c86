// The filter lists of the main window: their lazy fill when a tab opens, the
// Requery and Clear Filters buttons, the saved selections restored at the
// first activation and saved before a retrieval, and the grid filter that
// every retrieval runs last.
//
// A list is filled at the first opening of its tab (so start-up never waits
// for the company), by its Requery button, or by the restore; after that it
// keeps its entries and checks whatever export type is picked.

#include "app/mainform/MainForm.h"
#include "filters/FilterSelectionsFile.h"
#include "filters/GridFilter.h"
#include "filters/SavedChecksNotice.h"
#include "layout/ExportTypes.h"

namespace vxe {

namespace {

constexpr const char* kGettingAccounts = "Getting accounts for filter, please wait...";
constexpr const char* kGettingClasses = "Getting classes for filter, please wait...";
constexpr const char* kGettingItems = "Getting items for filter, please wait...";

const char* applyingText(FilterKind kind) {
  switch (kind) {
    case FilterKind::Names: return "Applying Names Filter..";
    case FilterKind::Accounts: return "Applying Accounts Filter..";
    case FilterKind::Classes: return "Applying Classes Filter..";
    case FilterKind::Items: break;
  }
  return "Applying Items Filter..";
}

std::vector<std::string> splitAtTabs(std::string_view text) {
  std::vector<std::string> pieces;
  for (;;) {
    const auto tab = text.find('\t');
    pieces.emplace_back(text.substr(0, tab));
    if (tab == std::string_view::npos) return pieces;
    text.remove_prefix(tab + 1);
  }
}

std::string joinWithTabs(const std::vector<std::string>& values) {
  std::string joined;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) joined += '\t';
    joined += values[i];
  }
  return joined;
}

}  // namespace

FilterLists MainForm::filterLists() { return FilterLists{lstNames, lstAccounts, lstClasses, lstItems}; }

// ---- filling the lists ----------------------------------------------------

void MainForm::tabFilter_Click() {
  Procedure proc("Error in frmMain: Sub tabFilter_Click");
  try {
    const std::string exportType = lstTxn.text();
    const auto finish = [this] {
      frm.setMousePointer(MousePointer::Default);
      sta.setSimpleText("Idle");
    };
    switch (tabFilter.currentTab()) {
      case 2:
        if (lstNames.listCount() > 0) return;
        frm.setMousePointer(MousePointer::Hourglass);
        fillNames(lstNames, connection(), [this](const std::string& text) { sta.setSimpleText(text); });
        finish();
        return;
      case 3:
        if (lstAccounts.listCount() > 0) return;
        sta.setSimpleText(kGettingAccounts);
        frm.setMousePointer(MousePointer::Hourglass);
        if (isAccountBearingType(exportType)) fillAccounts(lstAccounts, connection());
        finish();
        return;
      case 4:
        if (lstClasses.listCount() > 0 || isListType(exportType)) return;
        sta.setSimpleText(kGettingClasses);
        frm.setMousePointer(MousePointer::Hourglass);
        fillClasses(lstClasses, connection());
        finish();
        return;
      case 5:
        if (lstItems.listCount() > 0 || isListType(exportType)) return;
        sta.setSimpleText(kGettingItems);
        frm.setMousePointer(MousePointer::Hourglass);
        if (isItemBearingType(exportType)) fillItems(lstItems, connection());
        finish();
        return;
      default: return;
    }
  } catch (...) {
    frm.setMousePointer(MousePointer::Default);
    proc.report(platform_.dialogs);
  }
}

void MainForm::cmdNamesRequery_Click() {
  Procedure proc("Error in frmMain: Sub cmdNamesRequery_Click");
  try {
    lstNames.clear();
    frm.setMousePointer(MousePointer::Hourglass);
    fillNames(lstNames, connection(), [this](const std::string& text) { sta.setSimpleText(text); });
    frm.setMousePointer(MousePointer::Default);
    sta.setSimpleText("Idle");
  } catch (...) {
    frm.setMousePointer(MousePointer::Default);
    proc.report(platform_.dialogs);
  }
}

void MainForm::cmdAccountsRequery_Click() {
  Procedure proc("Error in frmMain: Sub cmdAccountsRequery_Click");
  try {
    sta.setSimpleText(kGettingAccounts);
    frm.setMousePointer(MousePointer::Hourglass);
    lstAccounts.clear();
    if (isAccountBearingType(lstTxn.text())) fillAccounts(lstAccounts, connection());
    frm.setMousePointer(MousePointer::Default);
    sta.setSimpleText("Idle");
  } catch (...) {
    // The status text stays as the failure found it; the pointer must not
    // stay busy behind the error box.
    frm.setMousePointer(MousePointer::Default);
    proc.report(platform_.dialogs);
  }
}

void MainForm::cmdClassesRequery_Click() {
  Procedure proc("Error in frmMain: Sub cmdClassesRequery_Click");
  try {
    // List exports have no class column: the list is left as it is.
    if (isListType(lstTxn.text())) return;
    lstClasses.clear();
    sta.setSimpleText(kGettingClasses);
    frm.setMousePointer(MousePointer::Hourglass);
    fillClasses(lstClasses, connection());
    frm.setMousePointer(MousePointer::Default);
    sta.setSimpleText("Idle");
  } catch (...) {
    frm.setMousePointer(MousePointer::Default);
    proc.report(platform_.dialogs);
  }
}

void MainForm::cmdItemsRequery_Click() {
  Procedure proc("Error in frmMain: Sub cmdItemsRequery_Click");
  try {
    lstItems.clear();
    frm.setMousePointer(MousePointer::Hourglass);
    if (!isListType(lstTxn.text())) {
      sta.setSimpleText(kGettingItems);
      fillItems(lstItems, connection());
    }
    frm.setMousePointer(MousePointer::Default);
    sta.setSimpleText("Idle");
  } catch (...) {
    frm.setMousePointer(MousePointer::Default);
    proc.report(platform_.dialogs);
  }
}

void MainForm::cmdClearFilters_Click() {
  Procedure proc("Error in frmMain: Sub cmdClearFilters_Click");
  try {
    frm.setMousePointer(MousePointer::Hourglass);
    sta.setSimpleText("Clearing filters...");
    for (const FilterKind kind : kFilterKinds) {
      ListBox& list = filterLists()[kind];
      for (int i = 0; i < list.listCount(); ++i) list.setChecked(i, false);
    }
    frm.setMousePointer(MousePointer::Default);
    sta.setSimpleText("Idle");

    const MsgAnswer answer = platform_.dialogs.message(
        "Filters cleared. Do you also want to remove the saved filter file from the computer?", MsgButtons::YesNo,
        MsgIcon::Question, applicationTitle());
    if (answer != MsgAnswer::Yes) return;
    // The file stays, holding no selection: the header and an empty line.
    writeFile(writeFileContext(), kFilterSelectionsFileName, std::string(kFilterSelectionsHeader) + "\r\n", 0, false);
  } catch (...) {
    frm.setMousePointer(MousePointer::Default);
    sta.setSimpleText("Idle");
    proc.report(platform_.dialogs);
  }
}

// ---- the saved selections ---------------------------------------------------

void MainForm::LoadFilterSelections() {
  Procedure proc("Error in frmMain: Sub LoadFilterSelections");
  try {
    const std::string path = inFolder(app.userFolder, kFilterSelectionsFileName);
    if (!FileExists(path)) return;
    const SavedSelections saved = readFilterSelections(readFilterSelectionsFile(path));

    // Every list the file needs is filled whole before any check is made, so
    // the checks follow what the company holds now: an entry renamed or
    // removed since the save is simply no longer checked.
    const FilterLists lists = filterLists();
    for (const FilterKind kind : kFilterKinds) {
      if (!saved.needsFill(kind)) continue;
      frm.setMousePointer(MousePointer::Hourglass);
      switch (kind) {
        case FilterKind::Names:
          fillNames(lists.names, connection(), [this](const std::string& text) { sta.setSimpleText(text); });
          break;
        case FilterKind::Accounts: fillAccounts(lists.accounts, connection()); break;
        case FilterKind::Classes: fillClasses(lists.classes, connection()); break;
        case FilterKind::Items: fillItems(lists.items, connection()); break;
      }
      frm.setMousePointer(MousePointer::Default);
      sta.setSimpleText("Idle");
    }

    const std::vector<SavedSelection> unapplied = checkSavedSelections(saved, lists);

    // The lists show their top; the items list has no current entry.
    for (ListBox* list : {&lstNames, &lstAccounts, &lstClasses})
      if (list->listCount() > 0) list->setListIndex(0);

    // Every saved entry that checked nothing is named. When a list that had
    // saved entries is left with none checked, it no longer filters at all
    // and the box says so as an error. An export of a type that list narrows
    // would carry every record, so an unattended run of such a type exports
    // nothing rather than too much; a run of a type it never narrows
    // (Account List under a names filter) exports what it always would,
    // the box beside it. Otherwise the lists still filter, by the entries
    // the company still holds (a customer removed since the save, say), and
    // the box only warns.
    if (const std::string text = unappliedSelectionsText(path, saved, unapplied); !text.empty()) {
      const std::array<bool, 4> unfiltered = listsLeftUnfiltered(saved, unapplied, lists);
      const std::string exportType = lstTxn.text();
      const bool linesSuppressed = chkSuppress.value() == CheckBox::Checked;
      bool filterLost = false;
      bool typeWidened = false;
      for (const FilterKind kind : kFilterKinds) {
        if (!unfiltered[static_cast<std::size_t>(kind)]) continue;
        filterLost = true;
        typeWidened |= kindNarrowsType(exportType, kind, linesSuppressed);
      }
      if (typeWidened) platform_.dialogs.countErrorReport();
      // A notice about the user's file, not a fault of the program: it
      // carries the program's title and no statement number.
      platform_.dialogs.message(text, MsgButtons::OK, filterLost ? MsgIcon::Critical : MsgIcon::Exclamation,
                                applicationTitle());
    }
  } catch (...) {
    frm.setMousePointer(MousePointer::Default);
    proc.report(platform_.dialogs);
  }
}

bool MainForm::SaveFilterSelections() {
  Procedure proc("Error in frmMain: Sub SaveFilterSelections");
  std::string text;
  try {
    text = filterSelectionsText(filterLists());
  } catch (...) {
    proc.report(platform_.dialogs);
    return false;
  }
  // A failed write is reported by writeFile itself.
  return writeFile(writeFileContext(), kFilterSelectionsFileName, text, 0, false);
}

// ---- the grid filter ------------------------------------------------------

void MainForm::FilterGrid() {
  Procedure proc("Error in frmMain: Sub FilterGrid");
  try {
    const std::string exportType = lstTxn.text();
    const bool linesSuppressed = chkSuppress.value() == CheckBox::Checked;
    const FilterLists lists = filterLists();
    // An unattended run tells what the saved checks did, once the filter
    // is done or has failed.
    std::vector<AppliedFilter> applied;
    struct Tell {
      MainForm& form;
      const std::vector<AppliedFilter>& applied;
      ~Tell() {
        if (form.runsUnattended()) *form.platform().console << savedChecksNotice(applied) << std::flush;
      }
    } tell{*this, applied};
    for (const FilterKind kind : kFilterKinds) {
      const ListBox& list = lists[kind];
      if (list.checkedCount() == 0) continue;
      sta.setSimpleText(applyingText(kind));
      const std::vector<std::string> keys = filterKeys(exportType, kind, linesSuppressed);
      const bool asked = kindAskedOfTheCompany(exportType, kind);
      if (keys.empty()) {
        if (asked) applied.push_back(AppliedFilter{kind, list.checkedTexts(), true, std::nullopt});
        continue;
      }
      const int rowsBefore = fg.Rows();
      std::vector<std::string> values = checkedFilterValues(kind, list);
      // The run has just loaded the account table when the company uses
      // account numbers; the cells were written from it.
      if (kind == FilterKind::Accounts)
        values = checkedAccountTexts(values, gUseAccountNumbers, lookups, platform_.dialogs);

      // A pair of columns, and the accounts of these three types, are
      // compared here; a failure then ends the whole filter. A single
      // column goes through FilterGridContents, whose failure ends only
      // its own kind.
      const bool appliedHere =
          keys.size() > 1 || (kind == FilterKind::Accounts &&
                              (exportType == "Check" || exportType == "Sales Receipt" || exportType == "Invoice"));
      if (appliedHere) {
        removeRowsMatchingNone(fg, keys, values);
      } else {
        FilterGridContents(keys.front(), joinWithTabs(values));
      }
      applied.push_back(AppliedFilter{kind, list.checkedTexts(), asked, rowsBefore - fg.Rows()});
    }
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

void MainForm::FilterGridContents(const std::string& sField, const std::string& sFilter) {
  Procedure proc("Error in frmMain: Function FilterGridContents");
  try {
    const std::string keys[] = {sField};
    removeRowsMatchingNone(fg, keys, splitAtTabs(sFilter));
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

}  // namespace vxe
