// A transport that holds its records parsed hands them over as they are; a
// live transport answers in text. The records a query gives must read the
// same either way: only the children the query asked for (lines, linked
// transactions, custom fields of the owners asked for), in the same order,
// with the same values.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "core/qb/QbFixtures.h"
#include "qb/QueryCollection.h"

namespace vxe::qb {
namespace {

// Passes everything to the processor, counting the answers it took parsed.
class CountingTransport : public QbTransport {
 public:
  // The processor is shared, so the same snapshot answers whichever of the two entry points is
  // used.
  explicit CountingTransport(std::shared_ptr<SnapshotProcessor> processor) : processor_(std::move(processor)) {}
  // Text requests pass straight through and are not counted.
  std::string processRequest(const std::string& qbxml) override { return processor_->processRequest(qbxml); }
  // Counts each request answered in parsed form, then hands it to the processor unchanged.
  bool processRequestParsed(const std::string& qbxml, ParsedAnswer& answer) override {
    ++parsedAnswers;
    return processor_->processRequestParsed(qbxml, answer);
  }
  // Read by the test to prove the parsed path was taken.
  int parsedAnswers = 0;

 private:
  std::shared_ptr<SnapshotProcessor> processor_;
};

// Opens a library over the small company whose transport is a CountingTransport. The opener lambda
// captures this, so a ParsedLibrary must stay where it was built; a copy or move would leave the
// lambda pointing at the old object.
struct ParsedLibrary {
  explicit ParsedLibrary(int pageSize) {
    // The page size is set before the connection opens, so it applies to every query made through
    // it.
    globals.SetPageSize(pageSize);
    transport = std::make_shared<CountingTransport>(std::make_shared<SnapshotProcessor>(test::smallCompany()));
    // The opener is set before NewConnection and Open, which are the calls that can use it; it
    // ignores its arguments and always returns the counting transport.
    globals.SetCompanyOpener([this](const std::string&, bool) { return transport; });
    connection = globals.NewConnection();
    connection->Open(test::kAppName, test::kAppName, 2, test::kAccessCode, "company", 0);
  }
  QBGlobals globals;
  std::shared_ptr<CountingTransport> transport;
  std::shared_ptr<QBConnection> connection;
};

// Everything a retrieval can see of a record through its interface.
void describe(std::ostream& out, const Record& r) {
  // Header, reference, address, line, group, link and custom-field paths. A child that came along
  // when it was not asked for, or went missing, changes the output.
  static const char* const kPaths[] = {"TxnID",
                                       "ListID",
                                       "RefNumber",
                                       "TxnDate",
                                       "FullName",
                                       "Name",
                                       "Memo",
                                       "Subtotal",
                                       "IsPaid",
                                       "CustomerRef.FullName",
                                       "CustomerRef.ListID",
                                       "BillAddress.Addr1",
                                       "BillAddress.Addr2",
                                       "ItemRef.FullName",
                                       "ItemGroupRef.FullName",
                                       "Quantity",
                                       "Amount",
                                       "SalesOrPurchase.Desc",
                                       "SalesOrPurchase.Price",
                                       "LinkedTxn.TxnID",
                                       "LinkedTxn",
                                       "InvoiceLineRet",
                                       "InvoiceLineRet.TxnLineID",
                                       "InvoiceLineGroupRet",
                                       "ItemGroupLine.ItemRef.FullName",
                                       "DataExtRet.DataExtValue",
                                       "DataExtRet.OwnerID"};
  out << r.element() << " {";
  for (const char* path : kPaths) {
    // An absent path is skipped, while a present path with no text prints "?". Absent, empty and
    // aggregate paths therefore all read differently.
    if (!r.has(path)) continue;
    out << ' ' << path << '=' << r.text(path).value_or("?");
  }
  const CustomFieldSet fields = r.customFields();
  for (const CustomFieldValue& v : fields.values())
    out << " field " << v.OwnerID << '/' << v.DataExtName << '=' << v.DataExtValue;
  // Counts raw DataExtRet children as well as the parsed custom fields, so one left in when not
  // asked for shows.
  out << " children(DataExtRet)=" << r.children("DataExtRet").size();
  // Reports whether the record has a SalesOrPurchase child.
  out << " child(SalesOrPurchase)=" << (r.child("SalesOrPurchase") ? "yes" : "no");
  const LineList links = r.linkedTxns();
  // Links, lines and group components are described recursively, each on its own indented line, so
  // nesting and order show in the text.
  for (int j = 1; j <= links.Count(); ++j) describe(out << "\n  link ", links.Item(j));
  const LineList lines = r.itemLines();
  for (int j = 1; j <= lines.Count(); ++j) describe(out << "\n  line ", lines.Item(j));
  const LineList groupLines = r.lines({"ItemGroupLine"});
  for (int j = 1; j <= groupLines.Count(); ++j) describe(out << "\n  component ", groupLines.Item(j));
  out << " }";
}

using Run = std::function<std::string(QBGlobals&)>;

std::string describeAll(QueryCollection& collection) {
  std::ostringstream out;
  // The count comes first, then each record numbered from 1.
  out << collection.Count() << " records\n";
  for (int i = 1; i <= collection.Count(); ++i) describe(out, collection.Item(i)), out << '\n';
  return out.str();
}

// A record that was not found reads as "none", which differs from any description.
std::string describeFound(const std::optional<Record>& found) {
  std::ostringstream out;
  if (found) describe(out, *found);
  return found ? out.str() : "none";
}

struct Case {
  const char* name;
  int pageSize;
  Run run;
};

// Each case's name becomes the name of its test.
std::string caseName(const testing::TestParamInfo<Case>& param) { return param.param.name; }

class ParsedAnswers : public testing::TestWithParam<Case> {};

// The same case runs over a text-answering library and over the parsed one with the same page
// size. The text run gives the expected description.
TEST_P(ParsedAnswers, ReadTheSameAsAnswersInText) {
  const Case& c = GetParam();
  test::OpenLibrary text(test::smallCompany(), c.pageSize);
  ParsedLibrary parsed(c.pageSize);
  const std::string expected = c.run(text.globals);
  EXPECT_EQ(c.run(parsed.globals), expected);
  // Without this check, a parsed library that never got parsed answers would compare text with
  // text and pass.
  EXPECT_GT(parsed.transport->parsedAnswers, 0) << "the records came parsed";
  // Only describe writes '{', so this checks that the case described at least one record.
  EXPECT_NE(expected.find('{'), std::string::npos) << "the case reads records:\n" << expected;
}

// Both options are set on every call, since they stay on g's invoice query from one run to the
// next.
QueryCollection& invoices(QBGlobals& g, bool customFields, bool linked) {
  QueryCollection& q = g.InvoiceQuery();
  q.SetIncludeCustomFields(customFields);
  q.SetIncludeLinkedTxns(linked);
  return q;
}

INSTANTIATE_TEST_SUITE_P(
    Queries, ParsedAnswers,
    testing::Values(Case{"InvoicesAlone", 500,
                         [](QBGlobals& g) {
                           QueryCollection& q = invoices(g, false, false);
                           q.RunRefRange("", "");
                           return describeAll(q);
                         }},
                    Case{"InvoicesWithLinesFieldsAndLinks", 500,
                         [](QBGlobals& g) {
                           QueryCollection& q = invoices(g, true, true);
                           q.RunRefRange("", "", true);
                           return describeAll(q);
                         }},
                    Case{"InvoicesWithLinesOnly", 500,
                         [](QBGlobals& g) {
                           QueryCollection& q = invoices(g, false, false);
                           q.RunDateRange(DateTime{{2024, 1, 1}}, DateTime{{2024, 12, 31}}, false, true);
                           return describeAll(q);
                         }},
                    Case{"InvoicesPageByPage", 2,
                         [](QBGlobals& g) {
                           // A page size of 2 forces several pages, and the Item(1) call below
                           // reaches back past them.
                           QueryCollection& q = invoices(g, true, false);
                           q.RunRefRange("", "", true);
                           // Back to the start after the last page: the query runs again.
                           return describeAll(q) + describeFound(q.Item(1));
                         }},
                    Case{"CustomersWithFieldsOfOneOwner", 500,
                         [](QBGlobals& g) {
                           QueryCollection& q = g.CustomerQuery();
                           q.SetIncludeCustomFields(true);
                           q.RunWholeList();
                           return describeAll(q);
                         }},
                    Case{"CustomersWithoutFields", 500,
                         [](QBGlobals& g) {
                           QueryCollection& q = g.CustomerQuery();
                           q.RunNameRange("A", "Z");
                           return describeAll(q);
                         }},
                    Case{"ItemsOfEveryKind", 500,
                         [](QBGlobals& g) {
                           QueryCollection& q = g.ItemQuery();
                           q.SetIncludeCustomFields(true);
                           q.RunWholeList();
                           return describeAll(q);
                         }},
                    Case{"GroupItemsOnly", 500,
                         [](QBGlobals& g) {
                           QueryCollection& q = g.ItemQuery();
                           q.RunNameRange("", "", 6);
                           return describeAll(q);
                         }},
                    Case{"OneInvoiceByItsID", 500,
                         [](QBGlobals& g) {
                           // The same invoice is looked up twice: with custom fields, then without
                           // them and with false as the last argument.
                           return describeFound(invoices(g, true, false).FindByTxnID("100-1700000100")) +
                                  describeFound(invoices(g, false, false).FindByTxnID("100-1700000100", false));
                         }},
                    Case{"TheItemsLinesName", 500,
                         [](QBGlobals& g) {
                           QueryCollection& q = invoices(g, false, false);
                           // For each line of invoice 1, the item it names is looked up, and then
                           // the customer the invoice names.
                           q.RunRefRange("1", "1", true);
                           const LineList lines = q.Item(1).itemLines();
                           std::string out;
                           for (int j = 1; j <= lines.Count(); ++j)
                             out += describeFound(lines.Item(j).ItemRecord()) + "\n";
                           return out + describeFound(q.Item(1).referenced("CustomerRef", "Customer"));
                         }},
                    Case{"AnInvoiceReadAgainWithItsLines", 500,
                         [](QBGlobals& g) {
                           QueryCollection& q = invoices(g, false, true);
                           q.RunRefRange("1", "1");
                           // The same invoice as returned by the query, then read again with its
                           // lines, so both forms must match between transports.
                           return describeFound(q.Item(1)) + describeFound(q.Item(1).withLines());
                         }}),
    caseName);

}  // namespace
}  // namespace vxe::qb
