// The worksheet XML the workbook writer emits: how a cell's text and number
// are written, cell and column names, widths and the sheet's stated extent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/workbook/SheetXml.h"

namespace vxe {
namespace {

// Builds the names of columns 0 to 59 once, in a function-local static filled by a lambda on the
// first call. Every SheetRow in these tests shares that list by reference, and the columns written
// below (0, 2 and 27) all fall inside it.
const std::vector<std::string>& names() {
  static const std::vector<std::string> made = [] {
    std::vector<std::string> n;
    // Index 0 gives "A", 26 gives "AA" and 59 gives "BH", so the list runs from A to BH in column
    // order.
    for (int c = 0; c < 60; ++c) n.push_back(columnName(c));
    return n;
  }();
  return made;
}

// Each case writes one text cell at A1 and compares the whole row. A change to the escaping, the
// xml:space rule or the cell wrapper fails with the case's description attached.
TEST(SheetXml, TextCellsAreInlineStringsThatEveryReaderTakesAsWritten) {
  struct Case {
    const char* what;
    std::string text;
    std::string inner;  // between <is> and </is>
  };
  const Case cases[] = {
      {"plain", "Invoice 42", "<t>Invoice 42</t>"},
      {"markup characters", "a&b<c>d\"e'f", "<t>a&amp;b&lt;c&gt;d\"e'f</t>"},
      {"a formula stays text", "=SUM(A1:A2)", "<t>=SUM(A1:A2)</t>"},
      {"control characters", std::string("x\x01y\x1fz\x7f", 6) + std::string(1, '\0'),
       "<t>x_x0001_y_x001F_z\x7f_x0000_</t>"},
      {"CR would read back as LF", "a\rb", "<t>a_x000D_b</t>"},
      {"TAB and LF inside", "a\tb\nc", "<t>a\tb\nc</t>"},
      {"leading blank kept", " padded", "<t xml:space=\"preserve\"> padded</t>"},
      {"trailing LF kept", "tail\n", "<t xml:space=\"preserve\">tail\n</t>"},
      {"leading TAB kept", "\tx", "<t xml:space=\"preserve\">\tx</t>"},
      {"a trailing CR is escaped, not blank", "end\r", "<t>end_x000D_</t>"},
      {"UTF-8 as it is", "Zoë 東京 \xEF\xBF\xBD \xF0\x9F\x98\x80", "<t>Zoë 東京 \xEF\xBF\xBD \xF0\x9F\x98\x80</t>"},
      // What XML does not allow is escaped like a control character: the
      // sheet stays XML and the workbook opens.
      {"U+FFFE and U+FFFF",
       "a\xEF\xBF\xBE"
       "b\xEF\xBF\xBF",
       "<t>a_xFFFE_b_xFFFF_</t>"},
      {"a surrogate's bytes, alone and as a pair", "\xED\xA0\x80 \xED\xA0\xBD\xED\xB8\x80",
       "<t>_xD800_ _xD83D__xDE00_</t>"},
      {"bytes that are no UTF-8", "M\xFCller \xC0\xAF \xE2\x82", "<t>M_x00FC_ller _x00C0__x00AF_ _x00E2__x0082_</t>"},
      {"a look-alike closed by a character XML does not allow", "_x0041\xEF\xBF\xBF", "<t>_x005F_x0041_xFFFF_</t>"},
      // A text that reads like the workbook's own escape has its underscore
      // escaped, so it does not read back as the character it names.
      {"a look-alike of an escape", "_x0041_ lit", "<t>_x005F_x0041_ lit</t>"},
      {"lower-case digits", "a_x00e9_", "<t>a_x005F_x00e9_</t>"},
      {"the escape of an underscore", "_x005F_", "<t>_x005F_x005F_</t>"},
      {"two look-alikes sharing an underscore", "_x0041_x0042_", "<t>_x005F_x0041_x005F_x0042_</t>"},
      {"a look-alike closed by an escaped character", "_x0041\r", "<t>_x005F_x0041_x000D_</t>"},
      {"no look-alike", "_x41_ _x00G1_ _x0041 x0041_", "<t>_x41_ _x00G1_ _x0041 x0041_</t>"},
  };
  for (const Case& c : cases) {
    std::string out;
    {
      // Row index 0 is written as r="1" and column 0 as "A". The check sits after this block
      // because the expected row ends with </row>.
      SheetRow row(out, 0, names());
      row.text(0, c.text);
    }
    // Every case expects t="inlineStr" with an <is> wrapper, which is why a text starting with "="
    // comes out as plain text.
    EXPECT_EQ(out, "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>" + c.inner + "</is></c></row>") << c.what;
  }
}

TEST(SheetXml, NumbersAreWrittenInTheirShortestExactForm) {
  struct Case {
    double value;
    const char* text;
  };
  // 8.8 and 0.1 are where sixteen significant digits would show noise.
  const Case cases[] = {{12.5, "12.5"},  {8.8, "8.8"},     {0.1, "0.1"},
                        {-3, "-3"},      {-0.25, "-0.25"}, {123456789012345, "123456789012345"},
                        {1e-18, "1e-18"}};
  for (const Case& c : cases) {
    std::string out;
    {
      // Row index 41 is row 42, and column 27 is "AB" because 26 is "AA", so this number cell
      // lands at AB42.
      SheetRow row(out, 41, names());
      row.number(27, c.value);
    }
    // A number cell carries no t attribute and its value goes straight into <v>. The fifteen-digit
    // integer stays whole, and 1e-18 keeps its exponent form.
    EXPECT_EQ(out, std::string("<row r=\"42\"><c r=\"AB42\"><v>") + c.text + "</v></c></row>") << c.value;
  }
}

// A row given no cell leaves the output empty. The largest index, 1048575, is written as row
// 1048576. Cells appear in call order, and the skipped column B writes no cell at all.
TEST(SheetXml, ARowHoldsItsCellsInOrderAndARowWithoutCellsWritesNothing) {
  std::string out;
  { SheetRow empty(out, 3, names()); }
  EXPECT_EQ(out, "");
  {
    SheetRow row(out, 1048575, names());
    row.text(0, "a");
    row.number(2, 1);
  }
  EXPECT_EQ(out,
            "<row r=\"1048576\"><c r=\"A1048576\" t=\"inlineStr\"><is><t>a</t></is></c>"
            "<c r=\"C1048576\"><v>1</v></c></row>");
}

TEST(SheetXml, ColumnNamesAndStoredWidths) {
  const std::pair<int, const char*> columns[] = {{0, "A"},   {25, "Z"},   {26, "AA"},   {51, "AZ"},
                                                 {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}};
  // Column names are letters with no zero digit: 25 is "Z", 26 rolls over to "AA", 701 is "ZZ",
  // the last two-letter name, and 702 starts the three-letter names.
  for (const auto& [col, name] : columns) EXPECT_EQ(columnName(col), name) << col;
  // Characters plus a cell's padding, kept to 1/256 of a character.
  const std::pair<int, double> widths[] = {{2, 2.7109375}, {4, 4.7109375}, {12, 12.7109375}, {80, 80.7109375}};
  // Each stored width is the character count plus 0.7109375, which is 182/256. The results are
  // exact binary fractions, so exact equality holds.
  for (const auto& [characters, stored] : widths) EXPECT_EQ(storedColumnWidth(characters), stored) << characters;
}

// SheetExtent is read as first row, last row, first column, last column, all counted from zero.
// {0, 1000000, 0, 49} becomes A1:AX1000001, and a one-cell extent is written as a single
// reference.
TEST(SheetXml, TheOpeningStatesTheExtentAndOnlyTheFittedColumns) {
  struct Case {
    const char* what;
    SheetExtent extent;
    std::vector<int> widths;
    const char* dimension;
    const char* cols;
  };
  const Case cases[] = {
      {"no cells", SheetExtent{}, {0, 0}, "A1", ""},
      {"one cell",
       SheetExtent{1, 1, 1, 1, false},
       {0, 4},
       "B2",
       "<cols><col min=\"2\" max=\"2\" width=\"4.7109375\" customWidth=\"1\"/></cols>"},
      {"a range",
       SheetExtent{0, 1000000, 0, 49, false},
       {3, 0, 12},
       "A1:AX1000001",
       "<cols><col min=\"1\" max=\"1\" width=\"3.7109375\" customWidth=\"1\"/>"
       "<col min=\"3\" max=\"3\" width=\"12.7109375\" customWidth=\"1\"/></cols>"},
  };
  for (const Case& c : cases) {
    std::string out;
    // A zero width leaves its column out of <cols>, and when every width is zero no <cols> element
    // appears.
    appendSheetOpening(out, c.extent, c.widths);
    EXPECT_EQ(out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet ", 0), 0u) << c.what;
    EXPECT_NE(out.find(std::string("<dimension ref=\"") + c.dimension + "\"/>"), std::string::npos) << c.what << out;
    const std::size_t data = out.find("<sheetData>");
    // The eleven characters of "<sheetData>" must be the last thing written. If the tag is
    // missing, find returns npos, the wrapped sum cannot match the size, and the case stops here.
    ASSERT_EQ(data + 11, out.size()) << c.what;
    const std::size_t cols = out.find("<cols>");
    // When the <cols> block is present it must run right up to <sheetData>. With no block the case
    // expects an empty string.
    EXPECT_EQ(cols == std::string::npos ? "" : out.substr(cols, data - cols), c.cols) << c.what;
  }
  std::string close;
  appendSheetClose(close);
  EXPECT_EQ(close.rfind("</sheetData>", 0), 0u);
  // The close must end with the twelve characters "</worksheet>".
  EXPECT_EQ(close.substr(close.size() - 12), "</worksheet>");
}

}  // namespace
}  // namespace vxe
