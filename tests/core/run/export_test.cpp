// "Export to File": the passes and their questions, the files each format
// writes, the programs opened afterwards and the stored export time.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "ExportFixture.h"
#include "run/export/FormatRemoveCRLF.h"
#include "run/export/FormatStrings.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using test::ExportFixture;
using test::FakeShell;
using test::Table;

// Cells that need quoting in one format or another, non-ASCII text and
// empty cells; a caption needs quoting too.
const Table kAwkwardGrid = {
    {"Name", "Memo, long", "Amt", "Code"},
    {"Zoë \"Z\"", "a,b", "", "x|y"},
    {"line1\r\nline2", "tab\there", "12.5", ""},
    {"", "", "東京", "end"},
};

// One writer run: the format chosen, whether the caption row is suppressed, and the file's exact
// bytes.
struct WriterCase {
  ExportFormat format;
  bool suppressHeader;
  std::string bytes;
};

// Quoting differs by format: CSV quotes a cell holding a comma, a quote or a line break; Tab
// quotes one holding a tab, a quote or a line break but not a comma; Pipe quotes one holding a
// bar, a quote or a line break. Quotes inside are doubled, empty cells stay empty, non-ASCII text
// passes unchanged and every row, the last included, ends in CR LF.
TEST(ExportWriters, DelimitedFilesByteForByte) {
  // The caption "Memo, long" is quoted by the same rule as any data cell.
  const std::string csvHeader = "Name,\"Memo, long\",Amt,Code\r\n";
  const std::string csvRows =
      "\"Zoë \"\"Z\"\"\",\"a,b\",,x|y\r\n"
      "\"line1\r\nline2\",tab\there,12.5,\r\n"
      ",,東京,end\r\n";
  const std::string tabHeader = "Name\tMemo, long\tAmt\tCode\r\n";
  // Here "a,b" stays bare but "tab\there" is quoted, the reverse of the CSV rows.
  const std::string tabRows =
      "\"Zoë \"\"Z\"\"\"\ta,b\t\tx|y\r\n"
      "\"line1\r\nline2\"\t\"tab\there\"\t12.5\t\r\n"
      "\t\t東京\tend\r\n";
  const std::string pipeHeader = "Name|Memo, long|Amt|Code\r\n";
  // Only the Pipe writer quotes "x|y"; a tab or a comma stays bare.
  const std::string pipeRows =
      "\"Zoë \"\"Z\"\"\"|a,b||\"x|y\"\r\n"
      "\"line1\r\nline2\"|tab\there|12.5|\r\n"
      "||東京|end\r\n";
  const WriterCase cases[] = {
      {ExportFormat::CSV, false, csvHeader + csvRows},    {ExportFormat::CSV, true, csvRows},
      {ExportFormat::Tab, false, tabHeader + tabRows},    {ExportFormat::Tab, true, tabRows},
      {ExportFormat::Pipe, false, pipeHeader + pipeRows}, {ExportFormat::Pipe, true, pipeRows},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << static_cast<int>(c.format) << " suppress " << c.suppressHeader);
    ExportFixture x;
    test::fillGrid(x.fg, kAwkwardGrid);
    x.format(c.format);
    x.chkSuppressHeader.setValue(c.suppressHeader ? CheckBox::Checked : CheckBox::Unchecked);
    const std::string path = x.dir.file("out.txt");
    // Queues the path the fake save dialog returns; the file does not exist yet, so no overwrite
    // question is asked.
    x.dialogs.chooseFileNext(path);

    EXPECT_EQ(x.run(), ExportResult::Written);
    EXPECT_EQ(test::readFileBytes(path), c.bytes);
    EXPECT_EQ(test::tableOf(x.fg), kAwkwardGrid) << "the grid is written as it is";
    EXPECT_EQ(x.sta.simpleText(), "Idle");
  }
}

TEST(ExportWriters, EachFormatOffersItsOwnSaveDialogFilter) {
  const std::pair<ExportFormat, const char*> cases[] = {
      {ExportFormat::CSV, "Comma Delimited Text (*.csv)|*.csv"},
      {ExportFormat::Tab, "Tab Delimited Text (*.tab)|*.tab"},
      {ExportFormat::Pipe, "Pipe Delimited Text (*.txt)|*.txt|All Files (*.*)|*.*"},
      {ExportFormat::Excel, "Microsoft Office Excel (*.xlsx)|*.xlsx"},
  };
  for (const auto& [format, filter] : cases) {
    ExportFixture x;
    test::fillGrid(x.fg, kAwkwardGrid);
    x.format(format);
    // A preset name shows up as the dialog's starting file name even when the export is not
    // unattended.
    x.gExportFileName = "/preset/name.out";
    EXPECT_EQ(x.run(), ExportResult::NotWritten);  // the fake dialog cancels
    ASSERT_EQ(x.dialogs.fileRequests().size(), 1u);
    const FileDialogRequest& request = x.dialogs.fileRequests()[0];
    EXPECT_EQ(request.kind, FileDialogKind::Save);
    EXPECT_EQ(request.filter, filter);
    EXPECT_EQ(request.fileName, "/preset/name.out");
  }
  // With no option selected the export writes a workbook.
  OptionGroup none{{"CSV", "Tab", "Excel", "Pipe"}};
  // exportFormatOf falls back to Excel when no option of the group is selected.
  EXPECT_EQ(exportFormatOf(none), ExportFormat::Excel);
}

