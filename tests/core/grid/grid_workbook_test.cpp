// The .xlsx workbook SaveGrid writes, read back by an independent reader
// (openpyxl), and a workbook write that fails.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <thread>

#include "platform/RuntimeError.h"
#include "platform/workbook/GridWorkbook.h"
#include "support/GridTables.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;

// Prints the sheet count, then one line per written cell: row,col,type,value
// (type "n" number, "s" text, "f" formula), then the fitted column widths,
// then the extent the sheet states. A text reads as a spreadsheet shows it:
// openpyxl leaves the workbook's _xHHHH_ escapes of inline strings as stored.
// The sheet is parsed strictly too (a reader may forgive what a spreadsheet
// program calls damage).
constexpr const char* kDumpScript = R"py(
import re, sys, zipfile, openpyxl
import xml.etree.ElementTree as ElementTree
from openpyxl.utils.escape import unescape
sys.stdout.reconfigure(encoding="utf-8")
wb = openpyxl.load_workbook(sys.argv[1])
print("sheets", len(wb.worksheets))
ws = wb.worksheets[0]
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            value = unescape(c.value) if c.data_type == "s" else c.value
            print(f"{c.row},{c.column},{c.data_type},{value!r}")
for key, dim in sorted(ws.column_dimensions.items()):
    if dim.width:
        print(f"width {key} {dim.width:.2f}")
with zipfile.ZipFile(sys.argv[1]) as z:
    ElementTree.fromstring(z.read("xl/worksheets/sheet1.xml"))
    head = z.open("xl/worksheets/sheet1.xml").read(4096).decode("utf-8")
print("dimension", re.search(r'<dimension ref="([^"]*)"', head).group(1))
)py";

