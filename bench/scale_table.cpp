// The scale table: every export type exported once, unattended, from a
// company holding about a million rows of that type (the list types from
// lists of 100,000 entries), each run in a fresh child process.
//
// For each type the snapshot generator writes a company of that type's
// records alone (beside the small lists every company has: 500 customers,
// 50 vendors, 120 items), in a child process of its own; then the program's
// real start-up and unattended run - the main form on the core's services,
// no window, the switches /AUTORUN /TXN=<type> /FILENAME=<file>
// /EXPORTFORMAT=CSV, a date range holding every record for the transaction
// types - runs in a fresh child, its clock from the start until the run has
// written its file (the closing pause left out): cold, in a fresh child's
// memory, which gives the type's peak; then warm, its child first touching
// 1.1 times that peak and keeping it (see bench::touchMemory), so the
// clock sees the work and not the first touch of each page.
//
// Beside it the type's floor (support/ExportFloor.h), warm: the snapshot
// read and parsed once in place, the export's bytes written, on one thread,
// the second of two runs in one child. It needs about three times the
// snapshot's size, more than any export.
//
// Printed: a Markdown table of rows, the file's records (as the floor
// counts them: row ends outside quotes), seconds cold and warm, the floor's
// seconds, the export's warm time over the floor's, peak resident memory,
// the peak over the snapshot's size, seconds per million rows, and the
// machine's load average before and after each type.
//
// usage: bench_scale_table [--types "Invoice,Bill,..."] [--rows N] [--entries N]
//                          [--repeat N] [--folder DIR] [--keep] [--list]
//   --rows     the rows a transaction type aims at (1,000,000)
//   --entries  the entries of a list type (100,000)
//   --repeat   runs of each type; the table gives the medians (1)
//   --folder   where the companies and the exported files go (the temporary
//              folder); each company is removed after its type unless --keep
//   --list     the types and their company options, nothing run
//
// "Deposit ABA" is exported as tab text: a CSV list refuses a receiver name
// holding a comma, and generated customer names hold commas.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ProgramStart.h"
#include "app/QbCompanyConnection.h"
#include "app/SplashForm.h"
#include "app/mainform/MainForm.h"
#include "layout/DataDictionary.h"
#include "layout/ExportTypes.h"
#include "platform/ConsoleDialogs.h"
#include "qb/QBGlobals.h"
#include "qbgen/CompanyGenerator.h"
#include "support/BenchCompany.h"
#include "support/ExportFloor.h"
#include "support/FakeClock.h"
#include "support/FakeFolders.h"
#include "support/FakeRunLocks.h"
#include "support/FakeSettingsStore.h"
#include "support/FakeShell.h"
#include "support/FakeSystemInfo.h"
#include "support/Measuring.h"

