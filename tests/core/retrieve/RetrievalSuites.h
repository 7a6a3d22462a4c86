#pragma once
// The behaviours the retrieval routines share, as parameterised suites. The
// tests themselves stand in the suite's own file (retrieval_errors_test.cpp,
// ...); the rows come from the types:
//  - the sales and list types are described once (SalesTypes.h,
//    lists/ListTypes.h), and sales_types_test.cpp and list_types_test.cpp
//    write every type's rows of what they share from its description;
//  - each type's own file adds its golden rows (GoldenRows) and the rows of
//    what only it shows:
//
//   INSTANTIATE_TEST_SUITE_P(CreditMemo, SalesTaxEditions, ::testing::Values(TaxEditionCase{
//       .name = "version CA3.0",
//       .exportType = kType.exportType,
//       .company = kType.company(kType.record("A", "1", ...)),
//       .version = "CA3.0",
//       .columns = {{"TxnLine TaxCode", {"G"}}}}), caseName<TaxEditionCase>);
//
// Every row names its case (the test's name is made of it), the export
// type, the company and, where the case needs more, a `setUp` that sets the
// run's switches before it starts. The macro wants the suite's name
// unqualified: the files that instantiate stand in namespace vxe::test.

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
// routine (or of the part of it) that met it, the rows before it kept, and
// no other box after it (not even that no record was found).
struct ErrorCase {
  std::string name;
  std::string exportType;
  TestCompany company;
  SetUp setUp = {};
  std::string title;
  Columns columns = {};        // the rows the run kept
  int errorNumber = 13;        // the number the box's text gives
  CaptionsAt captionsAt = {};  // captions the error leaves as they were
  Cells absentCaptions = {};   // captions the error must not have put up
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
  std::string caption;   // the names' column
  Cells kept = {};       // exactly these, unless `partial`
  Cells dropped = {};    // none of these
  bool partial = false;  // `kept` are among the names, not all of them
};

// The cells the layout's switches add, each under its own caption, in line
// or header mode.
struct OptionalCellsCase {
  std::string name;
  std::string exportType;
  TestCompany company;
  SetUp setUp = {};
  bool header = false;
  Columns columns = {};
  Cells absentCaptions = {};  // the line's cells, in header mode
};

// A type's rows written out whole: every cell of every row under its
// caption, for the records of the company.
struct GoldenCase {
  std::string name;
  std::string exportType;
  TestCompany company;
  SetUp setUp = {};
  bool header = false;  // transaction lines suppressed
  Table rows = {};
  Cells captions = {};              // the whole caption row, where the case names it
  Columns columns = {};             // columns the case names by caption
  std::string progress = {};        // a status text the run showed, "" for none checked
  Cells asked = {}, notAsked = {};  // what the requests hold, and must not
};

// The search options of the types that search dates: by reference number
// (which most of them read as the date pickers' period), by date, by date
// modified, and since the last export.
struct DateSearchCase {
  std::string name;
  std::string exportType;
  TestCompany company;
  SetUp setUp = {};
  int option = 0;
  bool useDateModified = false;
  std::string filter;  // the query's filter
  std::string idCaption;
  Cells ids = {};  // what the run gives
  Cells asked = {}, notAsked = {};
};

