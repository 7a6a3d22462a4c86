// The whole unattended export of a large company: 100,000 invoices of 10
// lines each (about a million grid rows of some fifty cells).
//
//  - BM_BareParse: a plain pugixml parse of the response text a full-range
//    invoice query with lines gives: the yardstick.
//  - BM_ExportCsv: the retrieval run (fresh connection, the invoice
//    retrieval walking the query record by record and line by line into
//    grid rows, keys, sizing) and the unattended export to CSV.
//    Counter x_bare_parse: its time over the yardstick's, side by side.
//  - BM_XlsxWriterAlone: the cells of that grid written by libxlsxwriter
//    directly (constant memory, numbers where the export writes numbers).
//  - BM_ExportXlsx: the same run and export to a workbook. Counter
//    extra_x_writer: (its time - the CSV export's) / the writer's alone.
//
// Resident memory is measured once before the benchmarks, over one CSV
// export in a fresh process: peak resident size against the snapshot's size
// (rss_x_snapshot). The library is opened once first, as the program opens
// the company at start-up.
//
// The company is written by the snapshot generator into the temporary
// folder, in a child process, the first time; later runs reuse it.

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileHelpers.h"
#include "layout/ColumnLayout.h"
#include "platform/grid/GridNumbers.h"
#include "qb/QBConnection.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/CompanySnapshot.h"
#include "qb/SnapshotProcessor.h"
#include "qb/lookups/Lookups.h"
#include "qbgen/CompanyGenerator.h"
#include "retrieve/sales/GetInvoices.h"
#include "run/RetrievalRun.h"
#include "run/export/ExportFormat.h"
#include "run/export/ExportToFile.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeSettingsStore.h"
#include "support/FakeShell.h"

namespace {

using namespace vxe;

constexpr int kInvoices = 100000;
constexpr int kLinesPerInvoice = 10;

std::filesystem::path benchFolder() { return std::filesystem::temp_directory_path(); }

std::string companyPath() {
  return (benchFolder() / ("vxe-bench-export-" + std::to_string(kInvoices) + "x" + std::to_string(kLinesPerInvoice) +
                           ".qbxml"))
      .string();
}

qbgen::GeneratorOptions companyOptions() {
  qbgen::GeneratorOptions o;
  o.customers = 500;
  o.vendors = 50;
  o.items = 120;
  o.invoices = kInvoices;
  o.linesPerInvoice = kLinesPerInvoice;
  o.seed = 7;
  o.customFields = true;
  o.unitsOfMeasure = true;
  o.sites = true;
  o.serialLot = true;
  return o;
}

// Written in a child process so that the generator's memory never counts
// towards this process's peak.
void ensureCompany() {
  const std::string path = companyPath();
  if (std::filesystem::exists(path)) return;
  const pid_t child = fork();
  if (child == 0) {
    try {
      qbgen::writeCompany(path, companyOptions());
      _exit(0);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), e.what());
      _exit(1);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("company generation failed");
}

long statusKb(const char* key) {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
  return 0;
}

// ---- the main form, reduced to what the run and the export need ------------

struct Program : RetrievalRunHost {
  Program() {
    globals.SetDefaultCompanyPath(companyPath());
    startup = globals.NewConnection();
    startup->Open("Kestrow Consulting", "Kestrow Consulting", 2, "3141592653", "", 0);
    layout.qbxmlVersion = [this] { return connection->QBXMLVersion(); };
    layout.interfaceVersion = [this] { return connection->InterfaceVersion(); };
    layout.country = [this] { return connection->Country(); };
    layout.unitsOfMeasure = true;
    layout.inventorySites = true;
    layout.serialLotNumbers = true;
    lstTxn.addItem("Invoice");
    lstTxn.setListIndex(0);
    optFilter.select(1);
    cboPaidStatus.addItem("All");
    cboPaidStatus.setListIndex(0);
    routines.set("GetInvoices", GetInvoices);
  }

