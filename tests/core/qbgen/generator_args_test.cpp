/*
 * Tests the command-line parser that fills GeneratorOptions and the output path. It checks both
 * the "--name value" and "--name=value" spellings, flags that take no value, and that every
 * per-kind option reaches its field. It also checks that each bad argument throws
 * std::invalid_argument with a message naming it. Some refusals are the generator's own option
 * checks, such as bins without sites, so parsed arguments are validated as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "qbgen/GeneratorArgs.h"

namespace vxe::qbgen {
namespace {

TEST(GeneratorArgs, ReadsEveryOptionInBothSpellings) {
  // The seed is 2^64 - 1, the largest unsigned 64-bit value, so it must be read without truncation
  // or overflow.
  const auto cmd = parseGeneratorArgs({"--out",
                                       "/tmp/c.xml",
                                       "--customers",
                                       "7",
                                       "--vendors=3",
                                       "--items",
                                       "9",
                                       "--invoices",
                                       "11",
                                       "--lines=4",
                                       "--employees",
                                       "5",
                                       "--price-levels=2",
                                       "--banking",
                                       "6",
                                       "--edition",
                                       "CA3.0",
                                       "--seed",
                                       "18446744073709551615",
                                       "--multicurrency",
                                       "--sites",
                                       "--bins",
                                       "--serial-lot",
                                       "--lot-numbers",
                                       "--custom-fields",
                                       "--groups",
                                       "--units"});
  const auto& o = cmd.options;
  EXPECT_EQ(cmd.outPath, "/tmp/c.xml");
  EXPECT_EQ(o.customers, 7);
  EXPECT_EQ(o.vendors, 3);
  EXPECT_EQ(o.items, 9);
  EXPECT_EQ(o.invoices, 11);
  EXPECT_EQ(o.employees, 5);
  EXPECT_EQ(o.priceLevels, 2);
  EXPECT_EQ(o.linesPerInvoice, 4);
  EXPECT_EQ(o.banking, 6);
  EXPECT_EQ(o.edition, "CA3.0");
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_TRUE(o.multicurrency && o.sites && o.bins && o.serialLot && o.lotNumbers && o.customFields && o.groups &&
              o.unitsOfMeasure);

  // Flags left out stay false and banking stays 0. The equals spelling also works for --out.
  const auto plain = parseGeneratorArgs({"--out=x.xml", "--qbxml-version", "11.0"});
  EXPECT_EQ(plain.options.qbxmlVersion, "11.0");
  EXPECT_FALSE(plain.options.multicurrency || plain.options.groups);
  EXPECT_EQ(plain.options.banking, 0);
  // --help alone is accepted without the --out that every other command needs.
  EXPECT_TRUE(parseGeneratorArgs({"--help"}).help);
}

TEST(GeneratorArgs, EachRecordKindHasItsCountLinesAndGroupLines) {
  struct Case {
    const char* name;
    // Each row sets exactly one of plain or the document/part pair, so one name can check either a
    // plain int field or one part of a DocumentCounts field.
    int GeneratorOptions::*plain;
    DocumentCounts GeneratorOptions::*document;
    int DocumentCounts::*part;
  };
  const Case cases[] = {
      {"--other-names", &GeneratorOptions::otherNames, nullptr, nullptr},
      {"--accounts", &GeneratorOptions::extraAccounts, nullptr, nullptr},
      {"--charges", &GeneratorOptions::charges, nullptr, nullptr},
      {"--deleted-txns", &GeneratorOptions::deletedTxns, nullptr, nullptr},
      {"--bill-group-lines", &GeneratorOptions::billGroupLines, nullptr, nullptr},
      {"--transfers", &GeneratorOptions::transfers, nullptr, nullptr},
      {"--time-entries", &GeneratorOptions::timeEntries, nullptr, nullptr},
      {"--sales-orders", nullptr, &GeneratorOptions::salesOrders, &DocumentCounts::count},
      {"--estimate-lines", nullptr, &GeneratorOptions::estimates, &DocumentCounts::lines},
      {"--sales-receipt-group-lines", nullptr, &GeneratorOptions::salesReceipts, &DocumentCounts::groupLines},
      {"--credit-memos", nullptr, &GeneratorOptions::creditMemos, &DocumentCounts::count},
      {"--payment-lines", nullptr, &GeneratorOptions::receivePayments, &DocumentCounts::lines},
      {"--item-receipt-group-lines", nullptr, &GeneratorOptions::itemReceipts, &DocumentCounts::groupLines},
      {"--vendor-credit-lines", nullptr, &GeneratorOptions::vendorCredits, &DocumentCounts::lines},
      {"--purchase-orders", nullptr, &GeneratorOptions::purchaseOrders, &DocumentCounts::count},
      {"--bill-payment-check-lines", nullptr, &GeneratorOptions::billPaymentChecks, &DocumentCounts::lines},
      {"--bill-payment-cards", nullptr, &GeneratorOptions::billPaymentCards, &DocumentCounts::count},
  };
  for (const Case& c : cases) {
    // Group lines need group items; payments need what they pay.
    const auto cmd =
        parseGeneratorArgs({"--out", "x", "--groups", "--bills", "1", "--vendors", "1", std::string(c.name) + "=3"});
    // Applies the two member pointers in turn. For "--estimate-lines",
    // options.*&GeneratorOptions::estimates gives the DocumentCounts, and .*&DocumentCounts::lines
    // gives the field that must now hold 3.
    const int value = c.plain ? cmd.options.*c.plain : cmd.options.*c.document.*c.part;
    EXPECT_EQ(value, 3) << c.name;
  }
}

TEST(GeneratorArgs, BadArgumentsGetAMessageNamingThem) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Values must be whole numbers from 0: negative, text, trailing junk, empty, and out of int
  // range ("99999999999") are all refused with the option's name.
  const Case cases[] = {
      {{}, "--out FILE is required"},
      {{"--customers", "5"}, "--out FILE is required"},
      {{"--out"}, "--out needs a value"},
      {{"--out", "x", "--invoices"}, "--invoices needs a value"},
      {{"--out", "x", "--invoices", "ten"}, "--invoices needs a whole number from 0, not \"ten\""},
      {{"--out", "x", "--lines", "-3"}, "--lines needs a whole number"},
      {{"--out", "x", "--items", "12abc"}, "--items needs a whole number"},
      {{"--out", "x", "--employees", "-1"}, "--employees needs a whole number"},
      {{"--out", "x", "--price-levels", "two"}, "--price-levels needs a whole number"},
      {{"--out", "x", "--items", "99999999999"}, "--items needs a whole number"},
      {{"--out", "x", "--seed", ""}, "--seed needs a whole number"},
      {{"--out", "x", "--edition", "DE3.0"}, "unknown edition \"DE3.0\""},
      {{"--out", "x", "--colour", "red"}, "unknown argument \"--colour\""},
      {{"--out", "x", "--groups=yes"}, "--groups takes no value"},
      {{"--out", "x", "--bins"}, "inventory bins need inventory sites"},
      {{"--out", "x", "--customers", "0"}, "invoices need at least one customer"},
      {{"--out", "x", "--estimate-group-lines", "1"}, "group lines need group items"},
      {{"--out", "x", "--payments", "2", "--invoices", "0"}, "received payments need invoices"},
      {{"--out", "x", "--checks", "-1"}, "--checks needs a whole number"},
  };
  for (const auto& c : cases) {
    try {
      parseGeneratorArgs(c.args);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::invalid_argument& e) {
      // Matches a substring, so the message may quote the offending value or add detail.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vxe::qbgen