// With gNoCRLF each line feed in a data cell becomes a blank and a carriage return stays:
// "first\r\nsecond" becomes "first\r second" and "a\nb\nc" becomes "a b c". The caption row is
// left as it is, and the grid itself is changed, not only the file.
TEST(ExportWriters, NoCRLFTurnsLineFeedsInDataCellsIntoBlanks) {
  ExportFixture x;
  test::fillGrid(x.fg, {{"Memo\nnote", "Name"}, {"first\r\nsecond", "a\nb\nc"}, {"plain", "\n"}});
  x.gNoCRLF = true;
  const std::string path = x.dir.file("out.csv");
  x.dialogs.chooseFileNext(path);

  EXPECT_EQ(x.run(), ExportResult::Written);
  EXPECT_EQ(test::tableOf(x.fg), (Table{{"Memo\nnote", "Name"}, {"first\r second", "a b c"}, {"plain", " "}}));
  // The caption and "first\r second" are still quoted for their line break or carriage return; the
  // lone blank from "\n" is written bare.
  EXPECT_EQ(test::readFileBytes(path), "\"Memo\nnote\",Name\r\n\"first\r second\",a b c\r\nplain, \r\n");
}

// ---- the workbook ---------------------------------------------------------

// One line per written cell: row,col,type,value (type "n" number, "s" text).
constexpr const char* kDumpScript = R"(
import sys, openpyxl
sys.stdout.reconfigure(encoding="utf-8")
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            print(f"{c.row},{c.column},{c.data_type},{c.value!r}")
)";

// Writes the dump script into the scratch folder and runs it with python3 through std::system,
// sending standard output and errors to a file; a nonzero exit fails the expectation and shows
// that output. /usr/bin/python3 is used when it exists, otherwise python3 is looked up on the
// path. The script needs openpyxl.
std::string dumpWorkbook(const test::ScratchDir& dir, const std::string& workbook) {
  const std::string script = dir.file("dump.py");
  const std::string out = dir.file("dump.txt");
  test::writeFileBytes(script, kDumpScript);
  const std::string python = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const int status = std::system((python + " " + script + " " + workbook + " > " + out + " 2>&1").c_str());
  const std::string text = test::readFileBytes(out);
  EXPECT_EQ(status, 0) << text;
  return text;
}

// A column is all numbers or all text: credits with a trailing minus and the
// exponent form are numbers; a grouped "1,000" makes its column text.
TEST(ExportWorkbook, NumbersOnlyInColumnsWhoseEveryCellReadsAsANumber) {
  // Column by column: the postal-code column is text whatever its cells; Amount is numbers;
  // Account turns text on "007" and RefNumber on "0099" in the last row; Qty on the grouped
  // "1,000"; Memo keeps "=SUM(A1:A2)" as text; Debit/Credit writes "245.00-" as -245; Cost reads
  // the exponent forms as numbers.
  ExportFixture x;
  test::fillGrid(x.fg,
                 {
                     {"Bill To Postal Code", "Amount", "Account", "RefNumber", "Qty", "Memo", "Debit/Credit", "Cost"},
                     {"02134", "0", "007", "1001", "1,000", "=SUM(A1:A2)", "513.48", "5E-05"},
                     {"90210", "0.5", "", "1002", "2", "", "245.00-", "12.5"},
                     {"10001", "-3", "42", "0099", "", "5", "13.48-", "1.5E-07"},
                 });
  x.format(ExportFormat::Excel);
  const std::string path = x.dir.file("out.xlsx");
  x.dialogs.chooseFileNext(path);

  ASSERT_EQ(x.run(), ExportResult::Written);
  // These are the grid's own column types after the run, so the export sets them on the grid.
  const int expectedTypes[] = {coltype::Text, coltype::Double, coltype::Text,   coltype::Text,
                               coltype::Text, coltype::Text,   coltype::Double, coltype::Double};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(x.fg.ColDataType(c), expectedTypes[c]) << x.fg.ColKey(c);
  // Empty cells are not written at all, as the gaps at 3,3, 3,6 and 4,5 show, and a number-like
  // cell of a text column such as "1001" or "2" is written as text.
  EXPECT_EQ(dumpWorkbook(x.dir, path),
            "1,1,s,'Bill To Postal Code'\n1,2,s,'Amount'\n1,3,s,'Account'\n1,4,s,'RefNumber'\n1,5,s,'Qty'\n"
            "1,6,s,'Memo'\n1,7,s,'Debit/Credit'\n1,8,s,'Cost'\n"
            "2,1,s,'02134'\n2,2,n,0\n2,3,s,'007'\n2,4,s,'1001'\n2,5,s,'1,000'\n2,6,s,'=SUM(A1:A2)'\n"
            "2,7,n,513.48\n2,8,n,5e-05\n"
            "3,1,s,'90210'\n3,2,n,0.5\n3,4,s,'1002'\n3,5,s,'2'\n3,7,n,-245\n3,8,n,12.5\n"
            "4,1,s,'10001'\n4,2,n,-3\n4,3,s,'42'\n4,4,s,'0099'\n4,6,s,'5'\n4,7,n,-13.48\n4,8,n,1.5e-07\n");
}

