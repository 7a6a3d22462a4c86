/*
 * Tests what a Record read from a query result gives back. It covers text that tells absent values
 * from empty ones, typed reads of amounts, numbers, booleans, dates and enumerations, addresses
 * and references, item lines with group components, linked transactions and custom fields. A value
 * that does not parse raises TypeMismatch, with a description naming the element, its text and the
 * owning record, whether the answer came as text or handed over parsed. Further tests check that
 * records outlive their result, that text survives the round trip character for character, that a
 * reference XML forbids makes a response unreadable, and how EnumName maps codes to names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/qb/QbFixtures.h"
#include "platform/RuntimeError.h"
#include "qb/QueryCollection.h"
#include "qb/ResponsePage.h"
#include "qb/qbxml/QbErrors.h"

namespace vxe::qb {
namespace {

// The first invoice of the small company with everything it carries.
Record firstInvoice(test::OpenLibrary& library) {
  // Both include flags are set before the run, since they decide what the request asks for. The
  // record returned is a copy that stays readable after the result moves on.
  QueryCollection& invoices = library.globals.InvoiceQuery();
  invoices.SetIncludeCustomFields(true);
  invoices.SetIncludeLinkedTxns(true);
  invoices.RunRefRange("1", "1", true);
  EXPECT_EQ(invoices.Count(), 1);
  return invoices.Item(1);
}

TEST(Record, TellsAbsentValuesFromEmptyOnes) {
  test::OpenLibrary library;
  const Record invoice = firstInvoice(library);
  // The element name is the record's XML element, not its kind.
  EXPECT_EQ(invoice.element(), "InvoiceRet");
  EXPECT_EQ(invoice.text("RefNumber"), "1");
  EXPECT_EQ(invoice.text("PONumber"), "") << "present but empty";
  EXPECT_EQ(invoice.text("ShipDate"), std::nullopt) << "absent";
  // A dotted path reads a child of a child. A missing last step gives nullopt, the same as a
  // missing top-level element.
  EXPECT_EQ(invoice.text("CustomerRef.FullName"), "Acme");
  EXPECT_EQ(invoice.text("CustomerRef.Nothing"), std::nullopt);
  // Text keeps its quotes and its embedded line end exactly as stored.
  EXPECT_EQ(invoice.text("Memo"), "Line one, \"quoted\"\nline two");

  // An address reports whether its element exists. Inside it, an empty line reads as "" and an
  // absent one as nullopt, the same split text makes.
  const Address bill = invoice.address("BillAddress");
  EXPECT_TRUE(bill.present);
  EXPECT_EQ(bill.Addr1, "Acme Ltd");
  EXPECT_EQ(bill.Addr2, "");
  EXPECT_EQ(bill.Addr3, std::nullopt);
  EXPECT_EQ(bill.City, "Springfield");
  EXPECT_FALSE(invoice.address("ShipAddress").present);

  const Ref customer = invoice.ref("CustomerRef");
  EXPECT_TRUE(customer.present);
  EXPECT_EQ(customer.ListID, "80000001-1700000001");
  EXPECT_FALSE(invoice.ref("ClassRef").present);

  // An amount element that is there but empty reads as Null, like an absent one.
  library.globals.InvoiceQuery().RunRefRange("9", "9");
  const Record nine = library.globals.InvoiceQuery().Item(1);
  EXPECT_TRUE(nine.has("Subtotal"));
  EXPECT_EQ(nine.amount("Subtotal"), std::nullopt);
  EXPECT_EQ(nine.amount("BalanceRemaining"), std::nullopt);
}

TEST(Record, ReadsTypedValues) {
  test::OpenLibrary library;
  const Record invoice = firstInvoice(library);
  EXPECT_EQ(invoice.amount("Subtotal"), 150.0);
  EXPECT_EQ(invoice.amount("BalanceRemaining"), 0.0);
  EXPECT_EQ(invoice.integer("TxnNumber"), 1);
  EXPECT_EQ(invoice.boolean("IsPaid"), true);
  EXPECT_EQ(invoice.date("TxnDate"), (Date{2024, 1, 5}));
  EXPECT_EQ(invoice.dateTime("TimeModified"), (DateTime{{2024, 1, 5}, 10, 0, 0}));
  // The time read by dateTime carries no offset; the offset from the same element is read on its
  // own, here -480 minutes.
  EXPECT_EQ(invoice.utcOffsetMinutes("TimeModified"), -480);

  // Lines have their own typed readers for quantity and price, used the same way as amount.
  const Record line = invoice.itemLines().Item(1);
  EXPECT_EQ(line.quantity("Quantity"), 2.0);
  EXPECT_EQ(line.price("Rate"), 75.0);
  ASSERT_TRUE(line.date("ServiceDate"));
  EXPECT_TRUE(line.date("ServiceDate")->isZero()) << "the zero date is a date like any other";

  const LineList links = invoice.linkedTxns();
  ASSERT_EQ(links.Count(), 1);
  // A linked transaction's type reads as code 42, which EnumName gives back as "ReceivePayment"
  // under 29.
  EXPECT_EQ(links.Item(1).enumeration("TxnType", EnumKind::TxnType), 42);
  EXPECT_EQ(library.globals.EnumName(42, 29), "ReceivePayment");
  // Amounts may be negative.
  EXPECT_EQ(links.Item(1).amount("Amount"), -150.0);
}

TEST(Record, ValuesThatAreNotOfTheirTypeAreATypeMismatch) {
  test::OpenLibrary library;
  // Each value is in a form the readers reject: a day-first date, a decimal comma, Y for a
  // boolean, and a date-time with a space separator and no seconds.
  library.transport->addResponse(
      "<QBXML><QBXMLMsgsRs><InvoiceQueryRs statusCode=\"0\" statusSeverity=\"Info\"><InvoiceRet>"
      "<TxnID>1-1</TxnID><TxnDate>31/12/2024</TxnDate><Subtotal>12,50</Subtotal><IsPaid>Y</IsPaid>"
      "<TimeModified>2024-01-01 10:00</TimeModified></InvoiceRet></InvoiceQueryRs></QBXMLMsgsRs></QBXML>");
  library.globals.InvoiceQuery().RunWholeList();
  const Record bad = library.globals.InvoiceQuery().Item(1);
  const std::function<void()> reads[] = {
      [&] { bad.amount("Subtotal"); },  [&] { bad.date("TxnDate"); },
      [&] { bad.boolean("IsPaid"); },   [&] { bad.dateTime("TimeModified"); },
      [&] { bad.integer("Subtotal"); }, [&] { bad.enumeration("TxnID", EnumKind::AccountType); },
  };
  for (const auto& read : reads) {
    try {
      read();
      ADD_FAILURE() << "read as a value of its type";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::TypeMismatch);
      // Whatever the reader, the description names the element path under InvoiceRet.
      EXPECT_NE(e.description().find("InvoiceRet/"), std::string::npos) << e.description();
    }
  }
}

// A value that does not read names where it stands, what it holds and the
// record it belongs to, so that the user can find that record in the company.
TEST(Record, AValueThatDoesNotReadNamesItsRecord) {
  // Gives the thrown description, or a sentinel text that fails the comparison if the read
  // succeeds.
  const auto mismatch = [](const std::function<void()>& read) {
    try {
      read();
    } catch (const RuntimeError& e) {
      return e.description();
    }
    return std::string("read as a value of its type");
  };
  test::OpenLibrary library;
  library.transport->addResponse(
      "<QBXML><QBXMLMsgsRs><InvoiceQueryRs statusCode=\"0\" statusSeverity=\"Info\"><InvoiceRet>"
      "<TxnID>1-1</TxnID><TxnDate>31/12/2024</TxnDate><RefNumber>INV-7</RefNumber>"
      "<InvoiceLineRet><TxnLineID>1-2</TxnLineID><Quantity>two</Quantity></InvoiceLineRet>"
      "</InvoiceRet></InvoiceQueryRs></QBXMLMsgsRs></QBXML>");
  library.globals.InvoiceQuery().RunWholeList();
  const Record invoice = library.globals.InvoiceQuery().Item(1);
  // The description has the form: the element path, the raw text in quotes, the type it is not,
  // and the record named by its element and identifying fields.
  EXPECT_EQ(mismatch([&] { invoice.date("TxnDate"); }),
            "Type mismatch: InvoiceRet/TxnDate holds \"31/12/2024\", which is not a date (record InvoiceRet TxnID "
            "\"1-1\" RefNumber \"INV-7\")");
  // A line's value names the transaction, not the line.
  EXPECT_EQ(mismatch([&] { invoice.itemLines().Item(1).quantity("Quantity"); }),
            "Type mismatch: InvoiceLineRet/Quantity holds \"two\", which is not a quantity (record InvoiceRet TxnID "
            "\"1-1\" RefNumber \"INV-7\")");

  library.transport->addResponse(
      "<QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"0\" statusSeverity=\"Info\"><CustomerRet>"
      "<ListID>80-1</ListID><Name>Acme</Name><Balance>lots</Balance>"
      "</CustomerRet></CustomerQueryRs></QBXMLMsgsRs></QBXML>");
  library.globals.CustomerQuery().RunWholeList();
  const Record customer = library.globals.CustomerQuery().Item(1);
  // A list record is named by its ListID alone, even though it carries a Name.
  EXPECT_EQ(mismatch([&] { customer.amount("Balance"); }),
            "Type mismatch: CustomerRet/Balance holds \"lots\", which is not an amount (record CustomerRet ListID "
            "\"80-1\")");
}

// The same from the company itself, whether its answer comes as text or
// with its records handed over parsed (as the program reads it): a line's
// value, also one inside a group line, names its transaction.
TEST(Record, ALineValueThatDoesNotReadNamesItsTransactionHoweverTheAnswerCame) {
  std::string company = test::kSmallCompany;
  // Spoils two quantities in the snapshot's text: the labor line's 2 and a group component's 3.
  // The assert guards against a fragment missing from the snapshot, since replace only touches the
  // first match.
  for (const auto& [good, bad] : {std::pair<std::string, std::string>{"<Desc>Labor</Desc><Quantity>2</Quantity>",
                                                                      "<Desc>Labor</Desc><Quantity>two</Quantity>"},
                                  {"<Quantity>3</Quantity><Amount>30.00", "<Quantity>three</Quantity><Amount>30.00"}}) {
    const auto at = company.find(good);
    ASSERT_NE(at, std::string::npos) << good;
    company.replace(at, good.size(), bad);
  }
  // Every expected description ends with the invoice's TxnID and RefNumber, including the one for
  // the nested component line.
  const std::string invoice = "(record InvoiceRet TxnID \"100-1700000100\" RefNumber \"1\")";
  struct Case {
    const char* what;
    std::function<double(const Record& invoice)> read;
    std::string description;
  };
  const Case cases[] = {
      {"a line", [](const Record& r) { return *r.itemLines().Item(1).quantity("Quantity"); },
       "Type mismatch: InvoiceLineRet/Quantity holds \"two\", which is not a quantity " + invoice},
      {"a line of a group line",
       [](const Record& r) { return *r.itemLines().Item(2).itemLines().Item(2).quantity("Quantity"); },
       "Type mismatch: InvoiceLineRet/Quantity holds \"three\", which is not a quantity " + invoice},
  };
  // Each way of answering must give the same descriptions: as text, and with records handed over
  // already parsed.
  for (const bool parsed : {false, true}) {
    test::OpenLibrary library(CompanySnapshot::fromText(company, "company with a bad quantity"));
    // Switches the fixture so that the company answers with parsed records instead of text.
    if (parsed) library.answerParsed();
    QueryCollection& invoices = library.globals.InvoiceQuery();
    invoices.RunRefRange("1", "1", true);
    ASSERT_EQ(invoices.Count(), 1);
    const Record first = invoices.Item(1);
    for (const Case& c : cases) {
      try {
        c.read(first);
        ADD_FAILURE() << c.what << ": read as a quantity";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
        EXPECT_EQ(e.description(), c.description) << c.what << (parsed ? ", handed over parsed" : ", as text");
      }
    }
  }
}

TEST(Record, LinesKeepTheirOrderAndGroupLinesHoldTheirComponents) {
  test::OpenLibrary library;
  const Record invoice = firstInvoice(library);
  const LineList lines = invoice.itemLines();
  ASSERT_EQ(lines.Count(), 3);

  const Record labor = lines.Item(1);
  EXPECT_FALSE(labor.isGroupLine());
  // ItemRecord fetches the item the line names; type 1 is Service, as the EnumNames test shows.
  ASSERT_TRUE(labor.ItemRecord());
  EXPECT_EQ(labor.ItemRecord()->ItemType(), 1);

  const Record kit = lines.Item(2);
  EXPECT_TRUE(kit.isGroupLine());
  // A group line reads its item from ItemGroupRef and its total from TotalAmount, and its
  // components come through itemLines.
  EXPECT_EQ(kit.text("ItemGroupRef.FullName"), "Kit");
  EXPECT_EQ(kit.amount("TotalAmount"), 180.0);
  ASSERT_TRUE(kit.ItemRecord());
  EXPECT_EQ(kit.ItemRecord()->ItemType(), 6);
  EXPECT_EQ(library.globals.EnumName(kit.ItemRecord()->ItemType(), 6), "Group");
  const LineList components = kit.itemLines();
  ASSERT_EQ(components.Count(), 2);
  EXPECT_EQ(components.Item(1).text("ItemRef.FullName"), "Labor");
  // Type 2, Inventory, for the second component.
  EXPECT_EQ(components.Item(2).ItemRecord()->ItemType(), 2);
  EXPECT_EQ(components.Item(2).itemLines().Count(), 0) << "a component line has no lines of its own";

  const Record note = lines.Item(3);
  EXPECT_EQ(note.text("Desc"), "Thank you!");
  EXPECT_FALSE(note.ItemRecord()) << "a description-only line names no item";

  // Line positions run from 1 to Count, so 0 and 4 are both out of range.
  EXPECT_THROW(lines.Item(0), RuntimeError);
  EXPECT_THROW(lines.Item(4), RuntimeError);

  // Each item is read once per session, however many lines name it.
  const auto itemQueries = [&] {
    int n = 0;
    for (const std::string& r : library.transport->requests()) n += r.find("<ItemQueryRq") != std::string::npos;
    return n;
  };
  const int before = itemQueries();
  lines.Item(1).ItemRecord();
  components.Item(1).ItemRecord();
  EXPECT_EQ(itemQueries(), before);
}

TEST(Record, CustomFieldsOfTheRecordAndOfItsLines) {
  test::OpenLibrary library;
  const Record invoice = firstInvoice(library);
  const CustomFieldSet fields = invoice.customFields();
  // A field with an empty value still counts, so Count is 1 while Value gives "".
  EXPECT_EQ(fields.Count(), 1);
  EXPECT_EQ(fields.Value("Region"), "") << "a field with an empty value";
  EXPECT_EQ(fields.Value("Color"), std::nullopt) << "a field the record does not carry";
  ASSERT_TRUE(fields.Item("Region"));
  // Item gives the field's entry, with its DataExtType beside the value.
  EXPECT_EQ(fields.Item("Region")->DataExtType, "STR255TYPE");
  EXPECT_EQ(invoice.itemLines().Item(1).customFields().Value("Color"), "Red");

  // Without IncludeCustomFields the records carry none.
  library.globals.InvoiceQuery().Clear();
  library.globals.InvoiceQuery().RunRefRange("1", "1", true);
  const Record plain = library.globals.InvoiceQuery().Item(1);
  EXPECT_EQ(plain.customFields().Count(), 0);
  EXPECT_EQ(plain.itemLines().Item(1).customFields().Count(), 0);
  EXPECT_EQ(plain.linkedTxns().Count(), 0);
}

TEST(Record, OutlivesTheResultItCameFrom) {
  test::OpenLibrary library(test::smallCompany(), 2);
  QueryCollection& invoices = library.globals.InvoiceQuery();
  // Pages of two, with lines, so reading record 5 fetches the other pages.
  invoices.RunRefRange("", "ZZZZ", true);
  const Record first = invoices.Item(1);
  const LineList lines = first.itemLines();
  invoices.Item(5);  // pages on
  invoices.Clear();  // and lets the result go
  // The copied record and its line list still read after the result has paged on and been cleared.
  EXPECT_EQ(first.text("RefNumber"), "1");
  EXPECT_EQ(lines.Item(2).itemLines().Count(), 2);
}

// Every character of a text survives the request/response round trip, CR
// and TAB included. A line end the company writes as itself reads as XML
// reads it, CR LF and a lone CR as one LF; a CR written as a character
// reference stays a CR. (A control character other than TAB, LF and CR is
// no XML either way: such a company is refused.)
TEST(Record, TextKeepsEveryCharacterThroughTheRoundTrip) {
  struct Case {
    std::string written;  // as the company file holds it
    std::string text;     // as the record gives it
  };
  const Case cases[] = {
      {"one\r\ntwo", "one\ntwo"},
      {"one&#13;&#10;two", "one\r\ntwo"},
      {"one\rtwo", "one\ntwo"},
      {"one&#13;two", "one\rtwo"},
      {"one\ntwo\tthree", "one\ntwo\tthree"},
      {"\r\n", "\n"},
      {"  ", "  "},
      {" edge\r", " edge\n"},
      {"Zoë &amp; Łukasz — 東京", "Zoë & Łukasz — 東京"},
      // A value in pieces reads whole, blanks between the pieces included.
      {"Pier 3 <![CDATA[cleats]]>", "Pier 3 cleats"},
      {"<![CDATA[Pier]]> <![CDATA[3 <cleats> & more]]>", "Pier 3 <cleats> & more"},
      {"Pier<!-- berth --> 3<?note stern?> cleats", "Pier 3 cleats"},
      {" <![CDATA[x]]>\r\n", " x\n"},
      {"<![CDATA[&#0; &nosuch;]]>", "&#0; &nosuch;"},
  };
  // Builds one customer per case, with ListID i + 1, names C0, C1 and so on, and the written text
  // as Notes. Records are separated by CR LF, so line ends appear outside values too.
  std::string customers;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    customers += "<CustomerRet><ListID>" + std::to_string(i + 1) + "</ListID><Name>C" + std::to_string(i) +
                 "</Name><FullName>C" + std::to_string(i) + "</FullName><Notes>" + cases[i].written +
                 "</Notes></CustomerRet>\r\n";
  // A full answer file: a host response, then the customer response holding the built records.
  const std::string company =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<?qbxml version=\"13.0\"?>\r\n<QBXML><QBXMLMsgsRs>\r\n"
      "<HostQueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\"><HostRet>"
      "<ProductName>QuickBooks Premier 2023</ProductName><MajorVersion>33</MajorVersion><MinorVersion>0</MinorVersion>"
      "<Country>US</Country><SupportedQBXMLVersion>13.0</SupportedQBXMLVersion><QBFileMode>SingleUser</QBFileMode>"
      "</HostRet></HostQueryRs>\r\n<CustomerQueryRs statusCode=\"0\" statusSeverity=\"Info\" "
      "statusMessage=\"Status OK\">\r\n" +
      customers + "</CustomerQueryRs>\r\n</QBXMLMsgsRs></QBXML>\r\n";
  // Answered in text and handed over parsed.
  for (const bool parsed : {false, true}) {
    SCOPED_TRACE(parsed ? "handed over parsed" : "answered in text");
    test::OpenLibrary library(CompanySnapshot::fromText(company, "text company"));
    if (parsed) library.answerParsed();
    QueryCollection& query = library.globals.CustomerQuery();
    query.RunWholeList();
    ASSERT_EQ(query.Count(), static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(cases[i].written);
      // Item is 1-based, so case i is record i + 1.
      EXPECT_EQ(query.Item(static_cast<int>(i) + 1).text("Notes"), cases[i].text);
      // Found by name, through a request of its own, it reads the same.
      const auto found = query.FindByName("c" + std::to_string(i));
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(found->text("Notes"), cases[i].text);
    }
  }
}

TEST(Record, AResponseWithAReferenceXmlDoesNotAllowIsNoXml) {
  // A NUL reference, a lone surrogate and an undeclared entity are each forbidden in XML, so each
  // makes the response unreadable.
  for (const char* value : {"&#0;", "&#xD800;", "&nosuch;"}) {
    const std::string text = std::string(
                                 "<?xml version=\"1.0\"?><QBXML><QBXMLMsgsRs><CustomerQueryRs statusCode=\"0\" "
                                 "statusSeverity=\"Info\"><CustomerRet><Name>ab") +
                             value + "</Name></CustomerRet></CustomerQueryRs></QBXMLMsgsRs></QBXML>";
    try {
      ResponsePage::parse(text, "CustomerQueryRs", nullptr);
      ADD_FAILURE() << value << " was read";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::BadResponse) << value;
      // The description quotes the offending reference after "the response is not XML (".
      EXPECT_NE(e.description().find(std::string("the response is not XML (\"") + value), std::string::npos)
          << e.description();
    }
  }
}

TEST(EnumNames, CodesAndNames) {
  QBGlobals globals;
  // Under 6, these codes give item type names.
  const std::pair<int, const char*> items[] = {{1, "Service"}, {2, "Inventory"},          {5, "Subtotal"},
                                               {6, "Group"},   {11, "InventoryAssembly"}, {12, "FixedAsset"}};
  for (const auto& [code, name] : items) EXPECT_EQ(globals.EnumName(code, 6), name);
  // Code 0 has no name and gives "", rather than an error.
  EXPECT_EQ(globals.EnumName(0, 6), "");
  EXPECT_EQ(globals.EnumName(23, 29), "Bill") << "the program recognises deleted bills by 23";
  EXPECT_EQ(globals.EnumName(3, 18), "Regular");
  // Codes 1 to 16 under 7 each give a name that enumCode maps back to the same code as an account
  // type.
  for (int code = 1; code <= 16; ++code) {
    const std::string name = globals.EnumName(code, 7);
    EXPECT_EQ(enumCode(name, EnumKind::AccountType), code) << name;
  }
  // A code outside the kind's range gives "", while a kind that EnumName does not take, 3, throws.
  EXPECT_EQ(globals.EnumName(99, 7), "");
  EXPECT_THROW(globals.EnumName(1, 3), RuntimeError);
}

}  // namespace
}  // namespace vxe::qb
