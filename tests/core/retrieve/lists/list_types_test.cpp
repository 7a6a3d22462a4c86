// What every list of one row per entry shares, from its description
// (ListTypes.h): the errors of its routines, the name range asked of the
// library or tested over the whole list, and Since Last Export. The cells
// only a list has stand in its own file.

#include <string>
#include <vector>

#include "ListTypes.h"

namespace vxe::test {
namespace {

// The rows of `make` for every list, their names led by the list's.
template <class Case>
std::vector<Case> forEach(std::vector<Case> (*make)(const ListType&)) {
  std::vector<Case> all;
  for (const ListType& type : entryLists()) {
    for (Case c : make(type)) {
      c.name = type.exportType + " " + c.name;
      all.push_back(std::move(c));
    }
  }
  return all;
}

SetUp includingInactive(bool includeInactive) {
  return [includeInactive](RetrievalFixture& x) { x.gIncludeInactive = includeInactive; };
}

// ---- errors -------------------------------------------------------------------

// The third entry is one the routine fails on: each routine of the list
// reports it under its own title and keeps the rows before. A last export
// time that is no date ends the routine before any row.
std::vector<ErrorCase> errors(const ListType& type) {
  std::vector<ErrorCase> cases;
  if (!type.bad.empty()) {
    const TestCompany company =
        type.company(type.entry("1", "A1") + type.entry("2", "A2") + type.badEntry("3", "A3") + type.entry("4", "A4"));
    cases.push_back({.name = "an error ends the routine and keeps the rows before",
                     .exportType = type.exportType,
                     .company = company,
                     .setUp = includingInactive(false),
                     .title = "Error in frmMain: Function " + type.routine,
                     .columns = {{type.nameCaption, {"A1", "A2"}}}});
    if (type.inactiveForm) {
      cases.push_back({.name = "an error ends the include inactive routine and keeps the rows before",
                       .exportType = type.exportType,
                       .company = company,
                       .setUp = includingInactive(true),
                       .title = "Error in frmMain: Function " + type.routine + "ActiveInactive",
                       .columns = {{type.nameCaption, {"A1", "A2"}}}});
    }
  }
  cases.push_back({.name = "a last export text that is no date",
                   .exportType = type.exportType,
                   .company = type.company(type.entry("1", "A1")),
                   .setUp =
                       [](RetrievalFixture& x) {
                         x.lblLastDate.setCaption("never");
                         x.optFilter.select(2);
                       },
                   .title = "Error in frmMain: Function " + type.routine,
                   .columns = {{type.nameCaption, {}}}});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ListTypes, RetrievalErrors, ::testing::ValuesIn(forEach(errors)), caseName<ErrorCase>);

// ---- the name range -------------------------------------------------------------

// Of Abbot, Baker (inactive), Cole and Dale, the range B to D: the library
// is asked the range of the active entries; with inactive entries included
// a list with a routine for them asks for the whole list and tests the
// names itself.
std::vector<NameRangeCase> nameRange(const ListType& type) {
  const TestCompany company = type.company(type.entry("1", "Abbot") + type.entry("2", "Baker", "", false) +
                                           type.entry("3", "Cole") + type.entry("4", "Dale"));
  std::vector<NameRangeCase> cases;
  for (const bool includeInactive : {false, true}) {
    NameRangeCase c{.name = includeInactive ? "B to D inactive entries included" : "B to D",
                    .exportType = type.exportType,
                    .company = company,
                    .includeInactive = includeInactive,
                    .from = "B",
                    .to = "D",
                    .columns = {{type.nameCaption, {"Cole"}}},
                    .asked = {"<" + type.kind + "QueryRq", "<FromName>B</FromName>"}};
    if (includeInactive && type.inactiveForm) {
      c.columns = {{type.nameCaption, {"Baker", "Cole"}}};
      c.asked = {"<" + type.kind + "QueryRq"};
      c.notAsked = {"<FromName>"};
    }
    cases.push_back(std::move(c));
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ListTypes, ListNameRange, ::testing::ValuesIn(forEach(nameRange)), caseName<NameRangeCase>);

// ---- Since Last Export -------------------------------------------------------------

std::vector<SinceLastExportCase> sinceLastExport(const ListType& type) {
  return {{.name = "the entries modified since",
           .exportType = type.exportType,
           .company = type.company(type.entry("1", "Old", "", true, "2023-06-01T10:00:00") +
                                   type.entry("2", "New", "", true, "2024-03-01T10:00:00")),
           .lastDate = "1/1/2024 9:00:00 AM",
           .caption = type.nameCaption,
           .kept = {"New"}}};
}

INSTANTIATE_TEST_SUITE_P(ListTypes, ListSinceLastExport, ::testing::ValuesIn(forEach(sinceLastExport)),
                         caseName<SinceLastExportCase>);

}  // namespace
}  // namespace vxe::test
