// SaveGrid kind 6: the grid as an Office Open XML workbook (.xlsx) of one
// worksheet.
//
// A cell is written as a number only when its column's data type is double
// or currency and its text is a plain number that reads back the same (see
// readPlainNumber): "007" in a double column stays "007". Every other cell,
// and every caption, is written as text, never as a formula, so a memo that
// starts with "=" stays a memo. Empty cells are left out. Column widths are
// fitted to the written texts. The writer keeps only one row in memory
// (libxlsxwriter's constant-memory mode), whatever the size of the grid.

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/grid/AtomicFile.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridNumbers.h"
#include "platform/grid/TextWidth.h"

namespace vxe {

namespace {

// Widest column the writer fits to; a long memo would otherwise push every
// other column out of sight.
constexpr int kMaxColumnWidth = 80;

// Above this much worksheet XML the zip needs its 64-bit extensions.
constexpr std::uint64_t kZip64From = 3'000'000'000ull;

struct WorkbookCloser {
  void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

[[noreturn]] void raiseWorkbookError(const std::string& path, const std::string& what) {
  throw RuntimeError(err::PathFileAccessError, "Cannot write the workbook " + path + ": " + what);
}

bool isNumberType(int type) { return type == coltype::Double || type == coltype::Currency; }

// Closing packs the worksheet into the zip, which takes longer than writing
// its rows. With a tick to give, it runs beside this thread, which ticks
// every tenth of a second until it is done, so a window showing the
// progress stays painted. workbook_close frees the workbook either way.
// The zip writer says only that a write failed; the system's error number,
// taken on the closing thread, tells why.
struct Closed {
  lxw_error error = LXW_NO_ERROR;
  int systemError = 0;
};

Closed closeAndTell(lxw_workbook* workbook) {
  errno = 0;
  const lxw_error error = workbook_close(workbook);
  return Closed{error, errno};
}

Closed closeWorkbook(lxw_workbook* workbook, const std::function<void()>& tick) {
  if (!tick) return closeAndTell(workbook);
  std::future<Closed> closing = std::async(std::launch::async, [workbook] { return closeAndTell(workbook); });
  while (closing.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) tick();
  return closing.get();
}

}  // namespace

void Grid::saveWorkbook(const std::string& file, bool captions) const {
  const std::size_t first = captions ? 0 : 1;
  const std::size_t count = rows_.size() > first ? rows_.size() - first : 0;
  if (count > LXW_ROW_MAX)
    throw RuntimeError(err::InvalidProcedureCall,
                       "The grid has " + std::to_string(count) + " rows; a worksheet holds at most " +
                           std::to_string(LXW_ROW_MAX) + ": " + file);
  if (Cols() > LXW_COL_MAX)
    throw RuntimeError(err::InvalidProcedureCall,
                       "The grid has " + std::to_string(Cols()) + " columns; a worksheet holds at most " +
                           std::to_string(LXW_COL_MAX) + ": " + file);

  std::uint64_t estimate = 0;  // a rough size of the worksheet XML
  for (std::size_t r = first; r < rows_.size(); ++r)
    estimate += rows_[r].cells.textOfFirst(Cols()).size() + 40u * static_cast<std::uint64_t>(Cols());

  AtomicFile out(file);
  out.create();  // reports a folder we cannot write to with its own error number
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  options.use_zip64 = estimate >= kZip64From ? LXW_TRUE : LXW_FALSE;
  std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(workbook_new_opt(out.tempPath().c_str(), &options));
  if (!workbook) raiseWorkbookError(file, "out of memory");
  lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), nullptr);
  if (!sheet) raiseWorkbookError(file, "cannot add the worksheet");

  const int cols = Cols();
  std::vector<int> widths(static_cast<std::size_t>(cols), 0);
  std::string text;  // libxlsxwriter takes NUL-terminated texts
  for (std::size_t r = first; r < rows_.size(); ++r) {
    const RowCells& cells = rows_[r].cells;
    const auto sheetRow = static_cast<lxw_row_t>(r - first);
    const int stored = std::min(cells.size(), cols);
    for (int c = 0; c < stored; ++c) {
      const std::string_view cell = cells.cell(c);
      if (cell.empty()) continue;
      int& width = widths[static_cast<std::size_t>(c)];
      width = std::max(width, longestLineLength(cell));
      const auto sheetCol = static_cast<lxw_col_t>(c);
      lxw_error error = LXW_NO_ERROR;
      std::optional<double> number;
      if (r > 0 && isNumberType(columns_[static_cast<std::size_t>(c)].dataType)) number = readPlainNumber(cell);
      if (number) {
        error = worksheet_write_number(sheet, sheetRow, sheetCol, *number, nullptr);
      } else {
        text.assign(cell);
        error = worksheet_write_string(sheet, sheetRow, sheetCol, text.c_str(), nullptr);
      }
      if (error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
        throw RuntimeError(err::InvalidProcedureCall,
                           "Row " + std::to_string(r) + ", column " + std::to_string(c) +
                               " holds more than the 32767 characters a worksheet cell takes: " + file);
      if (error != LXW_NO_ERROR) raiseWorkbookError(file, lxw_strerror(error));
    }
    reportProgress(r - first + 1, count);
  }
  for (int c = 0; c < cols; ++c) {
    const int width = widths[static_cast<std::size_t>(c)];
    if (width == 0) continue;
    const auto sheetCol = static_cast<lxw_col_t>(c);
    worksheet_set_column(sheet, sheetCol, sheetCol, std::min(width + 1, kMaxColumnWidth), nullptr);
  }

  // The last row is told again while the file is packed.
  std::function<void()> tick;
  if (progress_) tick = [this, count] { reportProgress(count, count); };
  const Closed closed = closeWorkbook(workbook.release(), tick);
  if (closed.error != LXW_NO_ERROR) {
    if (closed.systemError == ENOSPC || closed.systemError == EFBIG) raiseFileError(closed.systemError, file);
    raiseWorkbookError(file, lxw_strerror(closed.error));
  }
  out.commit();
}

}  // namespace vxe
