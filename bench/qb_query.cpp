// The data layer on a large company: 100,000 invoices of 10 lines each.
//
//  - BM_BareParse: a plain pugixml parse of the response text a full-range
//    invoice query with lines gives (the yardstick); BM_BareParseInPlace the
//    same with the client's own flags (in place, values embedded), the
//    stricter yardstick.
//  - BM_FullRangeInvoiceQuery: the same query through the library: the
//    processor answers (page by page, handing its records over parsed) and
//    every record and line is walked. Its counter x_bare_parse is its time over the
//    faster yardstick's, measured side by side in this run.
//  - BM_FindByTxnID: one invoice by its TxnID, in companies of 10,000 and
//    100,000 invoices (the time should not grow with the company).
//
// Resident memory is measured once before the benchmarks (so the yardstick's
// own allocations do not count): peak resident size of the process while the
// company is loaded and the full-range query walked, against the snapshot's
// size (counter rss_x_snapshot).
//
// The companies are written by the snapshot generator into the temporary
// folder, in a child process, the first time; later runs reuse them.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qb/QBConnection.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/snapshot/SnapshotProcessor.h"
#include "qbgen/CompanyGenerator.h"
#include "support/BenchCompany.h"
#include "support/Measuring.h"

namespace {

using namespace vxe::qb;

constexpr int kLargeCompany = 100000;
constexpr int kLinesPerInvoice = 10;

std::string companyPath(int invoices) {
  return (std::filesystem::temp_directory_path() /
          ("vxe-bench-qb-" + std::to_string(invoices) + "x" + std::to_string(kLinesPerInvoice) + ".qbxml"))
      .string();
}

vxe::qbgen::GeneratorOptions companyOptions(int invoices) {
  vxe::qbgen::GeneratorOptions o;
  o.customers = 500;
  o.vendors = 50;
  o.items = 120;
  o.invoices = invoices;
  o.linesPerInvoice = kLinesPerInvoice;
  o.seed = 7;
  o.customFields = true;
  o.groups = true;
  o.unitsOfMeasure = true;
  o.sites = true;
  o.serialLot = true;
  return o;
}

void ensureCompany(int invoices) { vxe::bench::ensureCompany(companyPath(invoices), companyOptions(invoices)); }

using vxe::bench::statusKb;

// One open library per company, kept for the whole run.
struct Library {
  explicit Library(int invoices) {
    globals.SetDefaultCompanyPath(companyPath(invoices));
    connection = globals.NewConnection();
    connection->Open("Kestrow Consulting", "Kestrow Consulting", 2, "3141592653", "", 0);
  }
  QBGlobals globals;
  std::shared_ptr<QBConnection> connection;
};

Library& library(int invoices) {
  static std::map<int, std::unique_ptr<Library>> libraries;
  auto& slot = libraries[invoices];
  if (!slot) slot = std::make_unique<Library>(invoices);
  return *slot;
}

struct Walked {
  long long invoices = 0;
  long long lines = 0;
  double sum = 0;
};

// The query and a walk over everything a retrieval reads of it.
Walked queryAndWalk(QBGlobals& globals) {
  QueryCollection& invoices = globals.InvoiceQuery();
  invoices.SetIncludeCustomFields(true);
  invoices.RunDateRange(vxe::DateTime{{1990, 1, 1}}, vxe::DateTime{{2099, 12, 31}}, false, true);
  Walked w;
  const int n = invoices.Count();
  for (int i = 1; i <= n; ++i) {
    const Record invoice = invoices.Item(i);
    ++w.invoices;
    w.sum += invoice.text("TxnID")->size() + invoice.text("RefNumber").value_or("").size();
    w.sum += invoice.date("TxnDate")->day + invoice.amount("Subtotal").value_or(0) +
             invoice.amount("BalanceRemaining").value_or(0);
    w.sum += invoice.text("CustomerRef.FullName").value_or("").size() +
             invoice.address("BillAddress").City.value_or("").size();
    w.sum += invoice.customFields().Count();
    const LineList lines = invoice.itemLines();
    for (int j = 1; j <= lines.Count(); ++j) {
      const Record line = lines.Item(j);
      ++w.lines;
      if (line.isGroupLine()) {
        w.sum += line.amount("TotalAmount").value_or(0);
        const LineList components = line.itemLines();
        for (int k = 1; k <= components.Count(); ++k) w.sum += components.Item(k).amount("Amount").value_or(0);
      } else {
        w.sum += line.text("ItemRef.FullName").value_or("").size() + line.text("Desc").value_or("").size() +
                 line.quantity("Quantity").value_or(0) + line.amount("Amount").value_or(0);
      }
    }
  }
  return w;
}

struct Memory {
  double snapshotBytes = 0;
  double peakBytes = 0;
  double baselineBytes = 0;
} gMemory;

double gBareSecondsPerRun = 0;

// Keeps the faster of the yardsticks.
void yardstick(double secondsPerRun) {
  if (gBareSecondsPerRun == 0 || secondsPerRun < gBareSecondsPerRun) gBareSecondsPerRun = secondsPerRun;
}

// The response to the full-range query as one document, without paging.
const std::string& fullResponse() {
  static const std::string text = [] {
    SnapshotProcessor processor(CompanySnapshot::load(companyPath(kLargeCompany)));
    return processor.processRequest(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"13.0\"?>\n<QBXML><QBXMLMsgsRq "
        "onError=\"stopOnError\"><InvoiceQueryRq requestID=\"1\"><TxnDateRangeFilter><FromTxnDate>1990-01-01"
        "</FromTxnDate><ToTxnDate>2099-12-31</ToTxnDate></TxnDateRangeFilter><IncludeLineItems>true"
        "</IncludeLineItems><OwnerID>0</OwnerID></InvoiceQueryRq></QBXMLMsgsRq></QBXML>");
  }();
  return text;
}

void BM_BareParse(benchmark::State& state) {
  const std::string& text = fullResponse();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    benchmark::DoNotOptimize(result.status);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  yardstick(seconds / static_cast<double>(state.iterations()));
  state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
  state.counters["response_MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_BareParseInPlace(benchmark::State& state) {
  const std::string& text = fullResponse();
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = text;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer_inplace(
        copy.data(), copy.size(), pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_utf8);
    benchmark::DoNotOptimize(result.status);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    doc.reset();
    copy = std::string();
    state.ResumeTiming();
  }
  yardstick(seconds / static_cast<double>(state.iterations()));
  state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations());
}

