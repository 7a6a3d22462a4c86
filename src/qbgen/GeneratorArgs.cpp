/*
 * Turns the generator tool's arguments into a GeneratorCommand, then runs validate over the
 * options. Count options are looked up in one table that maps each command-line name to an
 * accessor returning a reference into GeneratorOptions. Adding a count therefore takes one table
 * row plus its usage text. A value comes either after '=' in the same argument or as the next
 * argument. The first bad argument throws std::invalid_argument naming it. --help skips the --out
 * requirement and validation, though every argument is still parsed and can still throw.
 */
#include "qbgen/GeneratorArgs.h"

#include <charconv>
#include <stdexcept>

namespace vxe::qbgen {

namespace {

// Accepts only a whole, non-empty decimal number that from_chars consumes completely. "12x", " 12"
// and "+5" fail, and so does a value too large for T, since ec is then result_out_of_range. For
// int a leading '-' parses and is caught by value < 0. For std::uint64_t, from_chars does not
// match a '-' at all.
template <class T>
T parseNumber(const std::string& name, const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < 0)
    throw std::invalid_argument(name + " needs a whole number from 0, not \"" + text + "\"");
  return value;
}

// The options that take a count, by their names on the command line.
struct CountOption {
  // The name exactly as typed, compared whole against the argument's name part.
  const char* name;
  // A plain function pointer returning a reference into the options, so one row can write any int
  // member, including nested ones such as salesOrders.count.
  int& (*field)(GeneratorOptions&);
};

// The lambda captures nothing, so it converts to the function pointer above; that is what lets
// kCounts be constexpr.
#define VXE_COUNT(name, member)                                \
  CountOption {                                                \
    name, [](GeneratorOptions& o) -> int& { return o.member; } \
  }

// Searched front to back on every argument. If two rows shared a name, the later one would win,
// because the search does not stop at the first match.
constexpr CountOption kCounts[] = {
    VXE_COUNT("--customers", customers),
    VXE_COUNT("--vendors", vendors),
    VXE_COUNT("--items", items),
    VXE_COUNT("--employees", employees),
    VXE_COUNT("--paychecks", paychecks),
    VXE_COUNT("--price-levels", priceLevels),
    VXE_COUNT("--other-names", otherNames),
    VXE_COUNT("--accounts", extraAccounts),
    VXE_COUNT("--invoices", invoices),
    VXE_COUNT("--lines", linesPerInvoice),
    VXE_COUNT("--sales-orders", salesOrders.count),
    VXE_COUNT("--sales-order-lines", salesOrders.lines),
    VXE_COUNT("--sales-order-group-lines", salesOrders.groupLines),
    VXE_COUNT("--estimates", estimates.count),
    VXE_COUNT("--estimate-lines", estimates.lines),
    VXE_COUNT("--estimate-group-lines", estimates.groupLines),
    VXE_COUNT("--sales-receipts", salesReceipts.count),
    VXE_COUNT("--sales-receipt-lines", salesReceipts.lines),
    VXE_COUNT("--sales-receipt-group-lines", salesReceipts.groupLines),
    VXE_COUNT("--credit-memos", creditMemos.count),
    VXE_COUNT("--credit-memo-lines", creditMemos.lines),
    VXE_COUNT("--credit-memo-group-lines", creditMemos.groupLines),
    VXE_COUNT("--charges", charges),
    VXE_COUNT("--payments", receivePayments.count),
    VXE_COUNT("--payment-lines", receivePayments.lines),
    VXE_COUNT("--bills", bills),
    VXE_COUNT("--bill-lines", linesPerBill),
    VXE_COUNT("--bill-group-lines", billGroupLines),
    VXE_COUNT("--item-receipts", itemReceipts.count),
    VXE_COUNT("--item-receipt-lines", itemReceipts.lines),
    VXE_COUNT("--item-receipt-group-lines", itemReceipts.groupLines),
    VXE_COUNT("--vendor-credits", vendorCredits.count),
    VXE_COUNT("--vendor-credit-lines", vendorCredits.lines),
    VXE_COUNT("--vendor-credit-group-lines", vendorCredits.groupLines),
    VXE_COUNT("--purchase-orders", purchaseOrders.count),
    VXE_COUNT("--purchase-order-lines", purchaseOrders.lines),
    VXE_COUNT("--purchase-order-group-lines", purchaseOrders.groupLines),
    VXE_COUNT("--bill-payment-checks", billPaymentChecks.count),
    VXE_COUNT("--bill-payment-check-lines", billPaymentChecks.lines),
    VXE_COUNT("--bill-payment-cards", billPaymentCards.count),
    VXE_COUNT("--bill-payment-card-lines", billPaymentCards.lines),
    VXE_COUNT("--deleted-txns", deletedTxns),
    VXE_COUNT("--banking", banking),
    VXE_COUNT("--checks", checks),
    VXE_COUNT("--card-charges", cardCharges),
    VXE_COUNT("--card-credits", cardCredits),
    VXE_COUNT("--journal-entries", journalEntries),
    VXE_COUNT("--deposits", deposits),
    VXE_COUNT("--time-entries", timeEntries),
    VXE_COUNT("--transfers", transfers),
};

#undef VXE_COUNT

}  // namespace

