// How fast the result grid takes rows and writes them, and how much memory a
// large grid needs: 1,000,000 rows of 50 short cells added with AddItem, then
// saved as CSV and as a workbook. The workbook is measured beside
// libxlsxwriter writing the same cells on its own (constant-memory mode), so
// the grid's share of the time shows.
//
// Counters: items_per_second = rows per second; peak_rss_MB = the process's
// peak resident memory so far; grid_MB = what the grid of the AddItem run
// added to the resident memory.

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "platform/grid/Grid.h"
#include "platform/grid/GridNumbers.h"

namespace {

namespace fs = std::filesystem;
using vxe::Grid;

constexpr int kRows = 1'000'000;
constexpr int kCols = 50;
constexpr int kDistinctRows = 1000;

// Resident memory of the process from /proc/self/status (kB), by field name.
double memoryMB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

// Column c holds a kind of value a retrieval gives: ids, dates, names,
// amounts, quantities, memos, now and then an empty cell.
std::string cellFor(int row, int col) {
  switch (col % 6) {
    case 0: return std::string("TX") + std::to_string(10000 + row);
    case 1: return std::string("0") + std::to_string(1 + row % 9) + "/1" + std::to_string(row % 10) + "/2024";
    case 2: return std::string("Cust ") + std::to_string(row % 97);
    case 3: return std::to_string(row % 5000) + "." + std::to_string(10 + col);
    case 4: return (row + col) % 7 == 0 ? "" : std::to_string(1 + (row + col) % 40);
    default: return std::string("Memo ") + std::to_string(col);
  }
}

const std::vector<std::vector<std::string>>& distinctRows() {
  static const auto rows = [] {
    std::vector<std::vector<std::string>> made(kDistinctRows);
    for (int r = 0; r < kDistinctRows; ++r)
      for (int c = 0; c < kCols; ++c) made[static_cast<std::size_t>(r)].push_back(cellFor(r, c));
    return made;
  }();
  return rows;
}

bool isAmountColumn(int col) { return col % 6 == 3; }

void layOut(Grid& grid) {
  grid.setCols(kCols);
  for (int c = 0; c < kCols; ++c) {
    grid.setTextMatrix(0, c, std::string("Column ") + std::to_string(c));
    grid.setColDataType(c, isAmountColumn(c) ? vxe::coltype::Double : vxe::coltype::Text);
  }
}

void fillWithCells(Grid& grid) {
  const auto& rows = distinctRows();
  for (int r = 0; r < kRows; ++r) grid.AddItem(rows[static_cast<std::size_t>(r % kDistinctRows)]);
}

// One grid for the save benchmarks, built once.
Grid& sharedGrid() {
  static Grid* grid = [] {
    auto* g = new Grid;
    layOut(*g);
    fillWithCells(*g);
    return g;
  }();
  return *grid;
}

const fs::path& outputDir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / (std::string("vxe-bench-grid-") + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

void reportMemory(benchmark::State& state) { state.counters["peak_rss_MB"] = memoryMB("VmHWM"); }

void BM_AddItemCells(benchmark::State& state) {
  distinctRows();
  double gridMB = 0;
  for (auto _ : state) {
    const double before = memoryMB("VmRSS");
    Grid grid;
    layOut(grid);
    fillWithCells(grid);
    gridMB = memoryMB("VmRSS") - before;
    benchmark::DoNotOptimize(grid.Rows());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["grid_MB"] = gridMB;
  reportMemory(state);
}
BENCHMARK(BM_AddItemCells)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_AddItemTabText(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const auto& row : distinctRows()) {
    std::string text;
    for (std::size_t c = 0; c < row.size(); ++c) text += (c ? "\t" : "") + row[c];
    texts.push_back(text);
  }
  for (auto _ : state) {
    Grid grid;
    layOut(grid);
    for (int r = 0; r < kRows; ++r) grid.AddItem(std::string_view(texts[static_cast<std::size_t>(r % kDistinctRows)]));
    benchmark::DoNotOptimize(grid.Rows());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  reportMemory(state);
}
BENCHMARK(BM_AddItemTabText)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_SaveGridCsv(benchmark::State& state) {
  Grid& grid = sharedGrid();
  const std::string path = (outputDir() / "grid.csv").string();
  for (auto _ : state) grid.SaveGrid(path, vxe::savekind::CommaText, "fv");
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["file_MB"] = static_cast<double>(fs::file_size(path)) / (1024.0 * 1024.0);
  reportMemory(state);
}
BENCHMARK(BM_SaveGridCsv)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_SaveGridWorkbook(benchmark::State& state) {
  Grid& grid = sharedGrid();
  const std::string path = (outputDir() / "grid.xlsx").string();
  for (auto _ : state) grid.SaveGrid(path, vxe::savekind::Workbook, 3);
  state.SetItemsProcessed(state.iterations() * kRows);
  reportMemory(state);
}
BENCHMARK(BM_SaveGridWorkbook)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// libxlsxwriter alone: the same captions and cells, numbers already decided,
// written from ready NUL-terminated strings.
void BM_LibxlsxwriterAlone(benchmark::State& state) {
  const auto& rows = distinctRows();
  std::vector<std::vector<std::optional<double>>> numbers(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < kCols; ++c)
      numbers[r].push_back(isAmountColumn(c) ? vxe::readSheetNumber(rows[r][static_cast<std::size_t>(c)])
                                             : std::nullopt);
  std::vector<std::string> captions;
  for (int c = 0; c < kCols; ++c) captions.push_back(std::string("Column ") + std::to_string(c));
  const std::string path = (outputDir() / "alone.xlsx").string();

  for (auto _ : state) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    for (int c = 0; c < kCols; ++c)
      worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), captions[static_cast<std::size_t>(c)].c_str(),
                             nullptr);
    for (int r = 0; r < kRows; ++r) {
      const auto i = static_cast<std::size_t>(r % kDistinctRows);
      for (int c = 0; c < kCols; ++c) {
        const auto col = static_cast<std::size_t>(c);
        const std::string& cell = rows[i][col];
        if (cell.empty()) continue;
        const auto sheetRow = static_cast<lxw_row_t>(r + 1);
        if (numbers[i][col]) {
          worksheet_write_number(sheet, sheetRow, static_cast<lxw_col_t>(c), *numbers[i][col], nullptr);
        } else {
          worksheet_write_string(sheet, sheetRow, static_cast<lxw_col_t>(c), cell.c_str(), nullptr);
        }
      }
    }
    if (workbook_close(workbook) != LXW_NO_ERROR) state.SkipWithError("workbook_close failed");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  reportMemory(state);
}
BENCHMARK(BM_LibxlsxwriterAlone)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

// On a virtual machine the first touch of fresh memory can cost more than
// everything the grid does with it (the host backs the pages then). Touching
// and freeing as much memory as the benchmarks need, once, makes the figures
// measure the grid; run with --cold to leave it out.
void warmUpMemory() {
  constexpr std::size_t kBytes = 1536u << 20;
  auto memory = std::make_unique_for_overwrite<char[]>(kBytes);
  for (std::size_t i = 0; i < kBytes; i += 4096) memory[i] = 1;
  benchmark::DoNotOptimize(memory.get());
  memory.reset();
  // Start the peak resident memory afresh, so it tells of the grids alone.
  std::ofstream("/proc/self/clear_refs") << "5";
}

int main(int argc, char** argv) {
  bool cold = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--cold") {
      cold = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (!cold) warmUpMemory();
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(outputDir(), ignored);
  return 0;
}