namespace {

namespace fs = std::filesystem;
using namespace vxe;
using bench::loadAverage;

struct Settings {
  std::vector<std::string> types;  // empty: all
  int rows = 1'000'000;
  int entries = 100'000;
  int repeat = 1;
  fs::path folder = fs::temp_directory_path();
  bool keep = false;
  bool list = false;
};

// One export type: the records of its company, for `rows` rows or `entries`
// list entries, and the switches its run needs besides the usual ones.
struct ExportRun {
  const char* exportType;
  bool list;
  std::function<void(qbgen::GeneratorOptions&, int rows, int entries)> records;
  std::vector<std::string> switches;
  const char* format = "CSV";
};

// Side by side, a check's expense and item lines give 2.25 rows on average;
// a journal entry has 4 lines, a deposit 2.5; an invoice of 10 lines about
// 10 journal rows, a paycheck 3.4 payroll rows.
const std::vector<ExportRun>& exportRuns() {
  using O = qbgen::GeneratorOptions;
  static const std::vector<ExportRun> runs = {
      {"Account List", true, [](O& o, int, int n) { o.extraAccounts = n; }, {}},
      {"Quendle Bill",
       false,
       [](O& o, int r, int) {
         o.bills = r / 10;
         o.linesPerBill = 20;
         o.billExpenseLines = 10;
         o.deletedTxns = r / 1000;
       },
       {"/QUENDLE BILL"}},
      {"Assembly Item List", true, [](O& o, int, int n) { o.items = n; }, {}},
      {"Bill",
       false,
       [](O& o, int r, int) {
         o.bills = r / 10;
         o.linesPerBill = 20;
         o.billExpenseLines = 10;
       },
       {}},
      {"Bill Payment",
       false,
       [](O& o, int r, int) {
         o.bills = r / 10;
         o.linesPerBill = 2;
         o.billPaymentChecks = {r / 20, 10, 0};
         o.billPaymentCards = {r / 20, 10, 0};
       },
       {}},
      {"Check", false, [](O& o, int r, int) { o.checks = r * 4 / 9; }, {}},
      {"Credit Card Charge", false, [](O& o, int r, int) { o.cardCharges = r * 4 / 9; }, {}},
      {"Credit Card Credit", false, [](O& o, int r, int) { o.cardCredits = r * 4 / 9; }, {}},
      {"Credit Memo",
       false,
       [](O& o, int r, int) {
         o.creditMemos = {r / 10, 10, 0};
       },
       {}},
      {"Customer List", true, [](O& o, int, int n) { o.customers = n; }, {}},
      {"Deposit", false, [](O& o, int r, int) { o.deposits = r * 2 / 5; }, {}},
      {"Deposit ABA", false, [](O& o, int r, int) { o.deposits = r * 2 / 5; }, {"/DEPOSIT ABA"}, "TAB"},
      {"Employee List", true, [](O& o, int, int n) { o.employees = n; }, {}},
      {"Estimate",
       false,
       [](O& o, int r, int) {
         o.estimates = {r / 10, 10, 0};
       },
       {}},
      {"Group Item List",
       true,
       [](O& o, int, int n) {
         o.items = n;
         o.groups = true;
       },
       {}},
      {"Journal Entry", false, [](O& o, int r, int) { o.journalEntries = r / 4; }, {}},
      {"Journal Report",
       false,
       [](O& o, int r, int) {
         o.invoices = r / 10;
         o.linesPerInvoice = 10;
       },
       {}},
      {"Invoice",
       false,
       [](O& o, int r, int) {
         o.invoices = r / 10;
         o.linesPerInvoice = 10;
       },
       {}},
      {"Invoice with Payments",
       false,
       [](O& o, int r, int) {
         o.invoices = r;
         o.linesPerInvoice = 1;
       },
       {}},
      {"Item List", true, [](O& o, int, int n) { o.items = n; }, {}},
      {"Item Receipt",
       false,
       [](O& o, int r, int) {
         o.itemReceipts = {r / 10, 20, 0};
       },
       {}},
      {"Other Name List", true, [](O& o, int, int n) { o.otherNames = n; }, {}},
      {"Payroll Detail Report",
       false,
       [](O& o, int r, int) {
         o.paychecks = r / 34 * 10;
         o.employees = 200;
       },
       {}},
      {"Price Level List", true, [](O& o, int, int n) { o.priceLevels = n; }, {}},
      {"Purchase Order",
       false,
       [](O& o, int r, int) {
         o.purchaseOrders = {r / 10, 10, 0};
       },
       {}},
      {"Receive Payment",
       false,
       [](O& o, int r, int) {
         o.invoices = r / 10;
         o.linesPerInvoice = 1;
         o.receivePayments = {r / 10, 10, 0};
       },
       {}},
      {"Sales Order",
       false,
       [](O& o, int r, int) {
         o.salesOrders = {r / 10, 10, 0};
       },
       {}},
      {"Sales Receipt",
       false,
       [](O& o, int r, int) {
         o.salesReceipts = {r / 10, 10, 0};
       },
       {}},
      {"Statement Charge", false, [](O& o, int r, int) { o.charges = r; }, {}},
      {"Time Tracking", false, [](O& o, int r, int) { o.timeEntries = r; }, {}},
      {"Transaction Detail Report",
       false,
       [](O& o, int r, int) {
         o.invoices = r / 10;
         o.linesPerInvoice = 10;
       },
       {}},
      {"Transfer", false, [](O& o, int r, int) { o.transfers = r; }, {}},
      {"Vendor Credit",
       false,
       [](O& o, int r, int) {
         o.vendorCredits = {r / 10, 20, 0};
       },
       {}},
      {"Vendor List", true, [](O& o, int, int n) { o.vendors = n; }, {}},
  };
  return runs;
}

qbgen::GeneratorOptions companyOptions(const ExportRun& run, const Settings& s) {
  qbgen::GeneratorOptions o = bench::companyOptions([&](qbgen::GeneratorOptions& records) {
    records.invoices = 0;
    run.records(records, s.rows, s.entries);
  });
  // The export skims the stored reports it does not read: only the report
  // types' companies carry them.
  o.reports = std::string(run.exportType).find("Report") != std::string::npos;
  return o;
}

std::string fileTag(const std::string& exportType) {
  std::string tag;
  for (char c : exportType)
    tag += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '-';
  return tag;
}

std::string describe(const qbgen::GeneratorOptions& o) {
  std::ostringstream text;
  const auto part = [&](const char* name, long long value) {
    if (value > 0) text << " " << name << "=" << value;
  };
  part("invoices", o.invoices);
  if (o.invoices > 0) part("lines", o.linesPerInvoice);
  part("bills", o.bills);
  if (o.bills > 0) part("bill-lines", o.linesPerBill);
  const std::pair<const char*, const qbgen::DocumentCounts*> documents[] = {
      {"sales-orders", &o.salesOrders},
      {"estimates", &o.estimates},
      {"sales-receipts", &o.salesReceipts},
      {"credit-memos", &o.creditMemos},
      {"payments", &o.receivePayments},
      {"item-receipts", &o.itemReceipts},
      {"vendor-credits", &o.vendorCredits},
      {"purchase-orders", &o.purchaseOrders},
      {"bill-payment-checks", &o.billPaymentChecks},
      {"bill-payment-cards", &o.billPaymentCards}};
  for (const auto& [name, d] : documents)
    if (d->count > 0) text << " " << name << "=" << d->count << "x" << d->lines;
  part("charges", o.charges);
  part("deleted-txns", o.deletedTxns);
  part("accounts", o.extraAccounts);
  part("other-names", o.otherNames);
  part("checks", o.checks);
  part("card-charges", o.cardCharges);
  part("card-credits", o.cardCredits);
  part("journal-entries", o.journalEntries);
  part("deposits", o.deposits);
  part("time-entries", o.timeEntries);
  part("transfers", o.transfers);
  if (!o.reports) text << " no-reports";
  text << " customers=" << o.customers << " vendors=" << o.vendors << " items=" << o.items
       << " employees=" << o.employees << " paychecks=" << o.paychecks << " price-levels=" << o.priceLevels;
  return text.str();
}

struct Sample {
  double seconds = 0;
  double peakBytes = 0;
  double rows = 0;
  bool ok = false;
  char message[400] = {};
};

// The program's start-up and its unattended run, on the core's services:
// settings in memory, a scratch home, no pause at the end.
Sample runUnattended(const ExportRun& run, const fs::path& company, const fs::path& out, const fs::path& home) {
  fs::remove_all(home);
  test::FakeFolders folders(home.string());
  for (const std::string& folder :
       {folders.documentsPath, folders.userAppDataPath, folders.commonAppDataPath, folders.programFolderPath})
    fs::create_directories(folder);
  std::ofstream(fs::path(folders.programFolderPath) / "fields.vxe", std::ios::binary) << dataDictionaryText();

  std::vector<std::string> arguments = {"/AUTORUN",
                                        "/TXN=" + std::string(run.exportType),
                                        "/QB_COMPANY_PATH=" + company.string(),
                                        "/FILENAME=" + out.string(),
                                        "/EXPORTFORMAT=" + std::string(run.format),
                                        "/NOEXCEL"};
  if (!run.list) arguments.insert(arguments.end(), {"/FILTER=DATE", "/RANGEFROM=1/1/1990", "/RANGETO=12/31/2099"});
  arguments.insert(arguments.end(), run.switches.begin(), run.switches.end());

  std::ostringstream boxes;
  ConsoleDialogs dialogs(boxes);
  test::FakeSettingsStore settings;
  test::FakeShell shell;
  test::FakeClock clock;
  test::FakeSystemInfo systemInfo;
  test::FakeRunLocks runLocks;
  qb::QBGlobals globals;
  QbConnectionMaker connections(globals);
  Platform platform{dialogs,
                    settings,
                    shell,
                    folders,
                    clock,
                    systemInfo,
                    runLocks,
                    folders.programFolderPath,
                    "varnley-exporter",
                    CommandLine::fromArguments(arguments),
                    true};

  const auto start = std::chrono::steady_clock::now();
  MainForm form(platform, connections);
  SplashForm splash;
  NoWindows windows;
  Main(form, splash, windows);
  if (!form.unloaded()) form.Form_Activate();
  Sample sample;
  sample.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sample.peakBytes = static_cast<double>(bench::statusKb("VmHWM")) * 1024;
  sample.rows = form.fg.Rows() - 1;
  sample.ok = form.autoRunResult() == std::optional<std::string>("OK") && fs::exists(out);
  const std::string said =
      sample.ok ? std::string() : "result \"" + form.autoRunResult().value_or("none") + "\"; boxes: " + boxes.str();
  said.copy(sample.message, sizeof sample.message - 1);
  return sample;
}

struct Row {
  std::string exportType;
  double rows = 0, records = 0, seconds = 0, warmSeconds = 0, floorSeconds = 0, peakMb = 0, snapshotMb = 0;
  std::string loadBefore, loadAfter;
};

void printTable(const std::vector<Row>& rows, const Settings& s) {
  std::printf(
      "\n| export type | rows | records | seconds | warm s | floor warm s | warm / floor | peak MB | snapshot MB "
      "| peak / snapshot | s per 1M rows | load before | load after |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|---|\n");
  for (const Row& r : rows)
    std::printf("| %s | %.0f | %.0f | %.2f | %.2f | %.2f | %.2f | %.0f | %.0f | %.2f | %.2f | %s | %s |\n",
                r.exportType.c_str(), r.rows, r.records, r.seconds, r.warmSeconds, r.floorSeconds,
                r.floorSeconds > 0 ? r.warmSeconds / r.floorSeconds : 0.0, r.peakMb, r.snapshotMb,
                r.snapshotMb > 0 ? r.peakMb / r.snapshotMb : 0.0, r.rows > 0 ? r.seconds / r.rows * 1e6 : 0.0,
                r.loadBefore.c_str(), r.loadAfter.c_str());
  std::printf("\n(medians of %d run%s; load average after: %s)\n", s.repeat, s.repeat == 1 ? "" : "s",
              loadAverage().c_str());
  std::fflush(stdout);
}

Settings readSettings(int argc, char** argv) {
  Settings s;
  const auto number = [](const std::string& name, const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!*text || *end || value <= 0) throw std::invalid_argument(name + " needs a whole number above 0");
    return static_cast<int>(value);
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> const char* {
      if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--types") {
      std::stringstream list(value());
      for (std::string type; std::getline(list, type, ',');)
        if (!type.empty()) s.types.push_back(type);
    } else if (arg == "--rows") {
      s.rows = number(arg, value());
    } else if (arg == "--entries") {
      s.entries = number(arg, value());
    } else if (arg == "--repeat") {
      s.repeat = number(arg, value());
    } else if (arg == "--folder") {
      s.folder = value();
    } else if (arg == "--keep") {
      s.keep = true;
    } else if (arg == "--list") {
      s.list = true;
    } else {
      throw std::invalid_argument("unknown argument \"" + arg + "\" (see the top of bench/scale_table.cpp)");
    }
  }
  for (const std::string& type : s.types) {
    const auto& runs = exportRuns();
    if (std::none_of(runs.begin(), runs.end(), [&](const ExportRun& t) { return type == t.exportType; }))
      throw std::invalid_argument("no export type \"" + type + "\"");
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  try {
    s = readSettings(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_scale_table: %s\n", e.what());
    return 2;
  }
  // Every type of the catalogue has its company.
  for (const std::string& type : exportTypeCatalogue(true, true)) {
    const auto& runs = exportRuns();
    if (std::none_of(runs.begin(), runs.end(), [&](const ExportRun& t) { return type == t.exportType; })) {
      std::fprintf(stderr, "bench_scale_table: no company for \"%s\"\n", type.c_str());
      return 1;
    }
  }
  fs::create_directories(s.folder);
  std::vector<Row> table;
  int failures = 0;
  std::printf("scale table: transaction types at about %d rows, list types at %d entries; load %s\n", s.rows, s.entries,
              loadAverage().c_str());
  for (const ExportRun& run : exportRuns()) {
    if (!s.types.empty() && std::find(s.types.begin(), s.types.end(), run.exportType) == s.types.end()) continue;
    const qbgen::GeneratorOptions options = companyOptions(run, s);
    if (s.list) {
      std::printf("%-26s%s\n", run.exportType, describe(options).c_str());
      continue;
    }
    const std::string tag = fileTag(run.exportType);
    // Named by its size too, so that a company kept from a run of another size is never taken for it.
    const fs::path company =
        s.folder / ("vxe-scale-" + tag + "-" + std::to_string(run.list ? s.entries : s.rows) + ".qbxml");
    const fs::path out = s.folder / ("vxe-scale-" + tag + (std::string(run.format) == "CSV" ? ".csv" : ".txt"));
    const fs::path home = s.folder / "vxe-scale-home";
    try {
      const auto generating = std::chrono::steady_clock::now();
      bench::ensureCompany(company.string(), options);
      const double generated = std::chrono::duration<double>(std::chrono::steady_clock::now() - generating).count();
      Row row;
      row.exportType = run.exportType;
      row.snapshotMb = static_cast<double>(fs::file_size(company)) / 1e6;
      row.loadBefore = loadAverage();
      std::vector<double> rows, records, seconds, warmSeconds, floorSeconds, peaks;
      for (int attempt = 0; attempt < s.repeat; ++attempt) {
        const Sample cold = bench::inChildProcess<Sample>([&] { return runUnattended(run, company, out, home); });
        if (!cold.ok) throw std::runtime_error(cold.message);
        const Sample warm = bench::inChildProcess<Sample>([&] {
          bench::keepFreedMemory();
          bench::touchMemory(static_cast<std::size_t>(cold.peakBytes * 1.1));
          return runUnattended(run, company, out, home);
        });
        if (!warm.ok) throw std::runtime_error(warm.message);
        const bench::FloorSample floor =
            bench::measureFloor(company.string(), out.string(), out.string() + ".floor", true);
        rows.push_back(cold.rows);
        records.push_back(floor.records);
        seconds.push_back(cold.seconds);
        warmSeconds.push_back(warm.seconds);
        floorSeconds.push_back(floor.seconds);
        peaks.push_back(cold.peakBytes / 1e6);
        std::fprintf(stderr,
                     "  %s run %d: cold %.2f s, warm %.2f s, floor warm %.2f s (%.0f MB), warm / floor %.2f; load %s\n",
                     run.exportType, attempt + 1, cold.seconds, warm.seconds, floor.seconds, floor.peakBytes / 1e6,
                     warm.seconds / floor.seconds, loadAverage().c_str());
      }
      row.rows = bench::median(rows);
      row.records = bench::median(records);
      row.seconds = bench::median(seconds);
      row.warmSeconds = bench::median(warmSeconds);
      row.floorSeconds = bench::median(floorSeconds);
      row.peakMb = bench::median(peaks);
      row.loadAfter = loadAverage();
      std::fprintf(stderr, "  %s: %.0f rows in %.2f s, peak %.0f MB (company %.0f MB written in %.1f s)\n",
                   run.exportType, row.rows, row.seconds, row.peakMb, row.snapshotMb, generated);
      table.push_back(row);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "  %s failed: %s\n", run.exportType, e.what());
      ++failures;
    }
    fs::remove(out);
    fs::remove_all(home);
    if (!s.keep) fs::remove(company);
  }
  if (!s.list) printTable(table, s);
  return failures == 0 ? 0 : 1;
}