// The defaults quoted in this text are only text; nothing here sets them.
std::string generatorUsage() {
  return "usage: generate_company --out FILE [options]\n"
         "lists:\n"
         "  --customers N      customers, jobs included (default 50)\n"
         "  --vendors N        vendors (default 20)\n"
         "  --items N          items of every kind (default 40)\n"
         "  --employees N      employees (default 8)\n"
         "  --paychecks N      paychecks, spread over the employees (default 24)\n"
         "  --price-levels N   price levels (default 3)\n"
         "  --other-names N    other names (default 0)\n"
         "  --accounts N       expense subaccounts beyond the standard chart (default 0)\n"
         "sales (each document kind with its lines; group lines need --groups):\n"
         "  --invoices N       invoices (default 200)\n"
         "  --lines N          lines per invoice (default 5)\n"
         "  --sales-orders N   --sales-order-lines N (5)   --sales-order-group-lines N (0)\n"
         "  --estimates N      --estimate-lines N (5)      --estimate-group-lines N (0)\n"
         "  --sales-receipts N --sales-receipt-lines N (5) --sales-receipt-group-lines N (0)\n"
         "  --credit-memos N   --credit-memo-lines N (5)   --credit-memo-group-lines N (0)\n"
         "  --charges N        statement charges (default 0)\n"
         "  --payments N       received payments, each applied to --payment-lines N (3)\n"
         "                     invoices or charges of one customer\n"
         "purchases:\n"
         "  --bills N          bills (default 0)\n"
         "  --bill-lines N     expense and item lines per bill (default 10)\n"
         "  --bill-group-lines N  group lines among a bill's item lines (default 0)\n"
         "  --item-receipts N  --item-receipt-lines N (10)  --item-receipt-group-lines N (0)\n"
         "  --vendor-credits N --vendor-credit-lines N (10) --vendor-credit-group-lines N (0)\n"
         "                     half of the lines expense lines, half item lines\n"
         "  --purchase-orders N --purchase-order-lines N (5) --purchase-order-group-lines N (0)\n"
         "  --bill-payment-checks N --bill-payment-check-lines N (2)\n"
         "  --bill-payment-cards N  --bill-payment-card-lines N (2)\n"
         "                     bill payments, each paying that many bills of one vendor\n"
         "  --deleted-txns N   deleted transactions, most of them bills (default 0)\n"
         "banking and time:\n"
         "  --banking N        checks, card charges and credits, journal entries,\n"
         "                     deposits, time entries and transfers, N of each (default 0)\n"
         "  --checks N --card-charges N --card-credits N --journal-entries N\n"
         "  --deposits N --time-entries N --transfers N\n"
         "                     that kind's count instead of --banking's\n"
         "company:\n"
         "  --edition E        US, UK3.0, CA3.0 or AU3.0 (default US)\n"
         "  --qbxml-version V  a US company's qbXML version, 1.0 to 16.0 (default 13.0)\n"
         "  --seed S           random seed (default 1)\n"
         "  --multicurrency --sites --bins --serial-lot --lot-numbers\n"
         "  --custom-fields --groups --units\n"
         "                     features; each appears only where the edition has it\n"
         "  --no-reports       no stored reports (journal, transaction detail, payroll)\n";
}