void BM_FullRangeInvoiceQuery(benchmark::State& state) {
  Library& lib = library(kLargeCompany);
  lib.globals.InvoiceQuery().SetPageSize(static_cast<int>(state.range(0)));
  Walked w;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    w = queryAndWalk(lib.globals);
    benchmark::DoNotOptimize(w.sum);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  lib.globals.InvoiceQuery().Clear();
  const double perRun = seconds / static_cast<double>(state.iterations());
  state.counters["invoices"] = static_cast<double>(w.invoices);
  state.counters["lines"] = static_cast<double>(w.lines);
  state.counters["lines_per_s"] =
      benchmark::Counter(static_cast<double>(w.lines) * state.iterations(), benchmark::Counter::kIsRate);
  if (gBareSecondsPerRun > 0) state.counters["x_bare_parse"] = perRun / gBareSecondsPerRun;
  state.counters["snapshot_MB"] = gMemory.snapshotBytes / 1e6;
  state.counters["peak_rss_MB"] = gMemory.peakBytes / 1e6;
  state.counters["rss_x_snapshot"] = gMemory.peakBytes / gMemory.snapshotBytes;
}

void BM_FindByTxnID(benchmark::State& state) {
  const int invoices = static_cast<int>(state.range(0));
  Library& lib = library(invoices);
  // TxnIDs spread over the company, read once.
  std::vector<std::string> ids;
  {
    QueryCollection& all = lib.globals.InvoiceQuery();
    all.SetPageSize(5000);
    all.RunDateRange(vxe::DateTime{{1990, 1, 1}}, vxe::DateTime{{2099, 12, 31}}, false);
    for (int i = 1; i <= all.Count(); i += all.Count() / 97) ids.push_back(*all.Item(i).text("TxnID"));
    all.Clear();
  }
  std::size_t next = 0;
  for (auto _ : state) {
    auto found = lib.globals.InvoiceQuery().FindByTxnID(ids[next++ % ids.size()]);
    benchmark::DoNotOptimize(found);
  }
  state.counters["company_invoices"] = invoices;
}

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BareParseInPlace)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FullRangeInvoiceQuery)->Unit(benchmark::kMillisecond)->Iterations(2)->Arg(500)->Arg(2000);
BENCHMARK(BM_FindByTxnID)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(kLargeCompany);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ensureCompany(kLargeCompany);
  ensureCompany(10000);

  // Memory first: load the company and walk the full-range query once.
  gMemory.baselineBytes = static_cast<double>(statusKb("VmRSS")) * 1024;
  gMemory.snapshotBytes = static_cast<double>(std::filesystem::file_size(companyPath(kLargeCompany)));
  Library& lib = library(kLargeCompany);
  const Walked w = queryAndWalk(lib.globals);
  lib.globals.InvoiceQuery().Clear();
  gMemory.peakBytes = static_cast<double>(statusKb("VmHWM")) * 1024;
  std::cerr << "walked " << w.invoices << " invoices, " << w.lines << " lines; peak resident "
            << gMemory.peakBytes / 1e6 << " MB for a " << gMemory.snapshotBytes / 1e6 << " MB snapshot ("
            << gMemory.peakBytes / gMemory.snapshotBytes << "x)\n";

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
