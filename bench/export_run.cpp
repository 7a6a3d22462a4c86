// The whole unattended export of a large company: 100,000 invoices of 10
// lines each (about a million grid rows of some fifty cells).
//
// The company holds its records and no stored reports: the export only
// skims reports, so a floor that parsed them would flatter it.
//
// The export against its floor, each measured in a fresh child process of
// its own, several times, both in the same run:
//  - the floor (support/ExportFloor.h): read the snapshot file, parse it
//    once in place with pugixml and write the same CSV bytes the export
//    wrote: the same work the export does, at the least it can cost;
//  - the export: open the company (load and outline the snapshot), the
//    retrieval run (fresh connection, the invoice retrieval building the
//    query's records into grid rows, line by line, on several threads;
//    keys, sizing) and the unattended export to CSV.
// Cold: the child's memory is fresh, so the first touch of every page counts.
// Warm: each side finds its own peak's pages touched before its clock. The
// export's child first touches 1.1 times the cold export's peak, and a
// share of it in the heaps of threads side by side (the export parses on
// several), and hands it back to the allocator, which keeps it (no
// trimming, no separate mappings; see bench::touchMemory); the floor's
// child runs the floor twice and times the second. The clock sees the work
// and not the first touch.
// Printed: the medians, ratio_warm and ratio_cold (export over floor), each
// with the machine's load average, the CSV's records as the floor counts
// them (quoted cells hold line breaks, so lines would overstate them), and
// the cold export's peak resident size over the snapshot's size.
//
// Then, in this process, on that grid retrieved once:
//  - BM_XlsxWriterAlone: its cells written by libxlsxwriter directly
//    (constant memory, numbers where the export writes numbers).
//  - BM_ExportXlsx: the export step to a workbook, what the user waits for
//    after the retrieval. Counter writer_alone_x: the writer's time alone
//    over the export's (run with --benchmark_filter=Xlsx to skip the CSV).
//
// The company is written by the snapshot generator into the temporary
// folder, in a child process, the first time; later runs reuse it.
// VXE_BENCH_REPEAT sets the repetitions of each measurement (3).
// VXE_BENCH_TYPE sets the export type: "Invoice" (the default), "Bill"
// (100,000 bills of 10 expense and 10 item lines side by side: the same
// million rows) or "Statement Charge" (a million charges, a row each,
// sorted on their ids).

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "app/ProgramStart.h"
#include "app/QbCompanyConnection.h"
#include "app/SplashForm.h"
#include "app/mainform/MainForm.h"
#include "platform/files/FileHelpers.h"
#include "platform/grid/GridNumbers.h"
#include "qb/QBGlobals.h"
#include "qbgen/CompanyGenerator.h"
#include "run/export/ExportFormat.h"
#include "run/export/ExportToFile.h"
#include "support/BenchCompany.h"
#include "support/ExportFloor.h"
#include "support/FakePlatform.h"
#include "support/Measuring.h"

