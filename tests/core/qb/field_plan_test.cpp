#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "qb/FieldPlan.h"

namespace vxe::qb {
namespace {

// A record that makes a lookup by name easy to get wrong: names that begin
// alike or are a prefix of another, a name given twice, aggregates reached
// by several paths and one given twice, empty and absent values, text and a
// comment among the children.
constexpr const char* kRecord = R"(<BillRet>
  <TxnID>7-1700000000</TxnID>
  <!-- a comment -->
  <AmountDue>10.50</AmountDue>
  <Amount>3.00</Amount>
  <Memo></Memo>
  <MemoLine>not the memo</MemoLine>
  <VendorRef><ListID>80-1</ListID><FullName>Ace &amp; Co</FullName></VendorRef>
  <VendorAddress><Addr1>1 Main St</Addr1><City>Bayshore</City><Addr1>second line one</Addr1></VendorAddress>
  <RefNumber>B-1</RefNumber>
  <RefNumber>B-2</RefNumber>
  <ExpenseLineRet><TxnLineID>8</TxnLineID><Amount>1.00</Amount><AccountRef><FullName>Repairs</FullName></AccountRef></ExpenseLineRet>
  <ExpenseLineRet><TxnLineID>9</TxnLineID><Amount>2.00</Amount></ExpenseLineRet>
  <Deep><Deeper><Deepest>bottom</Deepest></Deeper></Deep>
</BillRet>)";

TEST(FieldPlan, FindsWhatTheRecordsOwnLookupsFindInOneWalk) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(kRecord));
  const Record record(nullptr, doc.first_child());
  const std::vector<std::string_view> paths = {
      "TxnID",
      "Amount",
      "AmountDue",
      "Memo",
      "MemoLine",
      "VendorRef.FullName",
      "VendorRef.ListID",
      "VendorAddress.Addr1",
      "VendorAddress.City",
      "VendorAddress.State",
      "RefNumber",
      "ExpenseLineRet.Amount",
      "ExpenseLineRet.AccountRef.FullName",
      "ExpenseLineRet.TxnLineID",
      "Deep.Deeper.Deepest",
      "Deep.Deeper",
      "Nothing",
      "Nothing.Below",
      "VendorRef.FullName",
      "TxnID.Inside",
  };
  const FieldPlan plan(paths);
  ASSERT_EQ(plan.size(), paths.size());
  std::vector<const char*> values(paths.size(), "stale");
  plan.read(record, values);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::optional<std::string_view> expected = record.view(paths[i]);
    if (!expected) {
      EXPECT_EQ(values[i], nullptr) << paths[i];
    } else {
      ASSERT_NE(values[i], nullptr) << paths[i];
      EXPECT_EQ(std::string_view(values[i]), *expected) << paths[i];
    }
  }
  // The first of a name given twice.
  EXPECT_STREQ(values[10], "B-1");
  EXPECT_STREQ(values[7], "1 Main St");
  EXPECT_STREQ(values[11], "1.00");
  EXPECT_STREQ(values[3], "");
}

TEST(FieldPlan, AnEmptyRecordOrPlanGivesNothing) {
  const FieldPlan plan(std::vector<std::string_view>{"TxnID", "VendorRef.FullName"});
  std::vector<const char*> values(2, "stale");
  plan.read(Record(), values);
  EXPECT_EQ(values[0], nullptr);
  EXPECT_EQ(values[1], nullptr);

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(kRecord));
  const FieldPlan none;
  std::vector<const char*> noValues;
  none.read(Record(nullptr, doc.first_child()), noValues);
  EXPECT_EQ(none.size(), 0u);
}

}  // namespace
}  // namespace vxe::qb