  // Retrieve, then export unattended to the file.
  ExportResult exportTo(const std::string& file, ExportFormat format) {
    RetrievalRun run{window(),     lstTxn,        optFilter,        txtRefNoFrom, txtRefNoTo, dtpFrom,
                     dtpTo,        chkUseDateModified, lblLastDate, chkSuppress, cboPaidStatus, chkIncludeAcctNo,
                     chkFormatDateCurrency, lstNames, lstAccounts,  lstClasses,  gUseAccountNumbers,
                     gPaidStatus,  gSaveFilterSelections, true,     false,       false,        false,
                     layout,       *this,         globals,          lookups,     clock,        routines};
    const RetrievalOutcome outcome = cmdRetrieveTxns_Click(run);
    if (!outcome.completed || outcome.errorReported || fg.Rows() < 2)
      throw std::runtime_error("the retrieval failed: " + (dialogs.boxes().empty() ? "" : dialogs.lastBox().text));
    optExport.select(static_cast<int>(format));
    ExportJob job{window(), optExport, chkSuppressHeader, chkOpenExcel, lblLastDate, optFilter, "Invoice", file,
                  true,     true,      false,             outcome.retrievedAt, settings, shell, clock, [] {}};
    return cmdExportTxns_Click(job);
  }

  WindowParts window() { return WindowParts{fg, sta, frm, dialogs, "Varnley Exporter"}; }

  void lstTxn_Click() override {
    const ColumnList columns = columnsFor("Invoice", layoutModeOf(chkSuppress.value()), layout);
    fg.Clear();
    fg.setRows(1);
    fg.setCols(static_cast<int>(columns.size()));
    for (int c = 0; c < fg.Cols(); ++c) fg.setTextMatrix(0, c, columns.columns[static_cast<std::size_t>(c)].caption);
  }
  bool fnQBConnect() override {
    connection = globals.NewConnection();
    connection->Open("Kestrow Consulting", "Kestrow Consulting", 2, "3141592653", "", 0);
    return true;
  }
  bool companyUsesAccountNumbers() override { return connection->Company().Preferences().IsUsingAccountNumbers(); }
  std::string serialLotMode() override { return connection->Company().Preferences().IsTrackingSerialOrLotNumber(); }
  bool ssnPreference() override { return connection->Company().Preferences().IsPersonalDataAccessAllowed(); }
  void clearLookupTables() override {}
  bool LoadAccounts() override { return true; }
  bool LoadCustomers(bool) override { return true; }
  bool LoadVendors() override { return true; }
  bool LoadPayrollItems() override { return true; }
  void SaveFilterSelections() override {}
  bool FilterGrid() override { return true; }
  void SaveSettings() override {}
  void disableButtons() override {}
  void enableButtons() override {}

