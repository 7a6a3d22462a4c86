// The lookup tables.
//
//  - BM_Lookup/N: one lookup in a table of N names (1,000 to 1,000,000),
//    names drawn at random, half of them found and half absent. The time per
//    lookup should not grow with N.
//  - BM_FillTable/N: filling a table of N names and one value, as a load
//    writes it (index reserved for the count, then row by row).
//  - BM_LoadCustomers: LoadCustomers over the library from a generated
//    company of 100,000 customers (whole list, paged), in memory.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "qb/QBConnection.h"
#include "qb/QBGlobals.h"
#include "qb/lookups/Lookups.h"
#include "qb/snapshot/SnapshotProcessor.h"
#include "qbgen/CompanyGenerator.h"
#include "support/FakeDialogs.h"

namespace {

using vxe::LookupTable;

// Names like the full names of customers and jobs, most too long to live
// inside their string objects.
std::string nameOf(int i) {
  std::string name("Customer ");
  name += std::to_string(i);
  if (i % 3 == 0) name += ":Job 1";
  return name;
}

std::string numberOf(int i) {
  std::string number("C-");
  number += std::to_string(i);
  return number;
}

void fill(LookupTable& table, int rows) {
  table.Reserve(static_cast<std::size_t>(rows));  // as a load does, knowing the list's count
  for (int i = 0; i < rows; ++i) table.SetValue(table.AddRow(nameOf(i)), 1, numberOf(i));
}

void BM_Lookup(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  LookupTable table(2);
  fill(table, rows);
  // Probe names prepared beforehand: half present, half absent (numbers
  // beyond the table).
  std::mt19937 random(42);
  std::uniform_int_distribution<int> pick(0, 2 * rows - 1);
  std::vector<std::string> probes;
  for (int i = 0; i < 4096; ++i) probes.push_back(nameOf(pick(random)));
  std::size_t next = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    const std::string& value = table.Lookup(probes[next], 1);
    found += !value.empty();
    benchmark::DoNotOptimize(value.data());
    next = (next + 1) & 4095;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["found_share"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Lookup)->Arg(1000)->Arg(100000)->Arg(1000000);

void BM_FillTable(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  for (auto _ : state) {
    LookupTable table(2);
    fill(table, rows);
    benchmark::DoNotOptimize(table.Rows());
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_FillTable)->Arg(1000000)->Unit(benchmark::kMillisecond);

constexpr int kCustomers = 100000;

void BM_LoadCustomers(benchmark::State& state) {
  vxe::qbgen::GeneratorOptions options;
  options.customers = kCustomers;
  options.vendors = 1;
  options.items = 1;
  options.invoices = 1;
  options.linesPerInvoice = 1;
  options.multicurrency = true;
  static const auto company =
      vxe::qb::CompanySnapshot::fromText(vxe::qbgen::generateCompany(options), "generated company");
  vxe::qb::QBGlobals globals;
  auto processor = std::make_shared<vxe::qb::SnapshotProcessor>(company);
  globals.SetCompanyOpener([processor](const std::string&, bool) { return processor; });
  const auto connection = globals.NewConnection();
  connection->Open("Kestrow Consulting", "Kestrow Consulting", 2, "3141592653", "company", 0);

  vxe::Lookups lookups;
  vxe::test::FakeDialogs dialogs;
  for (auto _ : state) vxe::LoadCustomers(true, lookups, globals, dialogs);
  if (!dialogs.boxes().empty()) state.SkipWithError(dialogs.boxes().front().text.c_str());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lookups.gCustomerTable.Rows()));
  state.counters["rows"] = static_cast<double>(lookups.gCustomerTable.Rows());
}
BENCHMARK(BM_LoadCustomers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