std::string python() { return fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

std::string dumpWorkbook(const test::ScratchDir& dir, const std::string& workbook) {
  const std::string script = dir.file("dump.py");
  const std::string out = dir.file("dump.txt");
  test::writeFileBytes(script, kDumpScript);
  const std::string command = python() + " " + script + " " + workbook + " > " + out + " 2>&1";
  const int status = std::system(command.c_str());
  const std::string text = test::readFileBytes(out);
  EXPECT_EQ(status, 0) << text;
  return text;
}

// Ref is typed text, Amount double, Price currency, Postal text, Memo never
// typed. The caption of the double column looks like a number; its cells
// include texts no number cell shows as they read.
void fillTypedGrid(Grid& grid) {
  test::fillGrid(grid, {{"Ref", "2024", "Price", "Postal", "Memo"},
                        {"42", "12.5", "19.99", "02134", "=SUM(A1:A2)"},
                        {"007", "007", "-3", "90210", " padded "},
                        {"x", "1,000", "0.5", "", "Zoë"},
                        {"", "12345678901234567", "245.00-", "1e5", "_x0041_ lit"},
                        {"", "-0.25", "5E-05", "", "東京\nline two"}});
  const int types[] = {coltype::Text, coltype::Double, coltype::Currency, coltype::Text, coltype::Default};
  for (int c = 0; c < 5; ++c) grid.setColDataType(c, types[c]);
}

// A column's cells are all numbers or all text: a number column with a cell
// that would not read back as written ("007", "1,000", seventeen digits) is
// text throughout.
TEST(GridWorkbook, ANumberColumnIsAllNumbersOrAllText) {
  Grid grid;
  fillTypedGrid(grid);
  test::ScratchDir dir;
  const std::string path = dir.file("out.xlsx");
  grid.SaveGrid(path, savekind::Workbook, 3);

  const std::string dump = dumpWorkbook(dir, path);
  const std::string cells =
      "sheets 1\n"
      "1,1,s,'Ref'\n1,2,s,'2024'\n1,3,s,'Price'\n1,4,s,'Postal'\n1,5,s,'Memo'\n"
      "2,1,s,'42'\n2,2,s,'12.5'\n2,3,n,19.99\n2,4,s,'02134'\n2,5,s,'=SUM(A1:A2)'\n"
      "3,1,s,'007'\n3,2,s,'007'\n3,3,n,-3\n3,4,s,'90210'\n3,5,s,' padded '\n"
      "4,1,s,'x'\n4,2,s,'1,000'\n4,3,n,0.5\n4,5,s,'Zoë'\n"
      "5,2,s,'12345678901234567'\n5,3,n,-245\n5,4,s,'1e5'\n5,5,s,'_x0041_ lit'\n"
      "6,2,s,'-0.25'\n6,3,n,5e-05\n6,5,s,'東京\\nline two'\n";
  ASSERT_EQ(dump.substr(0, cells.size()), cells) << dump;
  // Widths fit the longest text of each column (E: "=SUM(A1:A2)").
  EXPECT_NE(dump.find("width A "), std::string::npos) << dump;
  const std::size_t e = dump.find("width E ");
  ASSERT_NE(e, std::string::npos) << dump;
  const double width = std::stod(dump.substr(e + 8));
  EXPECT_GT(width, 11.0);
  EXPECT_LT(width, 14.0);
}

// A cell holding what XML does not allow still gives a workbook that opens:
// each such character reads back as the one its escape names (a byte that
// is no UTF-8 as the character of its value).
TEST(GridWorkbook, ACellHoldingWhatXmlDoesNotAllowStillOpens) {
  Grid grid;
  test::fillGrid(grid, {{"Memo"},
                        {"a\xEF\xBF\xBE"
                         "b"},
                        {"\xEF\xBF\xBF"},
                        {"x\xED\xA0\x80y"},
                        {"M\xFCller"},
                        {"bell\x07"}});
  test::ScratchDir dir;
  const std::string path = dir.file("out.xlsx");
  grid.SaveGrid(path, savekind::Workbook, 3);
  const std::string dump = dumpWorkbook(dir, path);
  const std::string cells =
      "sheets 1\n1,1,s,'Memo'\n2,1,s,'a\\ufffeb'\n3,1,s,'\\uffff'\n4,1,s,'x\\ud800y'\n5,1,s,'Müller'\n"
      "6,1,s,'bell\\x07'\n";
  EXPECT_EQ(dump.substr(0, cells.size()), cells) << dump;
}

TEST(GridWorkbook, WithoutTheOptionTheDataRowsStartTheSheet) {
  Grid grid;
  test::fillGrid(grid, {{"Amount"}, {"1.5"}, {"2"}});
  grid.setColDataType(0, coltype::Double);
  test::ScratchDir dir;
  const std::string path = dir.file("out.xlsx");
  grid.SaveGrid(path, savekind::Workbook);
  EXPECT_EQ(dumpWorkbook(dir, path), "sheets 1\n1,1,n,1.5\n2,1,n,2\nwidth A 4.71\ndimension A1:A2\n");
}

// Numbers written with the regional settings' decimal comma are numbers.
TEST(GridWorkbook, NumbersReadWithTheGridsDecimalSeparator) {
  Grid grid;
  test::fillGrid(grid, {{"Amount", "Rate"}, {"1,5", "2.5"}, {"245,00-", "3"}});
  grid.setColDataType(0, coltype::Double);
  grid.setColDataType(1, coltype::Double);
  grid.setDecimalSeparator(',');
  test::ScratchDir dir;
  const std::string path = dir.file("out.xlsx");
  grid.SaveGrid(path, savekind::Workbook);
  const std::string dump = dumpWorkbook(dir, path);
  EXPECT_EQ(dump.substr(0, dump.find("width")), "sheets 1\n1,1,n,1.5\n1,2,s,'2.5'\n2,1,n,-245\n2,2,s,'3'\n");
}

TEST(GridWorkbook, ASheetInManyPiecesWithTheWideZipReadsBackAsTheSingleOne) {
  Grid grid;
  test::fillGrid(grid, {{"Ref", "Amount", "Memo", "Price"}});
  for (int r = 1; r <= 3000; ++r)
    grid.AddItem(std::vector<std::string>{"INV" + std::to_string(r),
                                          std::to_string(r % 977) + "." + std::to_string(r % 10),
                                          r % 4 == 0 ? "" : "memo & <" + std::to_string(r) + ">\nline two",
                                          r % 9 == 0 ? "" : std::to_string(-r) + ".25"});
  grid.setColDataType(1, coltype::Double);
  grid.setColDataType(3, coltype::Currency);
  test::ScratchDir dir;
  const std::string single = dir.file("single.xlsx");
  const std::string pieces = dir.file("pieces.xlsx");
  std::vector<std::size_t> done;
  std::size_t totals = 0;
  const std::thread::id caller = std::this_thread::get_id();
  writeWorkbook(grid, single, true, {});
  writeWorkbook(
      grid, pieces, true,
      [&](std::size_t d, std::size_t total) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        done.push_back(d);
        totals = total;
      },
      WorkbookPacking{0, 2000});
  const std::string expected = dumpWorkbook(dir, single);
  EXPECT_EQ(dumpWorkbook(dir, pieces), expected);
  EXPECT_NE(expected.find("\n3001,4,n,-3000.25\n"), std::string::npos);
  EXPECT_NE(expected.find("\ndimension A1:D3001\n"), std::string::npos);
  // Every row is told, in order, whatever piece it was in.
  ASSERT_EQ(done.size(), 3001u);
  for (std::size_t i = 0; i < done.size(); ++i) ASSERT_EQ(done[i], i + 1);
  EXPECT_EQ(totals, 3001u);
}