// Under regional settings with a decimal comma the cells hold "1,5", and a
// number column's cells are still numbers.
TEST(ExportWorkbook, NumbersWithTheDecimalCommaOfTheRegionalSettings) {
  // With a decimal comma "1,5" becomes 1.5 and "245,00-" becomes -245, while the Memo column stays
  // text because of "1.000", so its "2" is written as text too.
  ExportFixture x;
  x.locale.decimalSeparator = ',';
  x.locale.thousandsSeparator = '.';
  test::fillGrid(x.fg, {{"Amount", "Memo"}, {"1,5", "1.000"}, {"245,00-", "2"}});
  x.format(ExportFormat::Excel);
  const std::string path = x.dir.file("out.xlsx");
  x.dialogs.chooseFileNext(path);

  ASSERT_EQ(x.run(), ExportResult::Written);
  EXPECT_EQ(dumpWorkbook(x.dir, path),
            "1,1,s,'Amount'\n1,2,s,'Memo'\n2,1,n,1.5\n2,2,s,'1.000'\n3,1,n,-245\n3,2,s,'2'\n");
}

// Without the caption row the data starts in row 1 of the sheet.
TEST(ExportWorkbook, SuppressHeaderRowLeavesTheCaptionsOut) {
  ExportFixture x;
  test::fillGrid(x.fg, {{"Amount", "Name"}, {"12.5", "Zoë"}});
  x.format(ExportFormat::Excel);
  x.chkSuppressHeader.setValue(CheckBox::Checked);
  const std::string path = x.dir.file("out.xlsx");
  x.dialogs.chooseFileNext(path);

  ASSERT_EQ(x.run(), ExportResult::Written);
  EXPECT_EQ(dumpWorkbook(x.dir, path), "1,1,n,12.5\n1,2,s,'Zoë'\n");
}

// One column to type: its data cells under the caption "Col" and the column type expected.
struct TypeCase {
  const char* name;
  std::vector<std::string> cells;  // the data cells of one column keyed "Col"
  int type;
};

// Each case fills a fresh grid with one column and runs FormatStrings on it alone. "0" and "0.25"
// are numbers, but a zero followed by another digit in any row makes the column text, as does a
// 17-digit value, a grouping comma, a currency sign, parentheses, a date or any single non-number;
// empty cells decide nothing.
TEST(FormatStrings, AColumnIsDoubleOnlyWhenEveryCellIsANumberWithoutLeadingZero) {
  const TypeCase cases[] = {
      {"plain numbers", {"1", "2.5", "-3"}, coltype::Double},
      {"zero and fractions below one", {"0", "0.25", "-0.5"}, coltype::Double},
      {"empty cells are passed over", {"", "4", ""}, coltype::Double},
      {"the exponent form", {"5E-05", "1.5E-07", "-1E+15"}, coltype::Double},
      {"credits with a trailing minus", {"513.48", "245.00-", "0.5-"}, coltype::Double},
      {"grouping, currency and parentheses are no workbook numbers", {"1,000", "2"}, coltype::Text},
      {"a currency symbol", {"$5"}, coltype::Text},
      {"parentheses", {"(5)"}, coltype::Text},
      {"more digits than a number cell keeps", {"12345678901234567"}, coltype::Text},
      {"a leading zero in an early row", {"007", "42"}, coltype::Text},
      {"a leading zero in the last row", {"42", "007"}, coltype::Text},
      {"a negative with a leading zero", {"-01"}, coltype::Text},
      {"one text among numbers", {"1", "n/a", "3"}, coltype::Text},
      {"a date", {"1/5/2018"}, coltype::Text},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::WindowFixture w;
    Table table{{"Col"}};
    for (const auto& cell : c.cells) table.push_back({cell});
    test::fillGrid(w.fg, table);
    FormatStrings(w.parts());
    EXPECT_EQ(w.fg.ColDataType(0), c.type);
  }
}