namespace {

using namespace vxe;
using bench::loadAverage;
using bench::median;
using bench::repetitions;
using bench::statusKb;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The export child's steps, noted as they end.
std::chrono::steady_clock::time_point gStart;
double gOpened = 0, gRetrieved = 0;

constexpr int kInvoices = 100000;
constexpr int kLinesPerInvoice = 10;

// The export type the run measures, and how its company is written.
struct BenchType {
  const char* exportType;
  const char* tag;  // in the company's file name
  void (*records)(qbgen::GeneratorOptions&);
};

const BenchType& benchType() {
  static const BenchType kTypes[] = {
      {"Invoice", "records-",
       [](qbgen::GeneratorOptions& o) {
         o.invoices = kInvoices;
         o.linesPerInvoice = kLinesPerInvoice;
         o.reports = false;
       }},
      {"Bill", "records-bills-",
       [](qbgen::GeneratorOptions& o) {
         o.invoices = 0;
         o.bills = kInvoices;
         o.linesPerBill = 2 * kLinesPerInvoice;
         o.billExpenseLines = kLinesPerInvoice;
         o.reports = false;
       }},
      {"Statement Charge", "records-charges-",
       [](qbgen::GeneratorOptions& o) {
         o.invoices = 0;
         o.charges = kInvoices * kLinesPerInvoice;
         o.reports = false;
       }},
  };
  static const BenchType& chosen = [&]() -> const BenchType& {
    const char* text = std::getenv("VXE_BENCH_TYPE");
    for (const BenchType& t : kTypes)
      if (!text || std::string(text) == t.exportType) return t;
    throw std::runtime_error(std::string("VXE_BENCH_TYPE names no measured export type: ") + text);
  }();
  return chosen;
}

std::filesystem::path benchFolder() { return std::filesystem::temp_directory_path(); }

std::string companyPath() { return bench::companyPath(benchType().tag, kInvoices, kLinesPerInvoice); }

void ensureCompany() { bench::ensureCompany(companyPath(), bench::companyOptions(benchType().records)); }

// ---- the program: the real main form on scripted surroundings -------------

// The program as it starts on the measured company, its window's handlers
// driven as the unattended run drives them. The columns are the ones the
// measurement has always had: units, sites and serial numbers, no custom
// fields.
struct Program {
  Program() {
    globals.SetDefaultCompanyPath(companyPath());
    NoWindows windows;
    Main(form, splash, windows);
    if (form.unloaded()) throw std::runtime_error("the start-up ended the program: " + lastBox());
    LayoutContext& layout = form.layout;
    layout.multiCurrency = layout.serialLotNumbersPO = layout.inventoryBins = false;
    layout.unitsOfMeasure = layout.inventorySites = layout.serialLotNumbers = true;
    layout.customFieldsLoaded = false;
    layout.customFields.clear();
    for (int i = 0; i < form.lstTxn.listCount(); ++i)
      if (form.lstTxn.list(i) == benchType().exportType) form.lstTxn.setListIndex(i);
    if (form.lstTxn.text() != benchType().exportType) throw std::runtime_error("no measured export type");
    form.optFilter.select(1);
    form.dtpFrom.setValue(Date{1990, 1, 1});
    form.dtpTo.setValue(Date{2099, 12, 31});
    form.cboPaidStatus.setListIndex(0);
    form.gAutoRun = form.gNoExcel = true;
  }

  // Retrieve, then export to the file.
  void exportTo(const std::string& file, ExportFormat format) {
    form.cmdRetrieveTxns_Click();
    gRetrieved = secondsSince(gStart);
    if (form.gRunReportedError || form.fg.Rows() < 2) throw std::runtime_error("the retrieval failed: " + lastBox());
    exportGrid(file, format);
  }

  // What the user waits for after the retrieval: "Export to File", column
  // types decided, the file written and put in place.
  void exportGrid(const std::string& file, ExportFormat format) {
    const std::size_t boxes = fakes.dialogs.boxes().size();
    std::filesystem::remove(file);
    form.optExport.select(static_cast<int>(format));
    form.gExportFileName = file;
    form.cmdExportTxns_Click();
    if (fakes.dialogs.boxes().size() != boxes || !std::filesystem::exists(file))
      throw std::runtime_error("the export failed: " + lastBox());
  }

  std::string lastBox() const { return fakes.dialogs.boxes().empty() ? "" : fakes.dialogs.lastBox().text; }