// Arguments are handled strictly left to right, so a repeated option keeps its last value. For
// example, "--seed 3 --seed 9" leaves seed 9.
GeneratorCommand parseGeneratorArgs(const std::vector<std::string>& args) {
  GeneratorCommand cmd;
  GeneratorOptions& o = cmd.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inlineValue = false;
    // Only arguments starting with "--" are split, and only at their first '='. "--seed=7" gives
    // name "--seed" and value "7", and "--out=a=b" gives value "a=b". "-h=x" is not split and ends
    // up as an unknown argument.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
      inlineValue = true;
    }
    // Returns the inline value if there was one. Otherwise it consumes the next argument by
    // advancing i, so "--out --seed" takes "--seed" as the file name. A name at the very end with
    // no value throws.
    auto takeValue = [&]() -> const std::string& {
      if (!inlineValue) {
        if (i + 1 >= args.size()) throw std::invalid_argument(name + " needs a value");
        value = args[++i];
      }
      return value;
    };
    // Flags take no value: "--groups=yes" throws rather than being read as true. The value-less
    // "--groups" sets the target to true.
    auto flag = [&](bool& target) {
      if (inlineValue) throw std::invalid_argument(name + " takes no value");
      target = true;
    };
    const CountOption* count = nullptr;
    for (const CountOption& c : kCounts)
      if (name == c.name) count = &c;
    // Count names are checked before every other option, so a count row whose name matched another
    // option would shadow it.
    if (count)
      count->field(o) = parseNumber<int>(name, takeValue());
    else if (name == "--help" || name == "-h")
      cmd.help = true;
    else if (name == "--out")
      cmd.outPath = takeValue();
    else if (name == "--edition")
      o.edition = takeValue();
    else if (name == "--qbxml-version")
      o.qbxmlVersion = takeValue();
    else if (name == "--seed")
      o.seed = parseNumber<std::uint64_t>(name, takeValue());
    else if (name == "--multicurrency")
      flag(o.multicurrency);
    else if (name == "--sites")
      flag(o.sites);
    else if (name == "--bins")
      flag(o.bins);
    else if (name == "--serial-lot")
      flag(o.serialLot);
    else if (name == "--lot-numbers")
      flag(o.lotNumbers);
    else if (name == "--custom-fields")
      flag(o.customFields);
    else if (name == "--groups")
      flag(o.groups);
    else if (name == "--units")
      flag(o.unitsOfMeasure);
    else if (name == "--no-reports") {
      // The no-value check goes through flag on a local, and the result is then inverted: passing
      // --no-reports leaves o.reports false.
      bool none = false;
      flag(none);
      o.reports = !none;
    } else
      throw std::invalid_argument("unknown argument \"" + args[i] + "\"");
  }
  // With --help, neither --out nor the option values are checked, so "--help" alone returns a
  // command with an empty outPath.
  if (cmd.help) return cmd;
  if (cmd.outPath.empty()) throw std::invalid_argument("--out FILE is required");
  // Runs only after every argument has parsed, so a parse error is always reported ahead of
  // anything validate would reject.
  validate(o);
  return cmd;
}

}  // namespace vxe::qbgen
