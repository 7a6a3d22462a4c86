// The column list a retrieval asks for: the same captions as the grid, and
// an id per column that tells equal captions apart.

#include <gtest/gtest.h>

#include <set>

#include "layout/ColumnLayout.h"
#include "layout/ExportTypes.h"
#include "support/FakeForm.h"

namespace vxe {
namespace {

using test::FakeForm;
using test::turnEverythingOn;

// Ids separate captions that repeat. The first base "Class" keeps its caption as its id, and the
// second gets "#2" (index 31). The custom field whose caption is also "Class" gets its id from
// customFieldColumnId, so it clashes with neither. Custom columns come after SubTotal at 50, in
// the order they were given (51, 52), and the one user-defined column follows at 53. An id that is
// not in the list gives -1.
TEST(ColumnList, IdsTellRepeatedCaptionsApartAndNameCustomAndUserColumns) {
  FakeForm form;
  form.context.customFieldsLoaded = true;
  form.context.customFields = {{"Customer", "Class"}, {"Item", "Colour"}};
  form.context.userFields = true;
  form.context.userFieldCount = 1;
  const ColumnList list = columnsFor("Invoice", LayoutMode::Line, form.context);

  EXPECT_EQ(list.indexOf("Class"), 5);
  EXPECT_EQ(list.indexOf("Class#2"), 31);
  EXPECT_EQ(list.indexOf(customFieldColumnId("Customer", "Class")), 51);
  EXPECT_EQ(list.indexOf(customFieldColumnId("Item", "Colour")), 52);
  EXPECT_EQ(list.indexOf("User Defined 1"), 53);
  EXPECT_EQ(list.indexOf("SubTotal"), 50);
  EXPECT_EQ(list.indexOf("Nothing"), -1);
  EXPECT_EQ(list.columns[51].caption, "Class");
  EXPECT_EQ(list.columns[51].source, ColumnSource::CustomField);
  EXPECT_EQ(list.columns[51].owner, "Customer");
  EXPECT_EQ(list.columns[53].source, ColumnSource::UserDefined);
  EXPECT_EQ(list.columns[0].source, ColumnSource::Base);

  std::set<std::string> ids;
  // insert().second is false only for an id already in the set, so any id that occurs twice fails
  // here and is printed.
  for (const auto& c : list.columns) EXPECT_TRUE(ids.insert(c.id).second) << c.id;
}

// For four connection settings, every catalogue type and both box values, columnsFor must give the
// same captions in the same order as the grid the fake form lays out. This lets the list stand in
// for the grid wherever a retrieval needs its columns.
TEST(ColumnList, AgreesWithTheGridForEveryTypeModeAndSetting) {
  struct Setting {
    const char* name;
    bool everything;
    const char* qbxml;
    const char* country;
    float version;
  };
  const Setting settings[] = {{"nothing, US 6.0", false, "6.0", "US", 6.0f},
                              {"everything, US 13.0", true, "13.0", "US", 13.0f},
                              {"everything, CA 13.0", true, "13.0", "CA", 13.0f},
                              {"everything, UK3.0", true, "UK3.0", "UK", 3.0f}};
  for (const auto& s : settings) {
    // Both switch arguments are true, so the two switched types are compared as well.
    for (const auto& type : exportTypeCatalogue(true, true)) {
      for (int suppress : {0, 1}) {
        FakeForm form;
        // "everything" turns on each option together with custom fields for four owners and three
        // user columns, so every optional column is included in the comparison.
        if (s.everything) {
          turnEverythingOn(form.context);
          form.context.customFieldsLoaded = true;
          form.context.customFields = {{"Customer", "C"}, {"Vendor", "V"}, {"Employee", "E"}, {"Item", "I"}};
          form.context.userFields = true;
          form.context.userFieldCount = 3;
        }
        form.connection.qbxml = s.qbxml;
        form.connection.country = s.country;
        form.connection.version = s.version;
        form.suppress = suppress;
        form.choose(type);
        // The box value picks the mode: 1 is the suppressed layout and 0 the line layout, which is
        // the same choice form.choose makes from form.suppress.
        const LayoutMode mode = suppress == 1 ? LayoutMode::Suppressed : LayoutMode::Line;
        EXPECT_EQ(columnsFor(type, mode, form.context).captions(), form.captions)
            << s.name << " " << type << " suppress=" << suppress;
      }
    }
  }
}

// "Credit memo" differs in case from the catalogue's "Credit Memo", so it matches no layout. The
// list still holds one column with an empty caption, and the user-defined column follows it.
TEST(ColumnList, ATextWithoutALayoutGivesTheOneUncaptionedColumn) {
  FakeForm form;
  form.context.userFields = true;
  form.context.userFieldCount = 1;
  EXPECT_EQ(columnsFor("Credit memo", LayoutMode::Line, form.context).captions(),
            (std::vector<std::string>{"", "User Defined 1"}));
}

}  // namespace
}  // namespace vxe
