/*
 * Tests the field-map helpers: renaming repeated column names, the set of names an export type
 * accepts, and the notice for kept map lines that name no column. Each table-driven test loops
 * over a cases array and streams the case's label into each expectation, so a failure names its
 * case. fieldMapNames renames only the last of several "Class" columns, to "Class1".
 * everyFieldMapName gathers every name the type accepts across modes, editions, switches and the
 * extras. unknownMapLinesNotice compares kept lines against such a set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/LayoutContext.h"
#include "run/fieldmap/FieldMapNames.h"
#include "run/fieldmap/UnknownMapLines.h"

namespace vxe {
namespace {

TEST(FieldMapNames, TheLastOfSeveralClassColumnsIsClass1) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(fieldMapNames(Names{"Class", "Memo", "Class", "Class"}), (Names{"Class", "Memo", "Class", "Class1"}));
  EXPECT_EQ(fieldMapNames(Names{"TxnId", "Class"}), (Names{"TxnId", "Class"}));
  // Empty input gives empty output, not an error.
  EXPECT_EQ(fieldMapNames(Names{}), Names{});
}

// A map line may name the column of any layout of its type: the line
// mode's, the suppressed one's, either edition's, any switch's; nothing else.
TEST(FieldMapNames, EveryNameOfATypeCoversEachModeEditionAndSwitch) {
  // The custom fields are given per list; only the list the type refers to counts, so Customer's
  // "Region" is known for Invoice and Vendor's "Rating" is not.
  const LayoutExtras extras{kMostUserDefinedColumns, true, {{"Customer", "Region"}, {"Vendor", "Rating"}}};
  struct Case {
    const char* exportType;
    const char* name;
    bool known;
  };
  const Case cases[] = {
      {"Invoice", "RefNumber", true},
      {"Invoice", "TxnLine Amount", true},  // the line mode's alone
      {"Invoice", "Class1", true},          // the second "Class"
      {"Invoice", "TxnLine CDNTaxCode", true},
      {"Invoice", "Customer Email", true},  // /SHOW_EMAIL
      {"Invoice", "To Be E-Mailed", true},
      {"Invoice", "Currency", true},
      {"Invoice", "Inventory Bin", true},
      {"Invoice", "User Defined 1", true},  // /USER_FIELDS=
      {"Invoice", "User Defined 100", true},
      {"Invoice", "Region", true},  // the company's custom field of customers
      {"Invoice", "Rating", false},
      {"Invoice", "User Defined 101", false},
      {"Invoice", "RefNumbe", false},
      {"Invoice", "refnumber", false},
      {"Invoice", "Customer Acct Number", false},  // Invoice with Payments' caption
      {"Invoice", "", false},
      {"Customer List", "Company Name", true},
      {"Customer List", "RefNumber", false},
      {"Customer List", "Class1", false},
  };
  for (const Case& c : cases) {
    // Matching is exact and case-sensitive, as the "refnumber" and "RefNumbe" cases show.
    EXPECT_EQ(everyFieldMapName(c.exportType, extras).contains(c.name), c.known) << c.exportType << ": " << c.name;
  }
  // With default extras no "User Defined" column exists: those names come only from the extras.
  EXPECT_FALSE(everyFieldMapName("Invoice", {}).contains("User Defined 1"));
}

TEST(UnknownMapLines, EachLineThatNamesNoColumnIsNamedWithItsNumber) {
  const std::unordered_set<std::string> names = {"RefNumber", "Memo", "TxnLine Amount"};
  const std::string path = "/home/u/Documents/01 Varnley Exporter 7.0/Invoice map.dat";
  const std::string head = "AutoRun - The Invoice field map \"" + path +
                           "\" has lines that name no column of Invoice in any line mode or with any switch; they "
                           "are passed over and kept in the file:\n";
  struct Case {
    const char* what;
    // Each entry holds the line's number, its text, and the column name it gives, or nullopt when
    // the line is read by position.
    std::vector<KeptMapLine> kept;
    std::string notice;
  };
  // The notice is empty unless some line names a column missing from the set; text over 200
  // characters is cut to 200 and marked as clipped.
  const std::vector<Case> cases = {
      {"none kept", {}, ""},
      {"a column the run lacks is no news", {{3, "TxnLine Amount,True,Amt,,2", "TxnLine Amount"}}, ""},
      {"a misspelt name and one in other capitals",
       {{2, "RefNumbe,True,Ref,,1", "RefNumbe"},
        {3, "TxnLine Amount,True,Amt,,2", "TxnLine Amount"},
        {5, "memo,False,Memo,,4", "memo"}},
       head + "  line 2: \"RefNumbe,True,Ref,,1\"\n  line 5: \"memo,False,Memo,,4\"\n"},
      {"lines read by position name nothing", {{8, "True,Amt,2", std::nullopt}}, ""},
      {"a long line is clipped",
       {{4, std::string(300, 'x'), std::string(300, 'x')}},
       head + "  line 4: \"" + std::string(200, 'x') + "\xE2\x80\xA6\"\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(unknownMapLinesNotice("Invoice", path, c.kept, names), c.notice) << c.what;
}

}  // namespace
}  // namespace vxe