// "Ship To Postal Code" forces its column to text even though "12345" reads as a number; the
// lower-case "postal" does not. The caption "007" is not counted, so its column with "1" below is
// still a number column.
TEST(FormatStrings, AKeyWithPostalIsAlwaysTextAndCaptionsDoNotCount) {
  test::WindowFixture w;
  test::fillGrid(w.fg, {{"Ship To Postal Code", "postal", "007"}, {"12345", "12345", "1"}});
  FormatStrings(w.parts());
  EXPECT_EQ(w.fg.ColDataType(0), coltype::Text);
  EXPECT_EQ(w.fg.ColDataType(1), coltype::Double) << "\"Postal\" is matched with its capital";
  EXPECT_EQ(w.fg.ColDataType(2), coltype::Double);
}

// ---- the ABA list -----------------------------------------------------------

const Table kDeposits = {
    {"ABA Routing Number", "Bank Account Number", "Amount", "Receiver Name"},
    {"011000015", "00012345", "1500", "Jones Ltd"},
    {"021000021", "987", "25.5", "Zoë Müller"},
    {"", "", "7", ""},
};

// An ABA list in CSV or Tab is written with no caption row and no quoting, each row ends in CR LF
// and an empty line follows the last row. It is opened only in the text editor and the export time
// is stored.
TEST(ExportABAList, CSVAndTabWriteThePlainListWithoutCaptionsAndOpenItInTheTextEditor) {
  const std::pair<ExportFormat, std::string> cases[] = {
      {ExportFormat::CSV, "011000015,00012345,1500,Jones Ltd\r\n021000021,987,25.5,Zoë Müller\r\n,,7,\r\n\r\n"},
      {ExportFormat::Tab,
       "011000015\t00012345\t1500\tJones Ltd\r\n021000021\t987\t25.5\tZoë Müller\r\n\t\t7\t\r\n\r\n"},
  };
  for (const auto& [format, bytes] : cases) {
    ExportFixture x;
    x.exportType = "Deposit ABA";
    test::fillGrid(x.fg, kDeposits);
    x.format(format);
    const std::string path = x.dir.file("deposits.txt");
    x.dialogs.chooseFileNext(path);

    EXPECT_EQ(x.run(), ExportResult::Written);
    EXPECT_EQ(test::readFileBytes(path), bytes);
    // Never Excel, though "Open Excel after creating file" is ticked.
    EXPECT_EQ(x.shell.calls, (std::vector<FakeShell::Call>{{FakeShell::Action::OpenInTextEditor, path}}));
    EXPECT_FALSE(x.stamp().empty());
  }
}

// A comma breaks nothing in a Tab list, so it is written bare. The same fixture then writes Pipe
// through the ordinary grid writer: the caption row is back, no empty line is added at the end,
// and the file still goes to the text editor.
TEST(ExportABAList, ACommaIsFineInATabListAndTheOtherFormatsGoThroughTheGridWriters) {
  ExportFixture x;
  x.exportType = "Deposit ABA";
  test::fillGrid(x.fg, {{"ABA Routing Number", "Receiver Name"}, {"011000015", "Smith, John"}});
  x.format(ExportFormat::Tab);
  const std::string tabPath = x.dir.file("list.tab");
  x.dialogs.chooseFileNext(tabPath);
  ASSERT_EQ(x.run(), ExportResult::Written);
  EXPECT_EQ(test::readFileBytes(tabPath), "011000015\tSmith, John\r\n\r\n");

  x.format(ExportFormat::Pipe);
  const std::string pipePath = x.dir.file("list.txt");
  x.dialogs.chooseFileNext(pipePath);
  ASSERT_EQ(x.run(), ExportResult::Written);
  EXPECT_EQ(test::readFileBytes(pipePath), "ABA Routing Number|Receiver Name\r\n011000015|Smith, John\r\n");
  EXPECT_EQ(x.shell.calls.back(), (FakeShell::Call{FakeShell::Action::OpenInTextEditor, pipePath}));
}

struct RefusalCase {
  ExportFormat format;
  std::string cell;
  std::string what;
};