  qb::QBGlobals globals;
  std::shared_ptr<qb::QBConnection> startup, connection;
  LayoutContext layout;
  Grid fg;
  StatusBar sta{1};
  Form frm;
  test::FakeDialogs dialogs;
  ListBox lstTxn;
  OptionGroup optFilter{{"Ref No", "Date", "Since Last Export"}};
  TextBox txtRefNoFrom, txtRefNoTo;
  DatePicker dtpFrom{Date{1990, 1, 1}}, dtpTo{Date{2099, 12, 31}};
  CheckBox chkUseDateModified, chkSuppress, chkIncludeAcctNo, chkFormatDateCurrency, chkSuppressHeader;
  CheckBox chkOpenExcel{"", CheckBox::Checked};
  Label lblLastDate;
  ComboBox cboPaidStatus;
  ListBox lstNames, lstAccounts, lstClasses;
  OptionGroup optExport{{"CSV", "Tab", "Excel", "Pipe"}};
  bool gUseAccountNumbers = false, gSaveFilterSelections = false;
  std::string gPaidStatus;
  Lookups lookups;
  test::FakeClock clock;
  test::FakeSettingsStore settings;
  test::FakeShell shell;
  RetrievalRoutines routines;
};

Program& program() {
  static Program p;
  return p;
}

std::string outputPath(const char* extension) {
  return (benchFolder() / (std::string("vxe-bench-export-out.") + extension)).string();
}

// ---- the yardstick and the writer alone ---------------------------------------

const std::string& fullResponse() {
  static const std::string text = [] {
    qb::SnapshotProcessor processor(qb::CompanySnapshot::load(companyPath()));
    return processor.processRequest(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"13.0\"?>\n<QBXML><QBXMLMsgsRq "
        "onError=\"stopOnError\"><InvoiceQueryRq requestID=\"1\"><TxnDateRangeFilter><FromTxnDate>1990-01-01"
        "</FromTxnDate><ToTxnDate>2099-12-31</ToTxnDate></TxnDateRangeFilter><IncludeLineItems>true"
        "</IncludeLineItems><OwnerID>0</OwnerID></InvoiceQueryRq></QBXMLMsgsRq></QBXML>");
  }();
  return text;
}

struct Figures {
  double snapshotBytes = 0;
  double peakBytes = 0;
  double bareSeconds = 0;
  double csvSeconds = 0;
  double writerSeconds = 0;
  long long rows = 0;
} gFigures;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BareParse(benchmark::State& state) {
  const std::string& text = fullResponse();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    benchmark::DoNotOptimize(result.status);
    seconds += secondsSince(start);
  }
  gFigures.bareSeconds = seconds / static_cast<double>(state.iterations());
  state.counters["response_MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_ExportCsv(benchmark::State& state) {
  Program& p = program();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (p.exportTo(outputPath("csv"), ExportFormat::CSV) != ExportResult::Written)
      state.SkipWithError("the export failed");
    seconds += secondsSince(start);
  }
  gFigures.csvSeconds = seconds / static_cast<double>(state.iterations());
  gFigures.rows = p.fg.Rows() - 1;
  state.counters["rows"] = static_cast<double>(gFigures.rows);
  state.counters["cols"] = p.fg.Cols();
  state.counters["csv_MB"] = static_cast<double>(std::filesystem::file_size(outputPath("csv"))) / 1e6;
  if (gFigures.bareSeconds > 0) state.counters["x_bare_parse"] = gFigures.csvSeconds / gFigures.bareSeconds;
  state.counters["snapshot_MB"] = gFigures.snapshotBytes / 1e6;
  state.counters["peak_rss_MB"] = gFigures.peakBytes / 1e6;
  state.counters["rss_x_snapshot"] = gFigures.peakBytes / gFigures.snapshotBytes;
}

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
      if (r > 0 && (type == coltype::Double || type == coltype::Currency)) number = readPlainNumber(cell);
      if (number) {
        worksheet_write_number(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), *number, nullptr);
      } else {
        text.assign(cell);
        worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), text.c_str(), nullptr);
      }
    }
  }
  workbook_close(workbook);
}

void BM_XlsxWriterAlone(benchmark::State& state) {
  Program& p = program();
  // The grid as the workbook export leaves it, column types included.
  p.exportTo(outputPath("xlsx"), ExportFormat::Excel);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    writeWorkbookAlone(p.fg, outputPath("alone.xlsx"));
    seconds += secondsSince(start);
  }
  gFigures.writerSeconds = seconds / static_cast<double>(state.iterations());
}

void BM_ExportXlsx(benchmark::State& state) {
  Program& p = program();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (p.exportTo(outputPath("xlsx"), ExportFormat::Excel) != ExportResult::Written)
      state.SkipWithError("the export failed");
    seconds += secondsSince(start);
  }
  const double perRun = seconds / static_cast<double>(state.iterations());
  state.counters["xlsx_MB"] = static_cast<double>(std::filesystem::file_size(outputPath("xlsx"))) / 1e6;
  if (gFigures.writerSeconds > 0 && gFigures.csvSeconds > 0)
    state.counters["extra_x_writer"] = (perRun - gFigures.csvSeconds) / gFigures.writerSeconds;
}

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_XlsxWriterAlone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ensureCompany();

  // Memory first, in a fresh process: open the company, retrieve, export.
  gFigures.snapshotBytes = static_cast<double>(std::filesystem::file_size(companyPath()));
  Program& p = program();
  const auto start = std::chrono::steady_clock::now();
  if (p.exportTo(outputPath("csv"), ExportFormat::CSV) != ExportResult::Written) {
    std::cerr << "the export failed: " << (p.dialogs.boxes().empty() ? "" : p.dialogs.lastBox().text) << "\n";
    return 1;
  }
  gFigures.peakBytes = static_cast<double>(statusKb("VmHWM")) * 1024;
  std::cerr << "exported " << p.fg.Rows() - 1 << " rows of " << p.fg.Cols() << " cells in " << secondsSince(start)
            << " s; peak resident " << gFigures.peakBytes / 1e6 << " MB for a " << gFigures.snapshotBytes / 1e6
            << " MB snapshot (" << gFigures.peakBytes / gFigures.snapshotBytes << "x)\n";

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* extension : {"csv", "xlsx", "alone.xlsx"}) std::filesystem::remove(outputPath(extension));
  return 0;
}
