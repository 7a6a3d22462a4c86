#pragma once
// The result grid: rows of text cells under a caption row, with the members
// the retrievals, the grid tools, the field map and the export call.
//
// Row 0 holds the column captions; data rows follow. Rows are stored
// compactly (one heap block per row, see RowCells.h), so a grid of millions
// of rows stays small, and whole-grid operations (removing many rows,
// sorting, moving a column) work in one pass.
//
// A row or column that does not exist raises RuntimeError: 381 "Invalid Row
// value" for a row, 30010 "Invalid Column value" for a column. That includes
// the -1 that ColIndex gives for a key no column has.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/RowArena.h"
#include "platform/grid/RowCells.h"
#include "platform/grid/WidthTally.h"

namespace vxe {

class GridListener;

// Data type codes of a column (the variant-type numbers the field-type file
// uses). Only Double and Currency columns are written to a workbook as numbers.
namespace coltype {
inline constexpr int Default = 0;  // never set: treated as text
inline constexpr int Double = 5;
inline constexpr int Currency = 6;
inline constexpr int Text = 8;
}  // namespace coltype

// Sort settings.
namespace sortset {
inline constexpr int GenericAscending = 1;   // numbers first, by value; then texts, case ignored
inline constexpr int GenericDescending = 2;  // the reverse (a caption click the second time)
inline constexpr int NumericAscending = 3;   // by value; cells that are no number last
inline constexpr int StringAscending = 10;   // by bytes, case counts
}  // namespace sortset

// Cell properties set over a range with setCell.
namespace cellprop {
inline constexpr int BackColor = 6;  // value: colour as 0x00BBGGRR
inline constexpr int FontBold = 13;  // value: non-zero for bold
}  // namespace cellprop

// SaveGrid kinds.
namespace savekind {
inline constexpr int CommaText = 3;
inline constexpr int TabText = 4;
inline constexpr int ClipText = 5;  // separators from ClipSeparators
inline constexpr int Workbook = 6;  // .xlsx
}  // namespace savekind

class Grid {
 public:
  Grid();
  ~Grid();
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;

  // --- shape -------------------------------------------------------------
  int Rows() const noexcept { return static_cast<int>(rows_.size()); }
  // A larger count appends empty rows, a smaller one drops rows from the end.
  void setRows(int count);
  int Cols() const noexcept { return static_cast<int>(columns_.size()); }
  // A larger count appends empty columns at the right, a smaller one drops
  // the columns at the right with their cells.
  void setCols(int count);
  // Empties every cell and resets every column's key, type, width and list,
  // the formatting and the selection; Rows and Cols stay.
  void Clear();

  // --- cells -------------------------------------------------------------
  std::string TextMatrix(int row, int col) const { return std::string(cellView(row, col)); }
  void setTextMatrix(int row, int col, std::string_view text);
  // The cell's text without a copy; valid until the grid next changes.
  std::string_view cellView(int row, int col) const;
  // Sets every cell of the row at once, as setTextMatrix on each would
  // (cells beyond the last column dropped, missing ones empty): a row is
  // stored whole, so writing it cell by cell would store it again for each.
  // The texts may be views of the row's own cells.
  void setRowCells(int row, std::span<const std::string_view> cells);

  // Appends a row whose cells are the text split at each TAB. Pieces beyond
  // the last column are dropped; missing cells stay empty.
  void AddItem(std::string_view tabSeparatedCells);
  // Appends a row of the given cells, one per column, whatever they contain
  // (a TAB, CR or LF inside a value stays in its cell). Cells beyond the last
  // column are dropped; missing cells stay empty.
  void AddItem(std::span<const std::string_view> cells);
  void AddItem(std::span<const std::string> cells);
  void AddItem(std::initializer_list<std::string_view> cells) {
    AddItem(std::span<const std::string_view>(cells.begin(), cells.size()));
  }
  // Appends rows built away from the grid (on another thread, say), as
  // AddItem would: `blocks` (`bytes` long) holds their blocks back to back
  // (see RowCells::writeBlock), `starts` where each row's block starts
  // (kNoBlock for a row of empty cells). The grid takes the memory over:
  // no cell is copied.
  static constexpr std::size_t kNoBlock = static_cast<std::size_t>(-1);
  void appendRowBlocks(RowArena::Slab blocks, std::size_t bytes, std::span<const std::size_t> starts);
  // Appends rows whose blocks (nullptr for a row of empty cells) lie in an
  // arena the grid does not hold yet: rows built batch after batch on one
  // thread share one (see PendingRows::writeInto). Its holder hands it over
  // with adoptRowMemory once no more of its rows are appended, and before
  // the grid is cleared or goes.
  void appendRowBlocks(std::span<char* const> blocks);
  void adoptRowMemory(RowArena&& arena) { arena_.adopt(std::move(arena)); }