// A CSV list refuses a comma or a carriage return and a Tab list a tab or a line feed; the whole
// export fails before the existing file is touched. The box names the second data row as row 2 and
// the column by its caption, nothing is opened or stored and the status returns to Idle.
TEST(ExportABAList, ACellThatWouldBreakALineIsRefusedAndTheOldFileStays) {
  const RefusalCase cases[] = {
      {ExportFormat::CSV, "Smith, John", "holds a comma"},
      {ExportFormat::Tab, "Smith\tJohn", "holds a TAB"},
      {ExportFormat::CSV, "Smith\rJohn", "holds a carriage return"},
      {ExportFormat::Tab, "Smith\nJohn", "holds a line feed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExportFixture x;
    x.exportType = "Deposit ABA";
    test::fillGrid(x.fg, {{"ABA Routing Number", "Receiver Name"}, {"011000015", "Jones"}, {"021000021", c.cell}});
    x.format(c.format);
    const std::string path = x.dir.file("deposits.txt");
    test::writeFileBytes(path, "yesterday's list\r\n");
    x.dialogs.chooseFileNext(path);
    x.dialogs.answerNext(MsgAnswer::OK);  // overwrite

    EXPECT_EQ(x.run(), ExportResult::Failed);
    EXPECT_EQ(test::readFileBytes(path), "yesterday's list\r\n");
    const MessageBoxRequest& box = x.dialogs.lastBox();
    EXPECT_EQ(box.title, "Error in frmMain: Sub cmdExportTxns_Click");
    EXPECT_NE(box.text.find("row 2, column \"Receiver Name\" " + c.what), std::string::npos) << box.text;
    EXPECT_TRUE(x.shell.calls.empty());
    EXPECT_EQ(x.stamp(), "");
    EXPECT_EQ(x.sta.simpleText(), "Idle");
    // The old file is the folder's only entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(x.dir.path()), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
  }
}

// ---- passes, questions and the unattended export ---------------------------

TEST(ExportPasses, WithoutDataRowsNothingHappensButTheBox) {
  // A grid with captions only gives NoData even unattended with a file name: one critical box, no
  // settings saved or written, no file created.
  ExportFixture x;
  test::fillGrid(x.fg, {{"TxnId", "RefNumber"}});
  x.gAutoRun = true;
  x.gExportFileName = x.dir.file("out.csv");

  EXPECT_EQ(x.run(), ExportResult::NoData);
  EXPECT_EQ(x.dialogs.texts(), std::vector<std::string>{"No data to export!"});
  EXPECT_EQ(x.dialogs.lastBox().icon, MsgIcon::Critical);
  EXPECT_EQ(x.settingsSaved, 0);
  EXPECT_FALSE(fs::exists(x.gExportFileName));
  EXPECT_TRUE(x.settings.writes().empty());
}

// Cancel on the overwrite question starts a second pass with an empty file name; OK there
// overwrites. Each pass saves the settings once, so two passes count 2.
TEST(ExportPasses, CancelOnOverwriteAsksForAnotherNameThenOKOverwrites) {
  ExportFixture x;
  test::fillGrid(x.fg, {{"Ref"}, {"1"}});
  const std::string path = x.dir.file("out.csv");
  test::writeFileBytes(path, "old");
  x.gExportFileName = path;
  x.dialogs.chooseFileNext(path);
  x.dialogs.answerNext(MsgAnswer::Cancel);
  x.dialogs.chooseFileNext(path);
  x.dialogs.answerNext(MsgAnswer::OK);

  EXPECT_EQ(x.run(), ExportResult::Written);
  EXPECT_EQ(x.dialogs.texts(), (std::vector<std::string>{"Overwrite existing file?", "Overwrite existing file?"}));
  EXPECT_EQ(x.dialogs.boxes()[0].buttons, MsgButtons::OKCancel);
  ASSERT_EQ(x.dialogs.fileRequests().size(), 2u);
  EXPECT_EQ(x.dialogs.fileRequests()[0].fileName, path);
  EXPECT_EQ(x.dialogs.fileRequests()[1].fileName, "") << "the second pass starts with an empty name";
  EXPECT_EQ(x.settingsSaved, 2) << "every pass saves the settings";
  EXPECT_EQ(test::readFileBytes(path), "Ref\r\n1\r\n");
}

// The second pass finds no queued file, so the fake dialog cancels and the run ends NotWritten:
// the old file stays, nothing is opened or stored and "Since Last Export" stays disabled.
TEST(ExportPasses, CancelOnOverwriteThenCancelInTheDialogWritesNothing) {
  ExportFixture x;
  test::fillGrid(x.fg, {{"Ref"}, {"1"}});
  x.exportType = "Deposit ABA";
  const std::string path = x.dir.file("out.csv");
  test::writeFileBytes(path, "old");
  x.dialogs.chooseFileNext(path);
  x.dialogs.answerNext(MsgAnswer::Cancel);

  EXPECT_EQ(x.run(), ExportResult::NotWritten);
  EXPECT_EQ(test::readFileBytes(path), "old");
  EXPECT_TRUE(x.shell.calls.empty()) << "no text editor without a file";
  EXPECT_EQ(x.stamp(), "");
  EXPECT_EQ(x.lblLastDate.caption(), "");
  EXPECT_FALSE(x.optFilter.enabled(2));
  EXPECT_EQ(x.sta.simpleText(), "Idle");
}

// Unattended with gExportFileName set, the old file is replaced with no box and no file dialog,
// and the time is stored. Unattended without a name, a run still saves settings once but writes,
// opens and stores nothing.
TEST(ExportPasses, TheUnattendedExportOverwritesWithoutAQuestionAndNeedsAFileName) {
  ExportFixture x;
  test::fillGrid(x.fg, {{"Ref"}, {"1"}});
  x.gAutoRun = true;
  x.gNoExcel = true;
  const std::string path = x.dir.file("out.csv");
  test::writeFileBytes(path, "old");
  x.gExportFileName = path;

  EXPECT_EQ(x.run(), ExportResult::Written);
  EXPECT_EQ(test::readFileBytes(path), "Ref\r\n1\r\n");
  EXPECT_TRUE(x.dialogs.boxes().empty());
  EXPECT_TRUE(x.dialogs.fileRequests().empty());
  EXPECT_FALSE(x.stamp().empty());

  ExportFixture unnamed;
  test::fillGrid(unnamed.fg, {{"Ref"}, {"1"}});
  unnamed.gAutoRun = true;
  unnamed.exportType = "Deposit ABA";
  EXPECT_EQ(unnamed.run(), ExportResult::NotWritten);
  EXPECT_EQ(unnamed.settingsSaved, 1);
  EXPECT_TRUE(unnamed.shell.calls.empty());
  EXPECT_EQ(unnamed.stamp(), "");
}

TEST(ExportPasses, AFailedWriteKeepsTheOldFileAndStoresNoTime) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  ExportFixture x;
  test::fillGrid(x.fg, {{"Ref"}, {"1"}});
  const fs::path folder = x.dir.path() / "locked";
  fs::create_directories(folder);
  const std::string path = (folder / "out.csv").string();
  test::writeFileBytes(path, "old");
  // Leaves the folder readable but not writable, so replacing the file inside it fails.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  x.dialogs.chooseFileNext(path);
  x.dialogs.answerNext(MsgAnswer::OK);

  const ExportResult result = x.run();
  // Write permission comes back right after the run, before any check, so the folder does not stay
  // locked whatever the checks find.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(result, ExportResult::Failed);
  EXPECT_EQ(test::readFileBytes(path), "old");
  EXPECT_EQ(x.dialogs.lastBox().title, "Error in frmMain: Sub cmdExportTxns_Click");
  EXPECT_EQ(x.stamp(), "");
  EXPECT_TRUE(x.shell.calls.empty());
}

