#pragma once
// The worksheet XML of a workbook: its opening (extent and column widths),
// its rows of cells and its close, appended to a buffer.
//
// Text cells are inline strings, so a sheet is written front to back with
// nothing kept from one row to the next, and pieces of it can be written on
// several threads at once. Characters XML cannot hold (control characters
// other than TAB and LF, CR, which a reader would turn into LF, U+FFFE,
// U+FFFF, surrogates and bytes that are no UTF-8) are written in the
// workbook's escape form _xHHHH_, so that the sheet is XML whatever a cell
// holds, and so is the underscore that starts a text looking like that form
// ("_x0041_" is written "_x005F_x0041_"), so that every text reads back as
// written; a text that starts or ends with white space keeps it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vxe {

// The widest sheet a workbook holds.
inline constexpr std::uint32_t kSheetMaxRows = 1'048'576;
inline constexpr int kSheetMaxCols = 16'384;
// The longest text a workbook cell holds, in the UTF-16 units a spreadsheet
// counts (see sheetTextLength).
inline constexpr std::size_t kSheetMaxCellLength = 32'767;

// The cells a sheet's XML covers, zero-based and inclusive; empty when no
// cell was written.
struct SheetExtent {
  std::uint32_t firstRow = 0, lastRow = 0;
  int firstCol = 0, lastCol = 0;
  bool empty = true;
};

// The length of a text cell as a spreadsheet counts it: the UTF-16 units of
// the text it reads back from the sheet. A character beyond U+FFFF counts
// two, and everything the sheet writes in the escape form counts one (a
// surrogate written alone and a byte that is no UTF-8 read back as one
// character each). Never more than the text's bytes.
std::size_t sheetTextLength(std::string_view text);

// The column's letters: 0 "A", 25 "Z", 26 "AA", 16383 "XFD".
std::string columnName(int col);

// A column's width in characters as the sheet stores it: the characters plus
// the padding a cell has on screen.
double storedColumnWidth(int characters);

// The XML declaration, the sheet's extent, its view and the columns' widths
// (widths[c] characters, none where 0), up to the opening of the cell data.
void appendSheetOpening(std::string& out, const SheetExtent& extent, const std::vector<int>& widths);

// The close of the cell data and of the sheet.
void appendSheetClose(std::string& out);

// One row of cells, written in column order by a SheetRow and closed when it
// goes out of scope. A row without cells writes nothing.
class SheetRow {
 public:
  // `names` holds the column names (columnName of each column).
  SheetRow(std::string& out, std::uint32_t row, const std::vector<std::string>& names);
  ~SheetRow();
  SheetRow(const SheetRow&) = delete;
  SheetRow& operator=(const SheetRow&) = delete;

  void number(int col, double value);
  void text(int col, std::string_view text);

 private:
  void openCell(int col);

  std::string& out_;
  const std::vector<std::string>& names_;
  char rowNumber_[12];  // the row's number as the sheet counts, from 1
  std::size_t rowNumberSize_ = 0;
  bool open_ = false;
};

}  // namespace vxe