  // Removes one row; the rows below move up.
  void RemoveItem(int row);
  // Removes every data row (1..Rows-1) for which remove(row) is true, in one
  // pass; remove sees the grid as it was before any row went. Returns the
  // number removed.
  int removeRows(const std::function<bool(int row)>& remove);
  // Removes the listed rows (any order, repeats allowed) in one pass. Every
  // index is checked before anything is removed.
  int removeRows(std::span<const int> rows);

  // A row as rewriteRows builds it: its cells (cells beyond the last column
  // dropped, missing ones empty) view the grid's cells as they were, or
  // `texts`, whose strings keep their place from row to row on one thread:
  // size it once, then assign to its strings.
  struct RewrittenRow {
    std::vector<std::string_view> cells;
    std::vector<std::string> texts;
  };
  using RowRewrite = std::function<void(int row, RewrittenRow& out)>;
  // Rebuilds the data rows in one pass, on several threads: the rows listed
  // in keep (ascending, no repeats, data rows only: 5 otherwise) stay, in
  // order, each holding the cells rewrite(row, out) gives it; the others
  // go, as with removeRows. Rewriting and removing rows one at a time
  // stored each row anew and left the old one behind, many times over on a
  // large grid. rewrite sees the grid as it was and runs on several threads
  // at once, so it must only read. Formats and the selection follow their
  // rows.
  void rewriteRows(std::span<const int> keep, const RowRewrite& rewrite);

  // --- columns -----------------------------------------------------------
  std::string ColKey(int col) const;
  void setColKey(int col, std::string key);
  // The first column (from the left) whose key equals key exactly; -1 when none.
  int ColIndex(std::string_view key) const;
  int ColDataType(int col) const;
  void setColDataType(int col, int type);
  std::string ColComboList(int col) const;
  void setColComboList(int col, std::string list);
  // Moves column col, with its cells, key, type, width and list, to position
  // p; the columns between shift by one.
  void setColPosition(int col, int position);
  // Removes the listed columns (indexes of the grid as it is, any order,
  // none twice: 5) with their cells, key, type, width, list and cell
  // formats, in one pass over the rows, as moving each to the end and
  // cutting it off would; the columns to their right move left.
  void removeColumns(std::span<const int> cols);
  // Rebuilds the columns in one pass over the rows: column i becomes the
  // present column from[i], with its cells, key, type, width, list and cell
  // formats; columns not listed are dropped with their cells. When fill has
  // a text for column i (fill may be shorter than from, or empty), every
  // data row (1 on) gets that text in it. Every index is checked first:
  // a column that does not exist raises 30010, one listed twice 5.
  void arrangeColumns(std::span<const int> from, std::span<const std::optional<std::string>> fill = {});

  // Fits the widths of columns first..last to their contents (captions
  // included): the width of a column is the number of characters of its
  // longest line. With equal every column gets the largest of them; extra
  // characters are added to each. The grid counts its cells' widths as they
  // change, so fitting takes no pass over the rows, however many.
  void AutoSize(int first, int last, bool equal = false, int extra = 0);
  // The fitted width in characters; -1 while the column was never fitted.
  int colWidth(int col) const;

  // --- current cell, sort ------------------------------------------------
  int Row() const noexcept { return row_; }
  void setRow(int row);
  int Col() const noexcept { return col_; }
  void setCol(int col);
  std::string Text() const { return TextMatrix(row_, col_); }
  void setText(std::string_view text) { setTextMatrix(row_, col_, text); }
  // Sorts the data rows on the current column; equal cells keep their order.
  // Raises 380 "Invalid property value" for a setting not in sortset.
  void Sort(int setting);

  // --- formatting --------------------------------------------------------
  // Sets a property (cellprop) over the cells r1..r2 x c1..c2 (either corner first).
  void setCell(int setting, int row1, int col1, int row2, int col2, std::uint32_t value);
  bool cellBold(int row, int col) const;
  std::optional<std::uint32_t> cellBackColor(int row, int col) const;

  // --- selection (the view keeps it in step with the user's clicks) ------
  int SelectedRows() const noexcept { return static_cast<int>(selected_.size()); }
  // The row index of the i-th selected row (ascending), i from 0.
  int SelectedRow(int i) const;
  // Replaces the selection (any order, repeats allowed; each row must exist).
  void setSelectedRows(std::span<const int> rows);
  void setRowSelected(int row, bool selected);
  bool isRowSelected(int row) const;