  test::FakePlatform fakes;
  qb::QBGlobals globals;
  QbConnectionMaker connections{globals};
  Platform platform =
      fakes.platformFor(CommandLine::fromArguments({"/QB_COMPANY_PATH=" + companyPath()}), /*headless=*/true);
  MainForm form{platform, connections};
  SplashForm splash;
};

std::string outputPath(const char* extension) {
  return (benchFolder() / (std::string("vxe-bench-export-out.") + extension)).string();
}

// ---- the export against its floor, each in a child process ------------------

struct Sample {
  double seconds = 0;
  double peakBytes = 0;
  // The export's steps, in seconds from the start: the company opened, the
  // grid filled (the rest is the file written).
  double opened = 0, retrieved = 0;
  double mainThreadCpu = 0;  // the calling thread's own processor time
};

double threadCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs `work` in a fresh child process, which reports its time and its peak
// resident size; the memory touched before the clock is not in the time.
Sample inChild(std::size_t warmBytes, const std::function<void()>& prepare, const std::function<void()>& work) {
  return bench::inChildProcess<Sample>([&] {
    prepare();
    if (warmBytes > 0) {
      bench::keepFreedMemory();
      bench::touchMemory(warmBytes);
    }
    const auto start = std::chrono::steady_clock::now();
    gStart = start;
    const double cpuBefore = threadCpuSeconds();
    work();
    Sample sample;
    sample.mainThreadCpu = threadCpuSeconds() - cpuBefore;
    sample.seconds = secondsSince(start);
    sample.opened = gOpened;
    sample.retrieved = gRetrieved;
    sample.peakBytes = static_cast<double>(bench::statusKb("VmHWM")) * 1024;
    return sample;
  });
}

void exportCsvOnce() {
  Program p;
  gOpened = secondsSince(gStart);
  p.exportTo(outputPath("csv"), ExportFormat::CSV);
}

void measureAgainstFloor() {
  const double snapshotBytes = static_cast<double>(std::filesystem::file_size(companyPath()));
  const std::string floorOut = outputPath("floor.csv");
  // The export once, cold, for its output (the floor's bytes) and its peak.
  const Sample first = inChild(
      0, [] {}, exportCsvOnce);
  const std::size_t warmBytes = static_cast<std::size_t>(first.peakBytes * 1.1);
  std::vector<double> exportCold, floorCold, exportWarm, floorWarm, peaks{first.peakBytes}, floorPeaks;
  double records = 0;
  exportCold.push_back(first.seconds);
  const std::string loadBefore = loadAverage();
  for (int i = 0; i < repetitions(); ++i) {
    if (i > 0) {
      const Sample s = inChild(
          0, [] {}, exportCsvOnce);
      exportCold.push_back(s.seconds);
      peaks.push_back(s.peakBytes);
    }
    floorCold.push_back(bench::measureFloor(companyPath(), outputPath("csv"), floorOut, false).seconds);
    const Sample warm = inChild(
        warmBytes, [] {}, exportCsvOnce);
    exportWarm.push_back(warm.seconds);
    const bench::FloorSample floor = bench::measureFloor(companyPath(), outputPath("csv"), floorOut, true);
    floorWarm.push_back(floor.seconds);
    floorPeaks.push_back(floor.peakBytes);
    records = floor.records;
    std::fprintf(stderr,
                 "  run %d: export cold %.2f s, floor cold %.2f s, export warm %.2f s, floor warm %.2f s "
                 "(ratio_warm %.2f; load %s)\n",
                 i + 1, exportCold.back(), floorCold.back(), exportWarm.back(), floorWarm.back(),
                 exportWarm.back() / floorWarm.back(), loadAverage().c_str());
    std::fprintf(stderr,
                 "         warm export: opened at %.2f s, grid filled at %.2f s, file written at %.2f s; "
                 "its own thread busy %.2f s\n",
                 warm.opened, warm.retrieved, warm.seconds, warm.mainThreadCpu);
  }
  const double peak = median(peaks);
  std::printf("unattended CSV export of %s (%.0f MB, %.0f CSV records), medians of %d runs:\n", companyPath().c_str(),
              snapshotBytes / 1e6, records, repetitions());
  std::printf("  warm: export %.2f s, floor %.2f s, ratio_warm %.2f (load before %s, after %s)\n", median(exportWarm),
              median(floorWarm), median(exportWarm) / median(floorWarm), loadBefore.c_str(), loadAverage().c_str());
  std::printf("  cold: export %.2f s, floor %.2f s, ratio_cold %.2f\n", median(exportCold), median(floorCold),
              median(exportCold) / median(floorCold));
  std::printf("  peak resident %.0f MB, rss_x_snapshot %.2f (the floor's %.0f MB)\n", peak / 1e6, peak / snapshotBytes,
              median(floorPeaks) / 1e6);
  std::fflush(stdout);
}

// ---- the workbook: the writer alone and the export ------------------------------

double gWriterSeconds = 0;

// The grid's cells straight into a workbook: text cells as strings, cells of
// number columns as numbers where they read back the same.
void writeWorkbookAlone(const Grid& fg, const std::string& path) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  std::string text;
  for (int r = 0; r < fg.Rows(); ++r) {
    for (int c = 0; c < fg.Cols(); ++c) {
      const std::string_view cell = fg.cellView(r, c);
      if (cell.empty()) continue;
      const int type = fg.ColDataType(c);
      std::optional<double> number;
      if (r > 0 && (type == coltype::Double || type == coltype::Currency)) number = readSheetNumber(cell);
      if (number) {
        worksheet_write_number(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), *number, nullptr);
      } else {
        text.assign(cell);
        worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), text.c_str(), nullptr);
      }
    }
  }
  if (workbook_close(workbook) != LXW_NO_ERROR) throw std::runtime_error("libxlsxwriter failed on " + path);
}

