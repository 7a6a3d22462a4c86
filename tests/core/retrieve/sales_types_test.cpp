// What every sales type shares, from its description (SalesTypes.h): the
// paid status its query carries or not, the errors of its routine and of
// its group lines, the rows of a group line shown or not, and the sales tax
// captions of the editions. The cells only a type has stand in its own file.

#include <string>
#include <vector>

#include "SalesTypes.h"

namespace vxe::test {
namespace {

using Items = GroupLineCase::Items;

// The rows of `make` for every type of `types`, their names led by the type's.
template <class Case>
std::vector<Case> forEach(const std::vector<SalesType>& types, std::vector<Case> (*make)(const SalesType&)) {
  std::vector<Case> all;
  for (const SalesType& type : types) {
    for (Case c : make(type)) {
      c.name = type.name() + " " + c.name;
      all.push_back(std::move(c));
    }
  }
  return all;
}

// A record that gives one row: a line where the type's rows are lines.
std::string oneRow(const SalesType& type, const std::string& txnId, const std::string& customer = "Acme") {
  return type.record(txnId, txnId, type.lines ? type.line(txnId + "1", "Labor", "") : "", customer);
}

SetUp inVersion(const std::string& version, const SetUp& more = {}) {
  return [version, more](RetrievalFixture& x) {
    x.qbxmlVersion = version;
    if (more) more(x);
  };
}

bool taxEdition(const std::string& version) {
  return !version.empty() && !std::isdigit(static_cast<unsigned char>(version[0]));
}

// ---- paid status ------------------------------------------------------------

// Whatever the paid status, every record, and the query never carries it.
std::vector<PaidStatusCase> paidStatusNeverAsked(const SalesType& type) {
  std::vector<PaidStatusCase> cases;
  for (const char* status : {"Paid", "Unpaid"}) {
    for (const bool header : {false, true}) {
      cases.push_back({.name = std::string(status) + (header ? " in header mode" : " in line mode"),
                       .exportType = type.exportType,
                       .company = type.company(oneRow(type, "A") + oneRow(type, "B", "Beta")),
                       .setUp =
                           [header](RetrievalFixture& x) {
                             if (header) x.headerMode();
                           },
                       .paidStatus = status,
                       .asked = {"<" + type.kind + "QueryRq"},
                       .notAsked = {"PaidStatus"},
                       .columns = {{type.idCaption, {"A", "B"}}}});
    }
  }
  return cases;
}

std::vector<SalesType> withoutPaidStatus() {
  std::vector<SalesType> types;
  for (const SalesType& type : lineTypes())
    if (!type.paidStatus) types.push_back(type);
  types.push_back(kReceivePayment);
  types.push_back(kStatementCharge);
  return types;
}

INSTANTIATE_TEST_SUITE_P(SalesTypes, SalesPaidStatus,
                         ::testing::ValuesIn(forEach(withoutPaidStatus(), paidStatusNeverAsked)),
                         caseName<PaidStatusCase>);

// ---- errors -------------------------------------------------------------------

// A bad amount on the second line of B: the rows before it stay, A's and
// B's first, and the captions are left as the error found them.
std::vector<ErrorCase> badAmount(const SalesType& type) {
  const std::string records =
      type.record("A", "1", type.line("1", "Labor", el("Amount", "1.00"))) +
      type.record("B", "2",
                  type.line("2", "Labor", el("Amount", "2.00")) + type.line("3", "Labor", el("Amount", "lots"))) +
      type.record("C", "3", type.line("4", "Labor", el("Amount", "4.00")));
  std::vector<ErrorCase> cases;
  for (const bool showGroup : {false, true}) {
    for (const char* version : {"13.0", "CA3.0", "UK3.0"}) {
      cases.push_back({.name = std::string("a bad amount keeps the rows before it in ") + version +
                               (showGroup ? " with group lines shown" : ""),
                       .exportType = type.exportType,
                       .company = type.company(records),
                       .setUp = inVersion(version, [showGroup](RetrievalFixture& x) { x.gShowGroup = showGroup; }),
                       .title = "Error in frmMain: Function " + type.routine,
                       .columns = {{"TxnLine Amount", {"1", "2"}}, {type.idCaption, {"A", "B"}}},
                       .captionsAt = {{type.salesTaxColumn, "SalesTaxPercentage"}},
                       .absentCaptions = {"GST"}});
    }
  }
  return cases;
}

// A bad component ends the expansion, reported as the expansion's own, and
// the record and the run go on; a tax edition's captions are in place.
std::vector<ErrorCase> badComponent(const SalesType& type) {
  const std::string components = type.line("2a", "Labor", el("Amount", "50.00")) +
                                 type.line("2b", "Widget", type.badComponent) +
                                 type.line("2c", "Widget", el("Amount", "7.00"));
  const std::string records = type.record("A", "1",
                                          type.line("1", "Widget", el("Amount", "10.00")) +
                                              type.groupLine("2", el("TotalAmount", "87.00"), components) +
                                              type.line("3", "Labor", el("Amount", "5.00"))) +
                              type.record("B", "2", type.line("4", "Labor", el("Amount", "1.00")));
  std::vector<ErrorCase> cases;
  for (const char* version : {"13.0", "CA3.0", "UK3.0"}) {
    cases.push_back(
        {.name = std::string("a bad component ends the expansion and the record goes on in ") + version,
         .exportType = type.exportType,
         .company = type.company(records),
         .setUp = inVersion(version, [](RetrievalFixture& x) { x.gShowGroup = true; }),
         .title = "Error in frmMain: Function " + type.kind + "ItemGroup",
         .columns = {{"TxnLine Amount", {"10", "50", "5", "1"}}, {type.idCaption, {"A", "A", "A", "B"}}},
         .captionsAt = {{type.salesTaxColumn, type.gst && taxEdition(version) ? "GST" : "SalesTaxPercentage"}}});
  }
  return cases;
}

// A stored last export time that is no date: the routine reports it and
// adds nothing, and the run finds no record.
std::vector<ErrorCase> lastExportNoDate(const SalesType& type) {
  return {{.name = "a last export time that is no date adds nothing",
           .exportType = type.exportType,
           .company = type.company(oneRow(type, "A")),
           .setUp =
               [](RetrievalFixture& x) {
                 x.optFilter.select(2);
                 x.lblLastDate.setCaption("never");
               },
           .title = "Error in frmMain: Function " + type.routine,
           .columns = {{type.idCaption, {}}}}};
}

std::vector<SalesType> expandingTypes() {
  std::vector<SalesType> types;
  for (const SalesType& type : lineTypes())
    if (type.groupLines) types.push_back(type);
  return types;
}

std::vector<ErrorCase> errors() {
  std::vector<ErrorCase> all = forEach(lineTypes(), badAmount);
  for (ErrorCase& c : forEach(expandingTypes(), badComponent)) all.push_back(std::move(c));
  std::vector<SalesType> searching = lineTypes();
  searching.push_back(kInvoiceWithPayments);
  searching.push_back(kReceivePayment);
  for (ErrorCase& c : forEach(searching, lastExportNoDate)) all.push_back(std::move(c));
  return all;
}

INSTANTIATE_TEST_SUITE_P(SalesTypes, RetrievalErrors, ::testing::ValuesIn(errors()), caseName<ErrorCase>);

// ---- group lines ----------------------------------------------------------------

// Line 1, a group of two components, line 3, in euros.
std::string kit(const SalesType& type) {
  return type.record(
      "A", "1",
      el("Subtotal", "95.00") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.1") +
          type.line("1", "Widget", el("Amount", "10.00") + ref("SalesTaxCodeRef", "S")) +
          type.groupLine("2", el("Desc", "Starter kit") + el("TotalAmount", "80.00"),
                         type.line("2a", "Labor", el("Amount", "50.00") + ref("SalesTaxCodeRef", "E")) +
                             type.line("2b", "Widget", el("Amount", "30.00") + ref("SalesTaxCodeRef", "S"))) +
          type.line("3", "Labor", el("Amount", "5.00")));
}

std::vector<GroupLineCase> groupLines(const SalesType& type) {
  GroupLineCase notShown{.name = "without show group the group line is a row of its own values",
                         .exportType = type.exportType,
                         .company = type.company(kit(type)),
                         .setUp = acmeInCustomerTable,
                         .showGroup = false,
                         .columns = {{"TxnLine Item", {"Widget", "Kit", "Labor"}},
                                     {"TxnLine Description", {"", "Starter kit", ""}},
                                     {"TxnLine Amount", {"10", "80", "5"}},
                                     {"SubTotal", {"95", "95", "95"}}},
                         .items = Items::NotLookedUp};
  if (!type.groupLines) {
    notShown.name = "the group line is a row of its own values whatever the switch";
    notShown.showGroup = true;
    return {notShown};
  }
  std::vector<GroupLineCase> cases = {
      GroupLineCase{.name = "a group line gives a row per component in its place",
                    .exportType = type.exportType,
                    .company = type.company(kit(type)),
                    .setUp = acmeInCustomerTable,
                    .columns = {{"TxnLine Item", {"Widget", "Labor", "Widget", "Labor"}},
                                {"TxnLine Amount", {"10", "50", "30", "5"}},
                                // The record's cells stand on every row, component rows included.
                                {type.idCaption, Cells(4, "A")},
                                {"SubTotal", Cells(4, "95")}},
                    .items = Items::LookedUp},
      notShown,
  };
  // The line tax codes: the lines' own in a tax edition, none in a numeric version.
  for (const char* version : {"13.0", "UK3.0", "AU3.0", "CA3.0"}) {
    const Cells codes = taxEdition(version) ? Cells{"S", "E", "S", ""} : Cells(4, "");
    GroupLineCase c{.name = std::string("component rows carry the line tax codes of ") + version,
                    .exportType = type.exportType,
                    .company = type.company(kit(type)),
                    .setUp = inVersion(version, acmeInCustomerTable),
                    .columns = {{"TxnLine TaxCode", codes}}};
    if (type.cdnTaxCode) c.columns.push_back({"TxnLine CDNTaxCode", codes});
    cases.push_back(std::move(c));
  }
  // The editions that keep currencies in the customer table show the
  // customer's on ordinary rows; a numeric version the record's everywhere.
  for (const char* version : {"13.0", "UK3.0", "AU3.0"}) {
    const bool table = taxEdition(version);
    cases.push_back(GroupLineCase{
        .name = std::string("component rows show the records own currency in ") + version,
        .exportType = type.exportType,
        .company = type.company(kit(type)),
        .setUp = inVersion(version,
                           [](RetrievalFixture& x) {
                             acmeInCustomerTable(x);
                             x.layout.multiCurrency = true;
                           }),
        .columns = {
            {"Currency", table ? Cells{"Canadian Dollar", "Euro", "Euro", "Canadian Dollar"} : Cells(4, "Euro")},
            {"Exchange Rate", Cells(4, "1.1")}}});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(SalesTypes, SalesGroupLines, ::testing::ValuesIn(forEach(lineTypes(), groupLines)),
                         caseName<GroupLineCase>);

// ---- the sales tax captions -------------------------------------------------------

// With nothing matched the captions still follow the edition: GST and PST
// in the tax editions where the type has them, the sales tax captions
// otherwise.
std::vector<TaxEditionCase> taxCaptions(const SalesType& type) {
  std::vector<TaxEditionCase> cases;
  for (const char* version : {"13.0", "UK", "UK3.0", "AU3.0", "CA3.0"}) {
    const bool gst = type.gst && taxEdition(version);
    TaxEditionCase c{.name = std::string("the captions in ") + version + " when nothing matched",
                     .exportType = type.exportType,
                     .company = type.company(""),
                     .version = version,
                     .captionsAt = {{type.salesTaxColumn, gst ? "GST" : "SalesTaxPercentage"},
                                    {type.salesTaxColumn + 1, gst ? "PST" : "SalesTaxTotal"}}};
    if (!gst) c.absentCaptions = {"GST", "PST"};
    cases.push_back(std::move(c));
  }
  return cases;
}

std::vector<SalesType> taxedTypes() {
  std::vector<SalesType> types = lineTypes();
  types.push_back(kInvoiceWithPayments);
  return types;
}

INSTANTIATE_TEST_SUITE_P(SalesTypes, SalesTaxEditions, ::testing::ValuesIn(forEach(taxedTypes(), taxCaptions)),
                         caseName<TaxEditionCase>);

}  // namespace
}  // namespace vxe::test