TEST(GridWorkbook, EmptyRowsAndColumnsAreLeftOutAndTheExtentCoversTheRest) {
  struct Case {
    const char* what;
    test::Table table;
    bool captions;
    const char* dump;
  };
  const Case cases[] = {
      {"no rows at all", {{"A", "B"}}, false, "sheets 1\ndimension A1\n"},
      {"captions alone",
       {{"A", "B"}},
       true,
       "sheets 1\n1,1,s,'A'\n1,2,s,'B'\nwidth A 2.71\nwidth B 2.71\ndimension A1:B1\n"},
      {"gaps inside",
       {{"", "Ref", "", "Memo"}, {"", "", "", ""}, {"", "x", "", ""}, {"", "", "", ""}, {"", "", "", "last"}},
       true,
       "sheets 1\n1,2,s,'Ref'\n1,4,s,'Memo'\n3,2,s,'x'\n5,4,s,'last'\nwidth B 4.71\nwidth D 5.71\n"
       "dimension B1:D5\n"},
      {"one cell", {{"Memo"}, {""}, {"only"}}, false, "sheets 1\n2,1,s,'only'\nwidth A 5.71\ndimension A2\n"},
  };
  for (const Case& c : cases) {
    Grid grid;
    test::fillGrid(grid, c.table);
    test::ScratchDir dir;
    const std::string path = dir.file("out.xlsx");
    writeWorkbook(grid, path, c.captions, {});
    EXPECT_EQ(dumpWorkbook(dir, path), c.dump) << c.what;
  }
}

TEST(GridWorkbook, AFailedWorkbookLeavesTheOldFileAndNoTemporaryFile) {
  struct Case {
    const char* what;
    std::function<void(Grid&)> prepare;
  };
  const Case cases[] = {
      {"a cell longer than a worksheet cell takes",
       [](Grid& grid) { grid.setTextMatrix(2, 0, std::string(40000, 'm')); }},
      {"more rows than a worksheet holds", [](Grid& grid) { grid.setRows(1048578); }},
  };
  for (const Case& c : cases) {
    Grid grid;
    test::fillGrid(grid, {{"Memo"}, {"a"}, {"b"}, {"c"}});
    c.prepare(grid);
    test::ScratchDir dir;
    const std::string path = dir.file("out.xlsx");
    test::writeFileBytes(path, "old workbook");
    try {
      grid.SaveGrid(path, savekind::Workbook, 3);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_NE(e.description().find(path), std::string::npos) << c.what << ": " << e.description();
    }
    EXPECT_EQ(test::readFileBytes(path), "old workbook") << c.what;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"out.xlsx"})) << c.what;
  }
}

