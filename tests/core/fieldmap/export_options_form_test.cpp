/*
 * Drives ExportOptionsForm through FieldMapFixture. open() shows the dialog for the fixture's main
 * grid. The tests then edit cells of its field-map grid fg and click OK, Cancel, Clear Map or the
 * close box. Afterwards they read back the main grid, the fake message boxes, the recorded
 * outcomes, the settings writes and whether the default map file exists. OK reads and checks every
 * cell first: only a map that passes rearranges the main grid and unloads the form, while a
 * refusal leaves the grid, the map file and the form as they were, with the faulty cells marked
 * yellow. Table-driven tests refill the grid with test::kInvoiceGrid and open a new form for each
 * case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FieldMapFixture.h"

namespace vxe {
namespace {

using test::FieldMapFixture;
using test::keysOf;
using test::Table;
using test::tableOf;

using ExportOptionsFormTest = FieldMapFixture;

// Copies the dialog's rows as FieldMapEntry values in the order name, include, label, static
// value, order, so a whole map compares in one EXPECT_EQ.
std::vector<FieldMapEntry> entriesOf(const ExportOptionsForm& form) { return form.fg.entries(); }

// fg row r stands for grid column r - 1, with row 0 as the header. The second Class column is
// named Class1 but keeps Class as its label, orders run from 1 to 7, and only the user-defined row
// loads as not included.
TEST_F(ExportOptionsFormTest, LoadListsEveryColumnOfTheGrid) {
  const auto form = open();
  EXPECT_EQ(entriesOf(*form), (std::vector<FieldMapEntry>{
                                  {"TxnId", "True", "TxnId", "", "1"},
                                  {"Customer", "True", "Customer", "", "2"},
                                  {"Class", "True", "Class", "", "3"},
                                  {"Memo", "True", "Memo", "", "4"},
                                  {"Class1", "True", "Class", "", "5"},
                                  {"Amount", "True", "Amount", "", "6"},
                                  {"User Defined 1", "False", "User Defined 1", "", "7"},
                              }));
  // The order combo offers every place from 1 to the row count, joined with '|'.
  EXPECT_EQ(form->fg.ColComboList(mapcol::FieldOrder), "1|2|3|4|5|6|7");
  EXPECT_EQ(form->fg.TextMatrix(0, mapcol::StaticDefault), "Static/Default");
  EXPECT_EQ(form->lblCurrentMap.caption(), defaultMap());
  EXPECT_EQ(form->chkSelectAll.value(), CheckBox::Checked);
  EXPECT_EQ(form->chkSaveMap.value(), CheckBox::Checked);
  EXPECT_TRUE(dialogs.boxes().empty());
  EXPECT_TRUE(form->loaded());
}

// Only the last duplicate gets the suffix: with Class in grid columns 0, 2 and 3, fg rows 1 and 3
// keep the name Class and row 4 becomes Class1, its label still Class.
TEST_F(ExportOptionsFormTest, OnlyTheLastOfSeveralClassColumnsIsRenamed) {
  test::fillGrid(grid, {{"Class", "Memo", "Class", "Class"}});
  const auto form = open();
  EXPECT_EQ(form->fg.TextMatrix(1, mapcol::FieldName), "Class");
  EXPECT_EQ(form->fg.TextMatrix(3, mapcol::FieldName), "Class");
  EXPECT_EQ(form->fg.TextMatrix(4, mapcol::FieldName), "Class1");
  EXPECT_EQ(form->fg.TextMatrix(4, mapcol::FieldLabel), "Class");
}

TEST_F(ExportOptionsFormTest, OkRearrangesTheMainGrid) {
  using Edit = std::function<void(ExportOptionsForm&)>;
  // Builds an edit that sets one cell of the row whose FieldName is name, so a case can target
  // Class1 apart from Class.
  auto set = [](const std::string& name, int col, const std::string& text) -> Edit {
    return [=](ExportOptionsForm& form) { test::edit(form, name, col, text); };
  };
  // what labels a failure, edits run in order after load, table is the main grid after OK with its
  // header row first, and keys are what keysOf reads from the grid afterwards.
  struct Case {
    const char* what;
    std::vector<Edit> edits;
    Table table;
    std::vector<std::string> keys;
  };
  // In case four a static value of only blanks counts as none, so Amount keeps 10.50 while Memo's
  // N/A fills every data row. Case five gives User Defined 1 the order 2 that Customer already
  // holds, and Customer ends up as the last column.
  const std::vector<Case> cases = {
      {"as loaded: the user-defined column is left out, keys are label and place",
       {},
       {{"TxnId", "Customer", "Class", "Memo", "Class", "Amount"},
        {"T1", "Acme", "East", "first", "Retail", "10.50"},
        {"T2", "Bolt", "West", "second", "Trade", "20.00"}},
       {"TxnId1", "Customer2", "Class3", "Memo4", "Class5", "Amount6"}},
      {"the second Class column excluded: the right-hand one goes",
       {set("Class1", mapcol::IncludeField, "False"), set("User Defined 1", mapcol::IncludeField, "True")},
       {{"TxnId", "Customer", "Class", "Memo", "Amount", "User Defined 1"},
        {"T1", "Acme", "East", "first", "10.50", ""},
        {"T2", "Bolt", "West", "second", "20.00", ""}},
       {"TxnId1", "Customer2", "Class3", "Memo4", "Amount6", "User Defined 17"}},
      {"reordered and relabelled: each Class column keeps its own data",
       {set("Class1", mapcol::FieldOrder, "1"), set("Class1", mapcol::FieldLabel, "Line Class"),
        set("Class", mapcol::FieldOrder, "7"), set("Class", mapcol::FieldLabel, "Header Class"),
        set("TxnId", mapcol::IncludeField, "False")},
       {{"Line Class", "Customer", "Memo", "Amount", "Header Class"},
        {"Retail", "Acme", "first", "10.50", "East"},
        {"Trade", "Bolt", "second", "20.00", "West"}},
       {"Line Class2", "Customer3", "Memo4", "Amount5", "Header Class6"}},
      {"a static value replaces every data cell; a user-defined column is filled",
       {set("Memo", mapcol::StaticDefault, "N/A"), set("Memo", mapcol::FieldLabel, "Note"),
        set("User Defined 1", mapcol::IncludeField, "True"), set("User Defined 1", mapcol::FieldLabel, "Source"),
        set("User Defined 1", mapcol::StaticDefault, "QB, east"), set("Amount", mapcol::StaticDefault, "   ")},
       {{"TxnId", "Customer", "Class", "Note", "Class", "Amount", "Source"},
        {"T1", "Acme", "East", "N/A", "Retail", "10.50", "QB, east"},
        {"T2", "Bolt", "West", "N/A", "Trade", "20.00", "QB, east"}},
       {"TxnId1", "Customer2", "Class3", "Note4", "Class5", "Amount6", "Source7"}},
      {"two rows with one order: the moves follow each other",
       {set("User Defined 1", mapcol::IncludeField, "True"), set("User Defined 1", mapcol::FieldOrder, "2")},
       {{"TxnId", "User Defined 1", "Class", "Memo", "Class", "Amount", "Customer"},
        {"T1", "", "East", "first", "Retail", "10.50", "Acme"},
        {"T2", "", "West", "second", "Trade", "20.00", "Bolt"}},
       {"TxnId1", "User Defined 13", "Class4", "Memo5", "Class6", "Amount7", "Customer2"}},
  };
  // The grid is refilled and a new form opened for each case, because the previous OK rearranged
  // the grid and unloaded the form.
  for (const Case& c : cases) {
    test::fillGrid(grid, test::kInvoiceGrid);
    const auto form = open();
    // With Save Map unticked, no map file is written and no path is recorded, as the checks after
    // the loop require.
    form->chkSaveMap.setValue(CheckBox::Unchecked);
    for (const Edit& edit : c.edits) edit(*form);
    form->OKButton.click();
    EXPECT_EQ(tableOf(grid), c.table) << c.what;
    EXPECT_EQ(keysOf(grid), c.keys) << c.what;
    EXPECT_FALSE(form->loaded()) << c.what;
    EXPECT_EQ(form->outcome(), FieldMapOutcome::Applied) << c.what;
    // Fitting makes the first column as wide as its header text in this grid, for example 5 for
    // TxnId and 10 for Line Class.
    EXPECT_EQ(grid.colWidth(0), static_cast<int>(c.table[0][0].size())) << "columns fitted: " << c.what;
  }
  EXPECT_TRUE(dialogs.boxes().empty());
  // The fixture records one outcome each time a form closes, so five cases give five Applied
  // entries.
  EXPECT_EQ(outcomes, std::vector<FieldMapOutcome>(cases.size(), FieldMapOutcome::Applied));
  EXPECT_FALSE(FileExists(defaultMap())) << "Save Map unticked writes no file";
  EXPECT_TRUE(settings.writes().empty()) << "and records no path";
}

// Only an empty label counts as blank. Memo's empty label, fg row 4, is marked, while Amount's two
// blanks, row 6, pass and later become that grid column's header as they are.
TEST_F(ExportOptionsFormTest, ABlankLabelIsMarkedAndNothingHappens) {
  const auto form = open();
  test::edit(*form, "Memo", mapcol::FieldLabel, "");
  test::edit(*form, "Amount", mapcol::FieldLabel, "  ");  // blanks are a label
  form->OKButton.click();

  ASSERT_EQ(dialogs.boxes().size(), 1u);
  EXPECT_EQ(dialogs.lastBox().text,
            "Field Labels cannot be blank. Please correct the cells in yellow or click cancel to keep the current "
            "selection of fields.");
  EXPECT_EQ(dialogs.lastBox().icon, MsgIcon::Critical);
  EXPECT_EQ(form->fg.cellBackColor(4, mapcol::FieldLabel), kYellow);
  EXPECT_EQ(form->fg.cellBackColor(6, mapcol::FieldLabel), std::nullopt);
  EXPECT_EQ(tableOf(grid), test::kInvoiceGrid);
  EXPECT_TRUE(form->loaded());
  EXPECT_TRUE(outcomes.empty());
  // Save Map is ticked at load, yet a refused OK writes no map file.
  EXPECT_FALSE(FileExists(defaultMap()));

  // Filled in, the cell stays yellow, and OK goes through.
  test::edit(*form, "Memo", mapcol::FieldLabel, "Memo");
  // Editing a marked cell does not clear its mark; marks are redone only when OK runs the check
  // again.
  EXPECT_EQ(form->fg.cellBackColor(4, mapcol::FieldLabel), kYellow);
  form->OKButton.click();
  EXPECT_EQ(form->outcome(), FieldMapOutcome::Applied);
  // Grid column 5 is Amount, whose header now holds the two blanks exactly.
  EXPECT_EQ(grid.TextMatrix(0, 5), "  ");
}

// Every case also makes one valid change, excluding TxnId, to show that a refusal applies none of
// the edits, not just the bad one.
TEST_F(ExportOptionsFormTest, CellsThatDoNotReadAreRefusedBeforeTheGridOrTheMapIsTouched) {
  struct Case {
    const char* what;
    std::string name;
    int col;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"order zero", "Customer", mapcol::FieldOrder, "0"},
      {"order not a number", "Amount", mapcol::FieldOrder, "last"},
      {"order with a fraction", "Amount", mapcol::FieldOrder, "2.5"},
      {"order empty on an excluded row", "User Defined 1", mapcol::FieldOrder, ""},
      {"include not a flag", "Memo", mapcol::IncludeField, "Yes"},
  };
  for (const Case& c : cases) {
    test::fillGrid(grid, test::kInvoiceGrid);
    const auto form = open();
    test::edit(*form, "TxnId", mapcol::IncludeField, "False");  // a good change that must not happen either
    test::edit(*form, c.name, c.col, c.text);
    form->OKButton.click();

    EXPECT_EQ(tableOf(grid), test::kInvoiceGrid) << c.what;
    EXPECT_EQ(grid.ColKey(2), "Class") << c.what;
    EXPECT_TRUE(form->loaded()) << c.what;
    EXPECT_FALSE(FileExists(defaultMap())) << c.what;
    EXPECT_EQ(dialogs.lastBox().icon, MsgIcon::Critical) << c.what;
    // The message names the field of the faulty row.
    EXPECT_NE(dialogs.lastBox().text.find(c.name), std::string::npos) << c.what << ": " << dialogs.lastBox().text;
    // Exactly one cell is marked: the faulty one, never TxnId's valid include cell. An empty order
    // is refused even on a row that is not included.
    int marked = 0;
    for (int r = 1; r < form->fg.Rows(); ++r)
      for (int col = 0; col < mapcol::Count; ++col) marked += form->fg.cellBackColor(r, col).has_value();
    EXPECT_EQ(marked, 1) << c.what;
  }
  EXPECT_TRUE(outcomes.empty());
  EXPECT_TRUE(settings.writes().empty());
}

// One OK reports every fault at once, each marking its own cell. The message puts the blank-label
// sentence first, then a blank line, then the other faults.
TEST_F(ExportOptionsFormTest, EachRefusalMarksExactlyTheCellsAtFaultAndClearMapTakesTheMarksAway) {
  using Cells = std::vector<std::pair<int, int>>;
  const auto form = open();
  auto marked = [&form] {
    Cells cells;
    for (int r = 1; r < form->fg.Rows(); ++r)
      for (int col = 0; col < mapcol::Count; ++col)
        if (form->fg.cellBackColor(r, col) == kYellow) cells.emplace_back(r, col);
    return cells;
  };
  const std::string blankLabels =
      "Field Labels cannot be blank. Please correct the cells in yellow or click cancel to keep the current "
      "selection of fields.";

  // A blank label and an order that does not read: both are marked at once.
  test::edit(*form, "Memo", mapcol::FieldLabel, "");
  test::edit(*form, "Amount", mapcol::FieldOrder, "last");
  form->OKButton.click();
  // Memo is fg row 4 and Amount is fg row 6.
  EXPECT_EQ(marked(), (Cells{{4, mapcol::FieldLabel}, {6, mapcol::FieldOrder}}));
  EXPECT_EQ(dialogs.lastBox().text, blankLabels + "\r\n\r\nField Order must be a whole number from 1: Amount");

  // The label is filled in: the next refusal marks the order alone.
  test::edit(*form, "Memo", mapcol::FieldLabel, "Note");
  EXPECT_EQ(marked(), (Cells{{4, mapcol::FieldLabel}, {6, mapcol::FieldOrder}})) << "marks stay until the next OK";
  form->OKButton.click();
  EXPECT_EQ(marked(), (Cells{{6, mapcol::FieldOrder}}));
  // Without a blank label, the message opens with the general sentence, tested as a prefix by
  // rfind from position 0.
  EXPECT_EQ(dialogs.lastBox().text.rfind("The field map cannot be applied.", 0), 0u);
  EXPECT_EQ(dialogs.lastBox().text.find("Field Label"), std::string::npos);

  // Clear Map puts every value back, and the marks with them; a Clear Map
  // the user cancels keeps both.
  form->cmdClearMap.click();
  EXPECT_EQ(marked(), (Cells{{6, mapcol::FieldOrder}}));
  // The next box is answered OK, so this Clear Map resets every row and removes all marks while
  // the form stays open.
  dialogs.answerNext(MsgAnswer::OK);
  form->cmdClearMap.click();
  EXPECT_TRUE(marked().empty());
  EXPECT_TRUE(form->loaded());
  EXPECT_TRUE(outcomes.empty());
  EXPECT_EQ(tableOf(grid), test::kInvoiceGrid);
}

// OK compares the captions taken at load with the grid's current ones. Here the grid was refilled
// with three other columns, so OK refuses with a message and leaves the new grid as it is.
TEST_F(ExportOptionsFormTest, AGridLaidOutAgainWhileTheDialogIsOpenIsNotMapped) {
  const auto form = open();
  const Table other = {{"TxnId", "Vendor", "Amount"}, {"T9", "Zed", "1.00"}};
  test::fillGrid(grid, other);
  form->OKButton.click();
  EXPECT_EQ(tableOf(grid), other);
  EXPECT_TRUE(form->loaded());
  EXPECT_NE(dialogs.lastBox().text.find("no longer has these columns"), std::string::npos);
}

// The Select All box drives every row's include cell, the user-defined row included.
TEST_F(ExportOptionsFormTest, SelectAllTicksOrClearsEveryRow) {
  const auto form = open();
  form->chkSelectAll.setValue(CheckBox::Unchecked);
  for (const FieldMapEntry& entry : entriesOf(*form)) EXPECT_EQ(entry.IncludeField, "False") << entry.FieldName;
  form->chkSelectAll.setValue(CheckBox::Checked);
  for (const FieldMapEntry& entry : entriesOf(*form)) EXPECT_EQ(entry.IncludeField, "True") << entry.FieldName;
}

TEST_F(ExportOptionsFormTest, ClearMapAsksFirstAndThenResetsEveryRow) {
  const auto form = open();
  test::edit(*form, "Memo", mapcol::StaticDefault, "N/A");
  test::edit(*form, "Amount", mapcol::FieldLabel, "Total");
  test::edit(*form, "Amount", mapcol::FieldOrder, "1");
  const std::vector<FieldMapEntry> edited = entriesOf(*form);

  form->cmdClearMap.click();  // the default button: Cancel
  const MessageBoxRequest& box = dialogs.lastBox();
  EXPECT_EQ(box.text,
            "This will clear all default/static values and reset all the field labels and the default order. "
            "Continue?");
  EXPECT_EQ(box.buttons, MsgButtons::OKCancel);
  EXPECT_EQ(box.icon, MsgIcon::Question);
  // defaultButton 2 is the second button, Cancel, so a box answered by default keeps the edits, as
  // the next check shows.
  EXPECT_EQ(box.defaultButton, 2);
  EXPECT_EQ(entriesOf(*form), edited);

  dialogs.answerNext(MsgAnswer::OK);
  form->cmdClearMap.click();
  const std::vector<FieldMapEntry> cleared = entriesOf(*form);
  // After the reset, each row is included, labelled with its own FieldName, has no static value
  // and takes its 1-based row place as its order.
  for (std::size_t i = 0; i < cleared.size(); ++i)
    EXPECT_EQ(cleared[i],
              (FieldMapEntry{cleared[i].FieldName, "True", cleared[i].FieldName, "", std::to_string(i + 1)}));
  // Reset labels come from FieldName, so the second Class column, labelled Class at load, is now
  // labelled Class1.
  EXPECT_EQ(cleared[4].FieldLabel, "Class1");
}

// Both ways out must keep the TxnId edit from reaching the grid, raise a Visible change and record
// their own outcome.
TEST_F(ExportOptionsFormTest, CancelAndTheCloseBoxApplyNothing) {
  for (const bool cancel : {true, false}) {
    const auto form = open();
    bool toldToClose = false;
    // The subscription is kept in a local so the observer stays attached while the button or close
    // box is used; any Visible change counts as being told to close.
    const Subscription watching = form->observe(
        [&](const ControlChange& change) { toldToClose = toldToClose || change.aspect == Aspect::Visible; });
    test::edit(*form, "TxnId", mapcol::IncludeField, "False");
    if (cancel)
      form->CancelButton.click();
    else
      form->closeBox();
    EXPECT_EQ(form->outcome(), cancel ? FieldMapOutcome::Cancelled : FieldMapOutcome::Closed);
    EXPECT_TRUE(toldToClose);
  }
  EXPECT_EQ(outcomes, (std::vector<FieldMapOutcome>{FieldMapOutcome::Cancelled, FieldMapOutcome::Closed}));
  EXPECT_EQ(tableOf(grid), test::kInvoiceGrid);
  EXPECT_FALSE(FileExists(defaultMap()));
}

}  // namespace
}  // namespace vxe
