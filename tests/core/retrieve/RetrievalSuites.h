#pragma once
// The behaviours the retrieval routines share, as parameterised suites. The
// tests themselves stand in the suite's own file (retrieval_errors_test.cpp,
// ...); every routine instantiates a suite in its own file with rows of its
// export type, a company of its records and what the run must show:
//
//   INSTANTIATE_TEST_SUITE_P(CreditMemo, RetrievalErrors, ::testing::Values(ErrorCase{
//       .name = "a bad amount keeps the memos before",
//       .exportType = "Credit Memo",
//       .company = salesCompany("CreditMemo", creditMemo("A", ...) + creditMemo("B", ...)),
//       .title = "Error in frmMain: Function GetCreditMemos",
//       .columns = {{"TxnId", {"A"}}}}), caseName<ErrorCase>);
//
// Every row names its case (the test's name is made of it), the export
// type, the company and, where the case needs more, a `setUp` that sets the
// run's switches before it starts. The macro wants the suite's name
// unqualified: `using test::RetrievalErrors;` in the file that instantiates.

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RetrievalFixture.h"

namespace vxe::test {

using Cells = std::vector<std::string>;
// Columns by caption, each with its data cells from the first row down.
using Columns = std::vector<std::pair<std::string, Cells>>;
// Captions by column index.
using CaptionsAt = std::vector<std::pair<int, std::string>>;
using SetUp = std::function<void(RetrievalFixture&)>;

// The title of the box that tells a run without rows that nothing matched.
inline constexpr const char* kNoRecordsBox = "Varnley Exporter";

// An error met in the middle of a run: reported once under the title of the
// routine (or of the part of it) that met it, the rows before it kept.
struct ErrorCase {
  std::string name;
  std::string exportType;
  TestCompany company;
  SetUp setUp = {};
  std::string title;
  Cells moreBoxes = {};         // the titles of the boxes after it
  Columns columns = {};         // the rows the run kept
  int errorNumber = 13;         // the number the box's text gives
  CaptionsAt captionsAt = {};   // captions the error leaves as they were
  Cells absentCaptions = {};    // captions the error must not have put up
};

// The two sales tax columns of the tax editions (qbXML versions beginning
// "UK", "AU" or "CA") and the line tax code columns.
struct TaxEditionCase {
  std::string name;
  std::string exportType;
  TestCompany company;
  SetUp setUp = {};
  std::string version;
  std::string country = "US";
  bool header = false;
  CaptionsAt captionsAt = {};
  Columns columns = {};
  Cells absentCaptions = {};
};

// Group lines: with group lines shown, a line of a group item gives a row
// per component in its place.
struct GroupLineCase {
  std::string name;
  std::string exportType;
  TestCompany company;
  SetUp setUp = {};
  bool showGroup = true;
  Columns columns = {};
  enum class Items { Unchecked, LookedUp, NotLookedUp } items = Items::Unchecked;
};

// The paid status of the search panel: which queries carry it and which
// records the run gives.
struct PaidStatusCase {
  std::string name;
  std::string exportType;
  TestCompany company;
  SetUp setUp = {};
  std::string paidStatus;  // "All", "Paid" or "Unpaid"
  Cells asked = {};        // what the requests hold
  Cells notAsked = {};     // what they must not
  Columns columns = {};
};

// The name range of the list exports, with and without inactive entries.
struct NameRangeCase {
  std::string name;
  std::string exportType;
  TestCompany company;
  SetUp setUp = {};
  bool includeInactive = false;
  std::string from, to;
  Columns columns = {};
  Cells asked = {};
  Cells notAsked = {};
  std::string progress = {};  // a status text the run showed, "" for none checked
};

// Since Last Export on the list exports: the entries modified since the
// time the last export stored.
struct SinceLastExportCase {
  std::string name;
  std::string exportType;
  TestCompany company;
  SetUp setUp = {};
  bool includeInactive = false;
  std::string lastDate;
  std::string caption;  // the names' column
  Cells kept = {};      // exactly these, unless `partial`
  Cells dropped = {};   // none of these
  bool partial = false;  // `kept` are among the names, not all of them
};

class RetrievalErrors : public ::testing::TestWithParam<ErrorCase> {};
class SalesTaxEditions : public ::testing::TestWithParam<TaxEditionCase> {};
class SalesGroupLines : public ::testing::TestWithParam<GroupLineCase> {};
// The purchase records that carry expense and item lines (bills, item
// receipts, vendor credits, checks, card charges and credits): a group line is
// one row of the group's own name, description, quantity and total, whether
// or not group lines are shown, so the rows add up to the record's total.
class PurchaseGroupLines : public ::testing::TestWithParam<GroupLineCase> {};
class SalesPaidStatus : public ::testing::TestWithParam<PaidStatusCase> {};
class ListNameRange : public ::testing::TestWithParam<NameRangeCase> {};
class ListSinceLastExport : public ::testing::TestWithParam<SinceLastExportCase> {};

// The test's name from the row's: its letters and digits, words joined
// with capitals ("a bad amount" -> "ABadAmount").
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  bool up = true;
  for (const char c : info.param.name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      up = false;
    } else {
      up = true;
    }
  }
  return name;
}

// A failing row is told by its name.
template <class Case>
  requires requires(const Case& c) { c.company.text(); c.name; }
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.exportType << ": " << c.name;
}

// A run without error shows no box, but for the no-records message when it
// found nothing.
inline void expectNoErrorBox(const RetrievalFixture& x) {
  const Cells expected = x.fg.Rows() > 1 ? Cells{} : Cells{kNoRecordsBox};
  EXPECT_EQ(x.boxTitles(), expected) << (x.dialogs.boxes().empty() ? "" : x.dialogs.lastBox().text);
}

// The checks every suite makes of the columns it names.
inline void expectColumns(const RetrievalFixture& x, const Columns& columns) {
  for (const auto& [caption, cells] : columns) EXPECT_EQ(x.column(caption), cells) << caption;
}
inline void expectCaptionsAt(const RetrievalFixture& x, const CaptionsAt& captions) {
  const Cells all = x.captions();
  for (const auto& [index, caption] : captions) {
    ASSERT_LT(static_cast<std::size_t>(index), all.size());
    EXPECT_EQ(all[static_cast<std::size_t>(index)], caption) << "column " << index;
  }
}
inline void expectAbsent(const RetrievalFixture& x, const Cells& captions) {
  for (const std::string& caption : captions) EXPECT_FALSE(x.hasColumn(caption)) << caption;
}
inline void expectRequests(const RetrievalFixture& x, const Cells& asked, const Cells& notAsked) {
  const std::string requests = x.requests();
  for (const std::string& fragment : asked) EXPECT_NE(requests.find(fragment), std::string::npos) << fragment;
  for (const std::string& fragment : notAsked) EXPECT_EQ(requests.find(fragment), std::string::npos) << fragment;
}

}  // namespace vxe::test
