// The compact row storage under a long run of mixed edits: the grid must
// read exactly like a plain table of strings put through the same edits, fit
// its columns to what that table holds, and the memory that replaced cells
// leave behind must be reclaimed.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "platform/grid/TextWidth.h"
#include "support/GridTables.h"
#include "toolkit/PendingRows.h"

namespace vxe {
namespace {

using test::Table;

// The widths AutoSize gives must be those of measuring every cell afresh.
void expectFittedTo(Grid& grid, const Table& reference) {
  const int cols = grid.Cols();
  if (cols == 0) return;
  grid.AutoSize(0, cols - 1);
  for (int c = 0; c < cols; ++c) {
    int widest = 0;
    for (const auto& row : reference) widest = std::max(widest, longestLineLength(row[static_cast<std::size_t>(c)]));
    EXPECT_EQ(grid.colWidth(c), widest) << "column " << c;
  }
}

TEST(GridStorage, ManyEditsReadLikeAPlainTableAndStaySmall) {
  std::mt19937 random(20240601);
  auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
  // Texts of every length class: empty, short, long enough that replacing
  // them leaves megabytes of dead blocks.
  auto someText = [&] {
    switch (pick(4)) {
      case 0: return std::string();
      case 1: return std::string(1 + pick(8), static_cast<char>('a' + pick(26)));
      case 2: return std::string("Zoë ") + std::to_string(pick(1000));
      default: return std::string(500 + pick(1500), static_cast<char>('A' + pick(26)));
    }
  };

  Grid grid;
  Table reference{{"A", "B", "C", "D", "E"}};
  test::fillGrid(grid, reference);
  std::size_t largest = 0;

  for (int step = 0; step < 40000; ++step) {
    const int rows = static_cast<int>(reference.size());
    const int cols = static_cast<int>(reference[0].size());
    const int op = pick(102);
    if (op == 100 && rows > 1) {
      // A row stored whole, now and then from views of its own cells.
      const int r = 1 + pick(rows - 1);
      std::vector<std::string> texts;
      for (int c = 0, n = pick(cols + 2); c < n; ++c) texts.push_back(someText());
      std::vector<std::string_view> cells(texts.begin(), texts.end());
      if (!cells.empty() && cols > 0 && pick(2)) cells.front() = grid.cellView(r, pick(cols));
      std::vector<std::string> stored(cells.begin(), cells.end());
      stored.resize(static_cast<std::size_t>(cols));
      grid.setRowCells(r, cells);
      reference[static_cast<std::size_t>(r)] = stored;
    } else if (op == 101 && cols > 1) {
      // Columns cut out, any of them, in any order.
      std::vector<int> gone(static_cast<std::size_t>(cols));
      std::iota(gone.begin(), gone.end(), 0);
      std::shuffle(gone.begin(), gone.end(), random);
      gone.resize(static_cast<std::size_t>(1 + pick(cols - 1)));
      grid.removeColumns(gone);
      std::sort(gone.begin(), gone.end(), std::greater<>());
      for (auto& row : reference)
        for (int col : gone) row.erase(row.begin() + col);
    } else if (op < 60 && rows > 1 && cols > 0) {
      const int r = pick(rows);
      const int c = pick(cols);
      const std::string text = someText();
      grid.setTextMatrix(r, c, text);
      reference[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = text;
    } else if (op < 80 || rows < 50) {
      // Now and then a few rows built away from the grid, whose memory the
      // grid takes over (as many rows on average as one at a time would
      // add, so the table keeps its size).
      PendingRows batch;
      for (int n = pick(4) == 0 ? 1 + pick(3) : 0; n > 0; --n) {
        std::vector<std::string> cells;
        for (int c = 0, k = pick(cols + 2); c < k; ++c) cells.push_back(someText());
        batch.add(cells);
        cells.resize(static_cast<std::size_t>(cols));
        reference.push_back(cells);
      }
      if (batch.size() > 0) {
        batch.moveTo(grid);
      } else {
        std::vector<std::string> cells;
        for (int c = 0, n = pick(cols + 2); c < n; ++c) cells.push_back(someText());
        grid.AddItem(cells);
        cells.resize(static_cast<std::size_t>(cols));
        reference.push_back(cells);
      }
    } else if (op < 88) {
      const int r = 1 + pick(rows - 1);
      grid.RemoveItem(r);
      reference.erase(reference.begin() + r);
    } else if (op < 93 && cols > 1) {
      const int from = pick(cols);
      const int to = pick(cols);
      grid.setColPosition(from, to);
      for (auto& row : reference) {
        const std::string moved = row[static_cast<std::size_t>(from)];
        row.erase(row.begin() + from);
        row.insert(row.begin() + to, moved);
      }
    } else if (op < 96) {
      const int n = std::clamp(cols + (pick(2) ? 1 : -1), 1, 8);
      grid.setCols(n);
      for (auto& row : reference) row.resize(static_cast<std::size_t>(n));
    } else if (op < 97) {
      // The field map: a shuffled choice of the columns, now and then one
      // filled with a static text.
      std::vector<int> from(static_cast<std::size_t>(cols));
      std::iota(from.begin(), from.end(), 0);
      std::shuffle(from.begin(), from.end(), random);
      from.resize(static_cast<std::size_t>(1 + pick(cols)));
      std::vector<std::optional<std::string>> fill(from.size());
      if (pick(2)) fill[static_cast<std::size_t>(pick(static_cast<int>(from.size())))] = someText();
      grid.arrangeColumns(from, fill);
      for (std::size_t r = 0; r < reference.size(); ++r) {
        std::vector<std::string> row;
        for (std::size_t i = 0; i < from.size(); ++i)
          row.push_back(r > 0 && fill[i] ? *fill[i] : reference[r][static_cast<std::size_t>(from[i])]);
        reference[r] = row;
      }
    } else if (op < 98) {
      const char letter = static_cast<char>('A' + pick(26));
      grid.removeRows([&](int row) { return !grid.cellView(row, 0).empty() && grid.cellView(row, 0)[0] == letter; });
      reference.erase(std::remove_if(reference.begin() + 1, reference.end(),
                                     [&](const auto& row) { return !row[0].empty() && row[0][0] == letter; }),
                      reference.end());
    } else if (cols > 0) {
      const int col = pick(cols);
      grid.setCol(col);
      grid.Sort(sortset::StringAscending);
      std::stable_sort(reference.begin() + 1, reference.end(), [&](const auto& a, const auto& b) {
        return a[static_cast<std::size_t>(col)] < b[static_cast<std::size_t>(col)];
      });
    }
    largest = std::max(largest, grid.storageBytes());
    if (step % 5000 == 0) {
      ASSERT_EQ(test::tableOf(grid), reference) << "after step " << step;
      expectFittedTo(grid, reference);
    }
  }
  ASSERT_EQ(test::tableOf(grid), reference);
  expectFittedTo(grid, reference);

  std::size_t live = 0;
  for (const auto& row : reference)
    for (const auto& cell : row) live += cell.size() + 4;
  // Far more than this was replaced over the run; the dead blocks were
  // reclaimed along the way.
  EXPECT_LT(largest, std::max<std::size_t>(3 * live, 40u << 20)) << "live bytes " << live;
}

TEST(GridStorage, RowsHandedOverInABatchReadAsAddedOneByOne) {
  const std::string wide(70000, 'w');  // past 64 KB: the row's offsets take 32 bits
  const std::vector<std::vector<std::string>> shapes = {
      {"a", "b", "c"},
      {},
      {"", "", ""},               // every cell empty: no block at all
      {"x", "", ""},              // trailing empty cells
      {"1", "2", "3", "4", "5"},  // more cells than the grid has columns
      {wide, "z"},
      {"Zoë", "", "ü"},
  };
  // In memory of the batch's own, or in an arena the batches share, which
  // the grid takes over after the last of them -- here once the rows are
  // in it, as the walk hands its threads' arenas over.
  for (const bool inArena : {false, true})
    for (const int rounds : {1, 3}) {
      SCOPED_TRACE(std::string(inArena ? "in an arena, " : "") + std::to_string(rounds) + " rounds");
      Grid added, handed;
      test::fillGrid(added, {{"A", "B", "C"}});
      test::fillGrid(handed, {{"A", "B", "C"}});
      RowArena shared;
      PendingRows batch;  // used again after each hand-over
      for (int round = 0; round < rounds; ++round) {
        if (inArena) batch.writeInto(&shared);
        for (const auto& cells : shapes) {
          added.AddItem(cells);
          batch.add(cells);
        }
        batch.moveTo(handed);
        EXPECT_EQ(batch.size(), 0u);
      }
      handed.adoptRowMemory(std::move(shared));
      ASSERT_EQ(test::tableOf(handed), test::tableOf(added));
      // The rows handed over are the grid's own: edited, sorted and removed
      // like any other.
      for (Grid* grid : {&added, &handed}) {
        grid->setTextMatrix(2, 1, "edited");
        grid->setCol(0);
        grid->Sort(sortset::StringAscending);
        grid->RemoveItem(1);
      }
      EXPECT_EQ(test::tableOf(handed), test::tableOf(added));
    }
}

}  // namespace
}  // namespace vxe