// A text cell holds at most 32,767 UTF-16 units, as a spreadsheet counts
// them: a character beyond U+FFFF takes two, and whatever the sheet writes
// escaped reads back as one character. A cell over the limit refuses the
// workbook, naming its row and column; every text within it is written, and
// an independent reader finds the length it was measured at.
TEST(GridWorkbook, ACellIsMeasuredInTheUtf16UnitsASpreadsheetCounts) {
  const auto times = [](const std::string& unit, std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += unit;
    return text;
  };
  const std::string emoji = "\xF0\x9F\x98\x80";
  struct Case {
    const char* what;
    std::string text;
    std::size_t units;  // as the spreadsheet counts them
  };
  const Case cases[] = {
      {"ASCII at the limit", times("m", 32767), 32767},
      {"ASCII past it", times("m", 32768), 32768},
      {"two-byte characters at the limit", times("\xC3\xA9", 32767), 32767},
      {"two-byte characters past it", times("\xC3\xA9", 32768), 32768},
      {"emoji within it", times(emoji, 16383), 32766},
      {"emoji past it", times(emoji, 16384), 32768},
      {"ASCII and an emoji at the limit", times("m", 32765) + emoji, 32767},
      {"ASCII and an emoji past it", times("m", 32766) + emoji, 32768},
      {"bytes that are no UTF-8 at the limit", times("\x80", 32767), 32767},
      {"bytes that are no UTF-8 past it", times("\x80", 32768), 32768},
      {"surrogates written alone at the limit", times("\xED\xA0\xBD\xED\xB8\x80", 16383) + "m", 32767},
      {"surrogates written alone past it", times("\xED\xA0\xBD\xED\xB8\x80", 16384), 32768},
  };
  test::ScratchDir dir;
  Grid fitting;
  fitting.setCols(1);
  fitting.setRows(1);
  std::string lengths;
  for (const Case& c : cases) {
    const bool fits = c.units <= 32767;
    Grid grid;
    test::fillGrid(grid, {{"Memo"}, {"a"}, {c.text}});
    const std::string path = dir.file("one.xlsx");
    try {
      writeWorkbook(grid, path, true, {});
      EXPECT_TRUE(fits) << c.what << ": written, though past the limit";
    } catch (const RuntimeError& e) {
      EXPECT_FALSE(fits) << c.what << ": " << e.description();
      EXPECT_TRUE(e.description().starts_with("Row 2, column 0 holds more than the 32767 characters"))
          << c.what << ": " << e.description();
    }
    if (!fits) continue;
    fitting.AddItem(c.text);
    lengths += std::to_string(c.units) + "\n";
  }

  const std::string path = dir.file("fitting.xlsx");
  writeWorkbook(fitting, path, false, {});
  const std::string script = dir.file("lengths.py");
  test::writeFileBytes(script,
                       "import sys, openpyxl\n"
                       "from openpyxl.utils.escape import unescape\n"
                       "for row in openpyxl.load_workbook(sys.argv[1]).worksheets[0].iter_rows():\n"
                       "    text = unescape(row[0].value)\n"
                       "    print(len(text.encode('utf-16-le', 'surrogatepass')) // 2)\n");
  const std::string out = dir.file("lengths.txt");
  ASSERT_EQ(std::system((python() + " " + script + " " + path + " > " + out + " 2>&1").c_str()), 0)
      << test::readFileBytes(out);
  EXPECT_EQ(test::readFileBytes(out), lengths);
}

TEST(GridWorkbook, OptionsOtherThanTheCaptionRowAreRefused) {
  Grid grid;
  test::fillGrid(grid, {{"A"}, {"1"}});
  test::ScratchDir dir;
  const std::string path = dir.file("out.xlsx");
  struct Case {
    std::function<void()> call;
    int number;
  };
  const Case cases[] = {
      {[&] { grid.SaveGrid(path, savekind::Workbook, 7); }, err::InvalidPropertyValue},
      {[&] { grid.SaveGrid(path, savekind::Workbook, "fv"); }, err::TypeMismatch},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), c.number);
    }
  }
  EXPECT_FALSE(fs::exists(path));
  grid.SaveGrid(path, savekind::Workbook, "3");  // the number as text
  EXPECT_EQ(dumpWorkbook(dir, path).substr(0, 21), "sheets 1\n1,1,s,'A'\n2,");
}

}  // namespace
}  // namespace vxe