// A folder that does not exist fails the write with Error #76 in the box, and no time is stored or
// shown.
TEST(ExportPasses, AWriteIntoAFolderThatDoesNotExistIsReported) {
  ExportFixture x;
  test::fillGrid(x.fg, {{"Ref"}, {"1"}});
  const std::string path = x.dir.file("missing/out.csv");
  x.dialogs.chooseFileNext(path);

  EXPECT_EQ(x.run(), ExportResult::Failed);
  EXPECT_EQ(x.dialogs.lastBox().title, "Error in frmMain: Sub cmdExportTxns_Click");
  EXPECT_NE(x.dialogs.lastBox().text.find("(Error #76)"), std::string::npos) << x.dialogs.lastBox().text;
  EXPECT_EQ(x.stamp(), "");
  EXPECT_EQ(x.lblLastDate.caption(), "");
  EXPECT_EQ(x.sta.simpleText(), "Idle");
}

// The target names the field map through "sub/..", so the paths are compared after resolving, not
// as strings.
TEST(ExportPasses, AFileTheRunReadsIsNeverTheTarget) {
  // In the window and unattended, in every writer: the box names both
  // files, and nothing is written, asked or stored.
  struct Case {
    const char* what;
    ExportFormat format;
    const char* exportType;
    bool autoRun;
  };
  const Case cases[] = {
      {"CSV in the window", ExportFormat::CSV, "Invoice", false},
      {"CSV unattended", ExportFormat::CSV, "Invoice", true},
      {"a workbook unattended", ExportFormat::Excel, "Invoice", true},
      {"the ABA list in the window", ExportFormat::Tab, "Deposit ABA", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExportFixture x;
    test::fillGrid(x.fg, {{"Ref"}, {"1"}});
    x.format(c.format);
    x.exportType = c.exportType;
    x.gAutoRun = c.autoRun;
    x.gNoExcel = true;
    const std::string company = x.dir.file("company.qbxml");
    const std::string map = x.dir.file("Invoice map.dat");
    test::writeFileBytes(company, "<company/>");
    test::writeFileBytes(map, "map");
    // Each input has a label, which the refusal box repeats next to that input's path.
    x.inputs = {{"the company being read", company}, {"the field map", map}};
    // The map by another spelling of its path.
    fs::create_directories(x.dir.path() / "sub");
    const std::string target = x.dir.file("sub/../Invoice map.dat");
    if (c.autoRun) {
      x.gExportFileName = target;
    } else {
      x.dialogs.chooseFileNext(target);
    }

    EXPECT_EQ(x.run(), ExportResult::Failed);
    EXPECT_EQ(test::readFileBytes(map), "map");
    EXPECT_EQ(test::readFileBytes(company), "<company/>");
    ASSERT_EQ(x.dialogs.boxes().size(), 1u) << "no question before the refusal";
    EXPECT_EQ(x.dialogs.lastBox().title, "Error in frmMain: Sub cmdExportTxns_Click");
    // The box shows the target as it was given and the matching input by label and path; its line
    // number is 0 and its error number 75.
    EXPECT_EQ(x.dialogs.lastBox().text, "Line: 0 Path/File access error: " + target +
                                            " (the same file as the field map, " + map +
                                            "; nothing was written)\r\r(Error #75)");
    EXPECT_EQ(x.stamp(), "");
    EXPECT_TRUE(x.shell.calls.empty());
    EXPECT_EQ(x.sta.simpleText(), "Idle");
    // Only company.qbxml, the map and the "sub" folder remain: no file was created.
    EXPECT_EQ(std::distance(fs::directory_iterator(x.dir.path()), fs::directory_iterator()), 3);

    // Any other file is written as ever.
    const std::string other = x.dir.file("out.txt");
    if (c.autoRun) {
      x.gExportFileName = other;
    } else {
      x.dialogs.chooseFileNext(other);
    }
    // The refusal leaves no state behind: the next run on the same fixture writes normally.
    EXPECT_EQ(x.run(), ExportResult::Written);
    EXPECT_TRUE(fs::exists(other));
  }
}

// ---- after the file: opening it and the export time -----------------------

struct OpenCase {
  const char* name;
  ExportFormat format;
  bool noExcel;
  bool openExcelTicked;
  bool anApplicationOpensIt;
  std::vector<FakeShell::Action> calls;
  bool stamped;
  bool headless = false;
  const char* exportType = "Invoice";
  bool anEditorStarts = true;
};

// A file that nothing opens is still written but its time is not stored, so the next "Since Last
// Export" retrieval finds the same records again; without a display nothing is opened and the time
// is stored. An ABA list goes to the text editor whatever the format and the Open Excel box say.
TEST(ExportAfterWriting, OpensTheFileAsAskedAndStoresTheTimeUnlessNothingCouldOpenIt) {
  using A = FakeShell::Action;
  // Fields in order: name, format, NOEXCEL, Open Excel ticked, an application opens the file, the
  // shell calls expected, time stored, then headless, export type and the editor starting, which
  // default to false, "Invoice" and true.
  const OpenCase cases[] = {
      {"CSV opened", ExportFormat::CSV, false, true, true, {A::OpenFile}, true},
      {"workbook opened", ExportFormat::Excel, false, true, true, {A::OpenFile}, true},
      {"option unticked", ExportFormat::CSV, false, false, true, {}, true},
      {"NOEXCEL", ExportFormat::Tab, true, true, true, {}, true},
      {"nothing opens it", ExportFormat::Excel, false, true, false, {A::OpenFile, A::OpenInTextEditor}, false},
      // Without a display nothing is opened: nobody could close it.
      {"no display", ExportFormat::CSV, false, true, true, {}, true, true},
      {"no display, no application", ExportFormat::Excel, false, true, false, {}, true, true},
      {"ABA list", ExportFormat::CSV, false, true, true, {A::OpenInTextEditor}, true, false, "Deposit ABA"},
      {"ABA list without a display", ExportFormat::CSV, false, true, true, {}, true, true, "Deposit ABA"},
      // A text editor that does not start is told, with where the file is.
      {"nothing opens it, no editor",
       ExportFormat::Excel,
       false,
       true,
       false,
       {A::OpenFile, A::OpenInTextEditor},
       false,
       false,
       "Invoice",
       false},
      {"ABA list, no editor",
       ExportFormat::CSV,
       false,
       true,
       true,
       {A::OpenInTextEditor},
       true,
       false,
       "Deposit ABA",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExportFixture x;
    test::fillGrid(x.fg, {{"Ref"}, {"1"}});
    x.format(c.format);
    x.gNoExcel = c.noExcel;
    x.headless = c.headless;
    x.exportType = c.exportType;
    x.chkOpenExcel.setValue(c.openExcelTicked ? CheckBox::Checked : CheckBox::Unchecked);
    // The fake shell's answers: whether opening the file succeeds and whether the text editor
    // starts.
    x.shell.fileResult = c.anApplicationOpensIt;
    x.shell.textEditorResult = c.anEditorStarts;
    const std::string path = x.dir.file("out.file");
    x.dialogs.chooseFileNext(path);

    EXPECT_EQ(x.run(), ExportResult::Written);
    std::vector<FakeShell::Call> expectedCalls;
    for (A action : c.calls) expectedCalls.push_back({action, path});
    EXPECT_EQ(x.shell.calls, expectedCalls);
    EXPECT_EQ(!x.stamp().empty(), c.stamped);
    // "Since Last Export" is enabled exactly when a time was stored.
    EXPECT_EQ(x.optFilter.enabled(2), c.stamped);
    EXPECT_EQ(x.sta.simpleText(), "Idle");
    std::vector<std::string> boxes;
    if (!c.anApplicationOpensIt && !c.headless)
      boxes.push_back("Line: 11 Excel is not installed on this machine. The file will be opened with Notepad.");
    if (!c.anEditorStarts)
      boxes.push_back("Line: " + std::string(boxes.empty() ? "12" : "11") +
                      " The text editor could not be started. The file was written to:\r\n" + path);
    EXPECT_EQ(x.dialogs.texts(), boxes);
    for (const MessageBoxRequest& box : x.dialogs.boxes()) EXPECT_EQ(box.icon, MsgIcon::Exclamation);
  }
}

// The stored time and the label take the retrieval's time, 1/10/2024 8:00:05 AM, not the clock's
// 1/15/2024. Once retrievedAt is reset the clock's moment is used, 17:45 shown as "5:45:00 PM".
TEST(ExportAfterWriting, TheStoredTimeIsWhenTheRetrievalQueriedNotWhenTheFileWasWritten) {
  ExportFixture x;
  test::fillGrid(x.fg, {{"Ref"}, {"1"}});
  x.exportType = "Sales Receipt";
  x.retrievedAt = DateTime{Date{2024, 1, 10}, 8, 0, 5};
  x.clock.setNow(DateTime{Date{2024, 1, 15}, 17, 45, 0});
  x.dialogs.chooseFileNext(x.dir.file("out.csv"));

  ASSERT_EQ(x.run(), ExportResult::Written);
  EXPECT_EQ(x.settings.get("FilterLastDate", "Sales Receipt"), "1/10/2024 8:00:05 AM");
  EXPECT_EQ(x.lblLastDate.caption(), "1/10/2024 8:00:05 AM");
  EXPECT_TRUE(x.optFilter.enabled(2));

  // Without a retrieval time the export's own moment is stored.
  x.retrievedAt.reset();
  x.dialogs.chooseFileNext(x.dir.file("again.csv"));
  ASSERT_EQ(x.run(), ExportResult::Written);
  EXPECT_EQ(x.lblLastDate.caption(), "1/15/2024 5:45:00 PM");
}

// Only index 0 names CSV; Tab, Excel and Pipe all get the TAB wording, and a click shows no box.
TEST(OptExportClick, TheToolTipNamesCSVOnlyForTheFirstOption) {
  test::FakeDialogs dialogs;
  Button cmdExportTxns("&Export to File");
  cmdExportTxns.setToolTipText(kExportToolTipAtLoad);
  const std::pair<int, const char*> cases[] = {
      {0, "Exports records to a CSV delimited flat text file"},
      {1, "Exports records to a TAB delimited flat text file"},
      {2, "Exports records to a TAB delimited flat text file"},
      {3, "Exports records to a TAB delimited flat text file"},
  };
  for (const auto& [index, tip] : cases) {
    optExport_Click(cmdExportTxns, dialogs, index);
    EXPECT_EQ(cmdExportTxns.toolTipText(), tip) << index;
  }
  EXPECT_TRUE(dialogs.boxes().empty());
}

}  // namespace
}  // namespace vxe