// A list's full entry through an interface version older than the cells
// the later versions added: those cells empty, the others where they were.
struct OlderInterfaceCase {
  std::string name;
  std::string exportType;
  TestCompany company;
  SetUp setUp = {};
  float interfaceVersion = 5.0f;
  std::size_t cells = 0;  // in the row
  Cells empty = {};       // captions of the cells left empty
  Columns kept = {};      // cells written as before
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
class GoldenRows : public ::testing::TestWithParam<GoldenCase> {};
class SalesOptionalCells : public ::testing::TestWithParam<OptionalCellsCase> {};
class TxnDateSearch : public ::testing::TestWithParam<DateSearchCase> {};
class ListOlderInterface : public ::testing::TestWithParam<OlderInterfaceCase> {};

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
requires requires(const Case& c) {
  c.company.text();
  c.name;
}
void PrintTo(const Case& c, std::ostream* os) { *os << c.exportType << ": " << c.name; }

// The cells of a and then b: a row of the cells every row shares and its own.
inline Cells joined(Cells a, const Cells& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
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
// The captions that end the caption row and the cells that end the first
// data row: what follows a type's fixed cells.
inline void expectRowEnds(const RetrievalFixture& x, const Cells& captions, const Cells& cells) {
  const Cells all = x.captions();
  const Cells row = x.rows().at(0);
  ASSERT_EQ(row.size(), all.size());
  ASSERT_GE(all.size(), captions.size());
  ASSERT_EQ(captions.size(), cells.size());
  const auto n = static_cast<std::ptrdiff_t>(captions.size());
  EXPECT_EQ(Cells(all.end() - n, all.end()), captions);
  EXPECT_EQ(Cells(row.end() - n, row.end()), cells);
}
inline void expectRequests(const RetrievalFixture& x, const Cells& asked, const Cells& notAsked) {
  const std::string requests = x.requests();
  for (const std::string& fragment : asked) EXPECT_NE(requests.find(fragment), std::string::npos) << fragment;
  for (const std::string& fragment : notAsked) EXPECT_EQ(requests.find(fragment), std::string::npos) << fragment;
}

// The type whose records TxnDateSearch searches, and what every query of
// it holds besides the filter.
struct DatedType {
  std::string exportType;
  std::string kind;       // of its query response
  TestCompany base = {};  // the company the records join
  std::string idCaption;
  // A record `id` dated `date` and modified at `modified`.
  std::function<std::string(const std::string& id, const std::string& date, const std::string& modified)> record;
  std::string refNumber = {};    // the panel's reference range (from and to), "" for the whole range
  std::string byRefNumber = {};  // option 0's filter where it is no date search
  SetUp setUp = {};
  Cells asked = {}, notAsked = {};
};

// The four search options over three records: "1" dated 31 December 2023
// and modified 10 January 2024 at 8:00, "2" dated 12 January and modified
// that day at 9:00, "3" dated 1 February and modified 14 January. The
// pickers span January 2024, the last export was 10 January at 8:30, the
// clock stands at 15 January 9:30. Since Last Export searches the date
// modified whatever the box shows; every other option the pickers' period.
inline std::vector<DateSearchCase> dateSearches(const DatedType& type) {
  const std::string byDate =
      "<TxnDateRangeFilter><FromTxnDate>2024-01-01</FromTxnDate><ToTxnDate>2024-01-31</ToTxnDate>";
  const TestCompany company =
      TestCompany(type.base).with(type.kind, type.record("1", "2023-12-31", "2024-01-10T08:00:00") +
                                                 type.record("2", "2024-01-12", "2024-01-10T09:00:00") +
                                                 type.record("3", "2024-02-01", "2024-01-14T17:00:00"));
  const SetUp setUp = [type](RetrievalFixture& x) {
    if (!type.refNumber.empty()) {
      x.txtRefNoFrom.setText(type.refNumber);
      x.txtRefNoTo.setText(type.refNumber);
    }
    if (type.setUp) type.setUp(x);
  };
  auto search = [&](const char* name, int option, bool useDateModified, const std::string& filter, Cells ids) {
    return DateSearchCase{.name = name,
                          .exportType = type.exportType,
                          .company = company,
                          .setUp = setUp,
                          .option = option,
                          .useDateModified = useDateModified,
                          .filter = filter,
                          .idCaption = type.idCaption,
                          .ids = std::move(ids),
                          .asked = type.asked,
                          .notAsked = type.notAsked};
  };
  return {search("by reference number", 0, false, type.byRefNumber.empty() ? byDate : type.byRefNumber, {"2"}),
          search("by date", 1, false, byDate, {"2"}),
          search("by date modified", 1, true, "<ModifiedDateRangeFilter><FromModifiedDate>2024-01-01", {"1", "2", "3"}),
          search("since the last export", 2, false,
                 "<ModifiedDateRangeFilter><FromModifiedDate>2024-01-10T08:30:00</FromModifiedDate>"
                 "<ToModifiedDate>2024-01-15T09:30:00</ToModifiedDate>",
                 {"2", "3"})};
}

}  // namespace vxe::test
