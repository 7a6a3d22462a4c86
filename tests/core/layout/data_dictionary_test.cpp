/*
 * Checks the data dictionary text built from the layouts. The shipped data/fields.vxe must match
 * it byte for byte. Each line is "type,caption,code" ending in CRLF, and the code must be the one
 * dataDictionaryCode gives for that caption. writeDataDictionary must put the same text on disk or
 * throw RuntimeError when it cannot. The amount-caption cases fix which captions get code 5 and
 * which fall back to 0.
 */
#include <gtest/gtest.h>

#include <set>

#include "layout/ColumnLayout.h"
#include "layout/DataDictionary.h"
#include "layout/ExportTypes.h"
#include "platform/RuntimeError.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

TEST(DataDictionary, TheInstalledFieldTypeFileIsTheOneTheLayoutsGive) {
  // The comparison is exact, so any layout change that adds, drops or renames a column fails here
  // until the file is regenerated.
  const std::string shipped = test::readFileBytes(std::string(VXE_SOURCE_DIR) + "/data/fields.vxe");
  EXPECT_TRUE(shipped == dataDictionaryText())
      << "data/fields.vxe is out of step with the layouts; regenerate it with write_data_dict";
}

TEST(DataDictionary, AmountCaptionsAreDoublesWhateverTheirCase) {
  struct Case {
    const char* caption;
    int code;
  };
  // "Applied To" and "Applied to" both give 5, so that word may differ in case. Plain "Amount",
  // other prefixes, a trailing blank ("TxnLine Amount ") and the empty caption all give 0.
  const Case cases[] = {{"Applied To Invoice Amount", 5},
                        {"Applied to Invoice Amount", 5},
                        {"Applied to Invoice Disc Amount", 5},
                        {"TxnExpLine Amount", 5},
                        {"TxnItemLine Cost", 5},
                        {"TxnItemLine Amount", 5},
                        {"TxnLine Cost", 5},
                        {"TxnLine Amount", 5},
                        {"SubTotal", 5},
                        {"SalesTaxTotal", 5},
                        {"BalanceRemaining", 5},
                        {"Amount", 0},
                        {"Payment Amount", 0},
                        {"ExpLine Amount", 0},
                        {"TxnLine Amount ", 0},
                        {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(dataDictionaryCode(c.caption), c.code) << c.caption;
}

TEST(DataDictionary, OneCrLfLinePerTypeAndCaptionCoveringEveryModeEditionAndOptionalColumn) {
  const std::string text = dataDictionaryText();
  // Checking the size first keeps substr from throwing out_of_range on a text shorter than two
  // characters.
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

  std::set<std::pair<std::string, std::string>> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    // Every line, the last one included, must end in CRLF; a line without it would leave find at
    // npos.
    ASSERT_NE(end, std::string::npos);
    const std::string line = text.substr(start, end - start);
    // A bare LF inside a line would be a line break that was not written as CRLF.
    ASSERT_EQ(line.find('\n'), std::string::npos);
    // Exactly two commas means neither type nor caption may contain one, so the first and last
    // comma split the line unambiguously.
    ASSERT_EQ(std::count(line.begin(), line.end(), ','), 2) << line;
    const auto a = line.find(','), b = line.rfind(',');
    // For a line such as "Bill,SubTotal,5", a is 4 and b is 13. type is then "Bill", and caption
    // is substr(5, 8), which is "SubTotal".
    const std::string type = line.substr(0, a), caption = line.substr(a + 1, b - a - 1);
    EXPECT_EQ(line.substr(b + 1), std::to_string(dataDictionaryCode(caption))) << line;
    // A pair already in the set means one caption was written twice for the same type.
    EXPECT_TRUE(lines.insert({type, caption}).second) << "twice: " << line;
    start = end + 2;
  }

  // These pairs come from different modes, editions and optional settings. All of them must be
  // present, which shows the text is built with every such column included.
  const std::pair<std::string, std::string> expected[] = {{"Bill", "TxnExpLine Sales Tax Code"},
                                                          {"Bill", "Unit of Measure"},
                                                          {"Quendle Bill", "TxnItemLine Sales Tax Code"},
                                                          {"Credit Card Charge", "Inventory Bin"},
                                                          {"Purchase Order", "TxnLine Manuf Part Number"},
                                                          {"Journal Entry", "Amounts In Home Currency"},
                                                          {"Journal Entry", "Exchange Rate"},
                                                          {"Vendor List", "Prefill Account"},
                                                          {"Item List", "BarCodeValue"},
                                                          {"Invoice", "To Be E-Mailed"},
                                                          {"Receive Payment", "Customer Account Number"},
                                                          {"Deposit ABA", "Receiver Name"},
                                                          {"Invoice", "Class"}};
  for (const auto& e : expected) EXPECT_TRUE(lines.count(e)) << e.first << "," << e.second;

  // No line may have an empty caption or a "User Defined" caption. rfind with a start of 0 only
  // tests whether the caption begins with that prefix.
  for (const auto& [type, caption] : lines) {
    EXPECT_FALSE(caption.empty()) << type;
    EXPECT_EQ(caption.rfind("User Defined", 0), std::string::npos) << type;
  }
  // Every export type is listed.
  std::set<std::string> types;
  for (const auto& l : lines) types.insert(l.first);
  // The number of distinct types must equal the full catalogue size, with both switched types
  // counted, so every type contributes at least one line.
  EXPECT_EQ(types.size(), exportTypeCatalogue(true, true).size());
}

TEST(DataDictionary, WriteDataDictionaryWritesTheTextAndReportsAFailure) {
  test::ScratchDir dir;
  // ScratchDir gives a writable folder. A path into a folder that does not exist must raise
  // RuntimeError rather than write nothing without notice.
  writeDataDictionary(dir.file("fields.vxe"));
  EXPECT_EQ(test::readFileBytes(dir.file("fields.vxe")), dataDictionaryText());
  EXPECT_THROW(writeDataDictionary(dir.file("missing/folder/fields.vxe")), RuntimeError);
}

}  // namespace
}  // namespace vxe