  // --- drawing -----------------------------------------------------------
  bool Redraw() const noexcept { return redraw_; }
  void setRedraw(bool on);
  void Refresh();
  // The view shows the first data row and the first column, its scroll bars
  // at their start: a grid laid out or filled anew is read from its top left.
  void showFirstCell();

  // --- saving ------------------------------------------------------------
  // Column separator followed by row separator, for kind 5 (default TAB, CR).
  const std::string& ClipSeparators() const noexcept { return clipSeparators_; }
  void setClipSeparators(std::string separators) { clipSeparators_ = std::move(separators); }

  // Writes the grid to file. Kinds 3 to 5 (text): options holding "f" (as
  // in "fv") write the caption row and the data rows, otherwise ("v") the
  // data rows alone. Kind 6 (workbook): options 3 write both, none (or 0)
  // the data rows alone. The file is replaced only when it was written whole.
  void SaveGrid(const std::string& file, int kind);
  void SaveGrid(const std::string& file, int kind, std::string_view options);
  void SaveGrid(const std::string& file, int kind, int options);
  // The decimal separator of the numbers in the cells (the regional
  // settings'), by which a workbook save reads a cell as a number.
  char DecimalSeparator() const noexcept { return decimalSeparator_; }
  void setDecimalSeparator(char separator) noexcept { decimalSeparator_ = separator; }

  // --- views -------------------------------------------------------------
  // One listener at a time (nullptr to detach); the grid does not own it.
  void setListener(GridListener* listener) noexcept { listener_ = listener; }
  GridListener* listener() const noexcept { return listener_; }

  // --- progress ----------------------------------------------------------
  // The passes over every row that take seconds on a large grid (arranging
  // the columns, saving) tell this handler now and then how
  // many rows they have done out of how many, the last row always included,
  // so the window can show how far they are and keep itself painted. One
  // handler at a time; an empty one hears nothing.
  using ProgressHandler = std::function<void(std::size_t done, std::size_t total)>;
  void setProgressHandler(ProgressHandler handler) { progress_ = std::move(handler); }
  const ProgressHandler& progressHandler() const noexcept { return progress_; }

  // Bytes the rows' cells take up, dead blocks not yet reclaimed included.
  std::size_t storageBytes() const noexcept { return arena_.liveBytes() + arena_.deadBytes(); }

 private:
  struct CellFormat {
    int col = 0;
    bool bold = false;
    bool hasBackColor = false;
    std::uint32_t backColor = 0;
  };
  // Formatting is rare, so a row carries it only when it has some; it moves
  // with the row when rows are sorted or removed.
  struct RowData {
    RowCells cells;
    std::unique_ptr<std::vector<CellFormat>> format;
  };
  struct ColumnData {
    std::string key;
    int dataType = coltype::Default;
    int width = -1;
    std::string comboList;
  };

  void checkRow(int row) const;
  void checkCol(int col) const;
  void appendRow(RowCells cells);
  // Appends `count` rows, row i's block at blockOf(i) (nullptr: empty cells).
  template <class BlockOf>
  void appendRows(std::size_t count, BlockOf blockOf);
  // Keeps the rows whose flag in keep is set (one per row), in one pass.
  int compactRows(const std::vector<bool>& keep);
  void keepCurrentCellInside();
  const CellFormat* formatOf(int row, int col) const;
  // Counts the widths of the rows from untallied_ on.
  void tallyPending();
  // Copies the live rows into fresh memory once dead blocks outweigh them.
  void compactIfWasteful();

  void saveText(const std::string& file, int kind, bool captions) const;
  // Tells the progress handler that `done` of `total` rows are through,
  // every few thousand rows and at the last.
  void reportProgress(std::size_t done, std::size_t total) const;
  void saveWorkbook(const std::string& file, bool captions) const;

  RowArena arena_{true};  // holds the cells of every row; rows arrive by the million
  std::vector<RowData> rows_;
  std::vector<ColumnData> columns_;
  // The widths of every cell of rows_ before untallied_, column by column.
  // Rows appended since are counted when anything else first touches the
  // grid (AutoSize, an edit, a removal, a sort), so that filling the grid
  // row by row costs no counting and the count runs on every core.
  WidthTally widths_;
  std::size_t untallied_ = 0;
  std::vector<int> selected_;  // ascending, no repeats
  int row_ = 0;
  int col_ = 0;
  bool redraw_ = true;
  std::string clipSeparators_ = "\t\r";
  char decimalSeparator_ = '.';
  GridListener* listener_ = nullptr;
  ProgressHandler progress_;
};

}  // namespace vxe
