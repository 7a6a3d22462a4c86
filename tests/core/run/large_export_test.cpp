// A company large enough that its file is read ahead and its records are
// indexed and parsed on every core, with rows enough that the grid counts,
// arranges and writes them on several: retrieved, its columns arranged as a
// field map does, and exported to a delimited file and a workbook, in this
// process. The ThreadSanitizer build
// runs it to watch every one of those threads at work on real data.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/retrieve/RetrievalFixture.h"
#include "platform/forms/OptionGroup.h"
#include "qb/snapshot/CompanySnapshot.h"
#include "qbgen/CompanyGenerator.h"
#include "run/export/ExportFormat.h"
#include "run/export/ExportToFile.h"
#include "support/FakeSettingsStore.h"
#include "support/FakeShell.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

// The records of a CSV text: line ends outside quotes (a memo holds its own).
std::size_t recordsIn(const std::string& csv) {
  std::size_t records = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    if (csv[i] == '"') quoted = !quoted;
    if (!quoted && csv[i] == '\n') ++records;
  }
  return records;
}

TEST(LargeExport, ACompanyOfTensOfMegabytesIsRetrievedAndWrittenWhole) {
  test::ScratchDir dir;
  const std::string company = dir.file("company.qbxml");
  qbgen::GeneratorOptions options;
  options.invoices = 3400;
  options.linesPerInvoice = 10;
  options.seed = 7;
  qbgen::writeCompany(company, options);
  ASSERT_GT(std::filesystem::file_size(company), qb::SnapshotScale{}.threadsAbove * 3)
      << "the company no longer starts the threads";

  test::RetrievalFixture run("Invoice", qb::CompanySnapshot::load(company));
  const RetrievalOutcome outcome = run.run();
  ASSERT_TRUE(outcome.completed);
  ASSERT_TRUE(run.dialogs.boxes().empty()) << run.dialogs.lastBox().text;
  const int rows = options.invoices * options.linesPerInvoice;
  ASSERT_EQ(run.fg.Rows() - 1, rows);
  // As a field map does: the first column last, the others kept.
  std::vector<int> order;
  for (int c = 1; c < run.fg.Cols(); ++c) order.push_back(c);
  order.push_back(0);
  const std::string firstCaption = run.fg.TextMatrix(0, 0);
  run.fg.arrangeColumns(order);
  ASSERT_EQ(run.fg.TextMatrix(0, run.fg.Cols() - 1), firstCaption);

  OptionGroup optExport{{"CSV", "Tab", "Excel", "Pipe"}, 0};
  CheckBox chkSuppressHeader{"Suppress Header Row"};
  CheckBox chkOpenExcel{"Open Excel after creating file"};
  test::FakeSettingsStore settings;
  test::FakeShell shell;
  for (const auto& [format, name] :
       {std::pair{ExportFormat::CSV, "out.csv"}, std::pair{ExportFormat::Excel, "out.xlsx"}}) {
    SCOPED_TRACE(name);
    optExport.select(static_cast<int>(format));
    ExportJob job{run.parts(),
                  optExport,
                  chkSuppressHeader,
                  chkOpenExcel,
                  run.lblLastDate,
                  run.optFilter,
                  "Invoice",
                  dir.file(name),
                  true,
                  true,
                  false,
                  outcome.retrievedAt,
                  settings,
                  shell,
                  run.clock,
                  [] { return true; }};
    ASSERT_EQ(cmdExportTxns_Click(job), ExportResult::Written);
    ASSERT_TRUE(run.dialogs.boxes().empty()) << run.dialogs.lastBox().text;
  }
  const std::string csv = test::readFileBytes(dir.file("out.csv"));
  EXPECT_EQ(recordsIn(csv), static_cast<std::size_t>(rows + 1));
  EXPECT_EQ(test::readFileBytes(dir.file("out.xlsx")).substr(0, 2), "PK");
}

}  // namespace
}  // namespace vxe