// The program with its grid retrieved once, as the user has it before
// pressing Export.
Program& retrievedProgram() {
  static Program& p = []() -> Program& {
    static Program made;
    made.exportTo(outputPath("xlsx"), ExportFormat::Excel);
    return made;
  }();
  return p;
}

void BM_XlsxWriterAlone(benchmark::State& state) {
  // The grid as the workbook export leaves it, column types included.
  Program& p = retrievedProgram();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    writeWorkbookAlone(p.form.fg, outputPath("alone.xlsx"));
    seconds += secondsSince(start);
  }
  gWriterSeconds = seconds / static_cast<double>(state.iterations());
  state.counters["rows"] = p.form.fg.Rows() - 1;
  state.counters["xlsx_MB"] = static_cast<double>(std::filesystem::file_size(outputPath("alone.xlsx"))) / 1e6;
}

// The export step alone, on the same retrieved grid. Counter writer_alone_x:
// the writer's time alone over the export's.
void BM_ExportXlsx(benchmark::State& state) {
  Program& p = retrievedProgram();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    try {
      p.exportGrid(outputPath("xlsx"), ExportFormat::Excel);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
    seconds += secondsSince(start);
  }
  const double perRun = seconds / static_cast<double>(state.iterations());
  state.counters["rows"] = p.form.fg.Rows() - 1;
  state.counters["xlsx_MB"] = static_cast<double>(std::filesystem::file_size(outputPath("xlsx"))) / 1e6;
  if (gWriterSeconds > 0) state.counters["writer_alone_x"] = gWriterSeconds / perRun;
}

BENCHMARK(BM_XlsxWriterAlone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// Whether the run's --benchmark_filter (a regular expression) leaves the CSV
// export against its floor in: without one, everything runs.
bool csvAsked(int argc, char** argv) {
  const std::string flag = "--benchmark_filter=";
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).substr(0, flag.size()) == flag)
      return std::regex_search("ExportCsv", std::regex(argv[i] + flag.size()));
  return true;
}

int main(int argc, char** argv) {
  const bool csv = csvAsked(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ensureCompany();
  try {
    if (csv) measureAgainstFloor();
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* extension : {"csv", "xlsx", "alone.xlsx"}) std::filesystem::remove(outputPath(extension));
  return 0;
}
