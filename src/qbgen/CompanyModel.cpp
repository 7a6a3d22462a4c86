/*
 * Builds the in-memory company that the section writers read: every list is a vector, and entries
 * refer to one another by index, with -1 for none wherever the code sets it. ModelBuilder fills
 * the lists step by step from one random stream. A Registry gives each entry its ListID, full name
 * and stamps in creation order, and NameSets keep names unique under each parent. resolveFeatures
 * first trims the requested features to what the edition supports, and the builder consults only
 * that result.
 */
#include "qbgen/CompanyModel.h"

#include <array>
#include <charconv>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "qbgen/NamePools.h"
#include "qbgen/SplitMix64.h"
#include "qbgen/TextLimits.h"

namespace vxe::qbgen {

// A feature is on only when it is asked for and the edition has it. Bins also need the resolved
// sites, and lot numbers need the resolved serial/lot tracking, while groups follow the option
// alone.
Features resolveFeatures(const GeneratorOptions& o, const Edition& e) {
  Features f;
  // The non-US editions keep currencies per customer and rates per
  // transaction; their programs switch the currency columns on by hand.
  f.currency = o.multicurrency && (e.has(8.0) || e.isTaxEdition());
  f.units = o.unitsOfMeasure && e.has(7.0);
  f.sites = o.sites && e.has(10.0, NotAU);
  f.bins = f.sites && o.bins && e.has(12.0, NotAU);
  f.serialLot = o.serialLot && e.has(11.0, NotAU);
  f.lotNumbers = f.serialLot && o.lotNumbers;
  f.customFields = o.customFields && e.has(2.0);
  f.groups = o.groups;
  return f;
}

namespace {

using namespace pools;

struct TaxRate {
  const char* name;
  std::int64_t percentMilli;
};
// Per edition: the tax codes, their taxable flags at the same positions, and the three named rates
// taken by the first sales-tax items. Empty code slots are skipped when the codes are made.
struct TaxSetup {
  std::array<const char*, 5> codes;  // [0] taxable default, [1] non-taxable default
  std::array<bool, 5> taxable;
  std::array<TaxRate, 3> rates;  // sales-tax items
  const char* groupName;         // sales-tax group of rates 0 and 1
  const char* taxAccount;
};
// Static tables, one per edition, checked CA, UK, AU in turn, with US as the fallback for anything
// else.
const TaxSetup& taxSetup(const Edition& e) {
  static const TaxSetup us{{"Tax", "Non", "", "", ""},
                           {true, false, false, false, false},
                           {{{"State Tax", 6250}, {"County Tax", 1500}, {"City Tax", 500}}},
                           "Combined Tax",
                           "Sales Tax Payable"};
  static const TaxSetup ca{{"G", "E", "S", "Z", "H"},
                           {true, false, true, false, true},
                           {{{"GST", 5000}, {"PST (BC)", 7000}, {"HST (ON)", 13000}}},
                           "GST/PST",
                           "GST/HST Payable"};
  static const TaxSetup uk{{"S", "E", "Z", "R", ""},
                           {true, false, false, true, false},
                           {{{"VAT Standard", 20000}, {"VAT Reduced", 5000}, {"VAT Zero", 0}}},
                           "VAT Combined",
                           "VAT Liability"};
  static const TaxSetup au{{"GST", "FRE", "EXP", "INP", "NCG"},
                           {true, false, false, false, true},
                           {{{"GST", 10000}, {"WET", 29000}, {"LCT", 33000}}},
                           "GST + WET",
                           "GST Payable"};
  if (e.is(CA)) return ca;
  if (e.is(UK)) return uk;
  if (e.is(AU)) return au;
  return us;
}

// Address places come from the edition's pool, with the US pool for anything else.
std::span<const Place> places(const Edition& e) {
  if (e.is(CA)) return kCAPlaces;
  if (e.is(UK)) return kUKPlaces;
  if (e.is(AU)) return kAUPlaces;
  return kUSPlaces;
}

// Uppercase hexadecimal without leading zeros. to_chars writes lowercase digits, so a-f are
// shifted to A-F; 20 bytes hold the 16 digits of any 64-bit value.
std::string hex(std::uint64_t v) {
  char tmp[20];
  auto r = std::to_chars(tmp, tmp + sizeof tmp, v, 16);
  std::string s(tmp, r.ptr);
  for (auto& c : s) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
  return s;
}

// Hands out ListIDs and creation stamps in the order entries are made.
class Registry {
 public:
  // Shares the builder's random stream, so each add takes draws from the same sequence as the list
  // fields. utc_ starts at the lists' first moment and only moves forward.
  Registry(SplitMix64& rng, std::int64_t baseUtc, int offset) : rng_(rng), utc_(baseUtc), offset_(offset) {}

  // Appends an entry named name, under list[parent] when parent is not -1; the parent must already
  // be in the same list. The full name becomes the parent's full name, ":" and name, so Job under
  // Smith becomes "Smith:Job", one sublevel deeper than its parent.
  template <class Entry>
  Entry& add(std::vector<Entry>& list, const std::string& name, int parent = -1) {
    Entry& e = list.emplace_back();
    e.name = name;
    e.parent = parent;
    if (parent >= 0) {
      e.fullName = list[static_cast<std::size_t>(parent)].fullName + ":" + name;
      e.sublevel = list[static_cast<std::size_t>(parent)].sublevel + 1;
    } else {
      e.fullName = name;
    }
    // Each entry is stamped 17 to 56 seconds after the one before, keeping ListIDs and creation
    // times in creation order.
    utc_ += 17 + static_cast<std::int64_t>(rng_.below(40));
    e.created = {utc_, offset_};
    e.modified = e.created;
    // A quarter of entries get a later modification stamp, from one hour to about 400 days plus an
    // hour after creation; the chance is drawn for every entry either way.
    if (rng_.chance(25)) e.modified.utcSeconds += 3600 + static_cast<std::int64_t>(rng_.below(400 * 86400));
    e.ref = {listId(utc_), escaped(e.fullName)};
    return e;
  }

  // A bare reference for lists kept only as refs, such as terms, reps and tax codes. It moves the
  // clock 7 seconds and takes no random draws, so such entries shift later stamps but not later
  // draws.
  RefValue ref(const std::string& fullName) {
    utc_ += 7;
    return {listId(utc_), escaped(fullName)};
  }

 private:
  // IDs count up from 80000001 in hex and end with the creation second; the third ID is
  // "80000003-" followed by its utc. The counter keeps IDs distinct even when two stamps share a
  // second.
  std::string listId(std::int64_t utc) { return hex(0x80000001ull + counter_++) + "-" + std::to_string(utc); }

  SplitMix64& rng_;
  std::int64_t utc_;
  int offset_;
  std::uint64_t counter_ = 0;
};

// The names taken in one list, each as "parent path:name".
struct NameSet {
  // Keys are "parentPath:name", so the same name may appear under different parents but never
  // twice under one parent.
  std::unordered_set<std::string> used;
  // Per name that clashed, the first number its next clash tries: every
  // smaller one was taken when last tried, and names are never given back.
  // Large lists draw the same few names again and again.
  std::unordered_map<std::string, int> nextNumber;
};

// A name not yet used at its level; long names are cut to the field's limit
// before a distinguishing number is added: the lowest number from 2 that is
// free.
std::string uniqueName(NameSet& names, const std::string& parentPath, std::string base, std::size_t limit) {
  // With limit 41, a longer name is first cut to at most 41 bytes. If that is taken, " 2" is tried
  // on the name cut to at most 39 bytes, then " 3", and so on.
  base = truncateUtf8(base, limit);
  std::string key = parentPath + ":" + base;
  if (names.used.insert(key).second) return base;
  // n refers to the stored counter, so the loop's increments persist. After "Acme 2" has been
  // given out, the next clash of "Acme" tries "Acme 3" directly.
  int& n = names.nextNumber.try_emplace(std::move(key), 2).first->second;
  for (;; ++n) {
    const std::string suffix = " " + std::to_string(n);
    std::string candidate = truncateUtf8(base, limit - suffix.size()) + suffix;
    if (names.used.insert(parentPath + ":" + candidate).second) {
      // Stepped past the number just used, since that name is now taken.
      ++n;
      return candidate;
    }
  }
}

// One draw, uniform over the pool.
const char* pick(SplitMix64& rng, Pool pool) { return pool[rng.below(pool.size())]; }

// Two words drawn one after the other. Each draw gets its own statement:
// C++ leaves the order of the operands of + open, and a compiler that
// evaluated them the other way round would make another company of the
// same seed.
std::string twoWords(SplitMix64& rng, Pool first, Pool second) {
  std::string words = pick(rng, first);
  words += ' ';
  words += pick(rng, second);
  return words;
}

// Draws a place for city, region and postal code, then a street number from 1 to 9999 and a
// street. lines[2] holds a suite or c/o in 20% of addresses, and lines[3] is set at 15% only when
// lines[2] is. The country is kept in 70% and a note added in 5%, so the number of draws varies
// per address.
Address makeAddress(SplitMix64& rng, const Edition& e, const std::string& addressee) {
  Address a;
  const Place& p = places(e)[rng.below(places(e).size())];
  a.lines[0] = truncateUtf8(addressee, 41);
  const std::int64_t number = rng.between(1, 9999);
  a.lines[1] = std::to_string(number) + " " + pick(rng, kStreets);
  if (rng.chance(20))
    a.lines[2] = rng.chance(50) ? "Suite " + std::to_string(rng.between(1, 900)) : "c/o Accounts Dept.";
  if (!a.lines[2].empty() && rng.chance(15)) a.lines[3] = "Attn: Receiving, Dock 2";
  a.city = p.city;
  a.state = p.state;
  a.postalCode = p.postal;
  if (rng.chance(70)) a.country = p.country;
  if (rng.chance(5)) a.note = "Leave at side door";
  return a;
}

// Account chart: name, type, special type, number, parent index (-1 none).
struct ChartRow {
  const char* name;
  const char* type;
  const char* special;
  const char* number;
  int parent;
};

// Gives an owner each custom field whose definition lists it, each with a 65% chance, storing the
// field's position in defs and a value chosen by the field's name. Names without a case of their
// own, such as the warranty field, get a number from 0 to 36. Returns the size of out, including
// any values it held before.
int addCustomFieldValues(SplitMix64& rng, const std::vector<CustomFieldDef>& defs, const char* owner,
                         std::vector<CustomValue>& out) {
  static constexpr const char* kRegions[] = {"North", "South", "East", "West", "Île-de-France", "Central, Upper"};
  static constexpr const char* kDays[] = {"Mon, 9-12", "Tue/Thu", "Any \"weekday\"", "Fri pm"};
  static constexpr const char* kColours[] = {"Red", "Blue", "Natural Oak", "Noir", "Grey & White"};
  static constexpr const char* kSizes[] = {"S", "M", "L", "XL", "10\"", "007"};
  static constexpr const char* kShirt[] = {"S", "M", "L", "XL"};
  for (std::size_t d = 0; d < defs.size(); ++d) {
    bool owned = false;
    for (const auto& o : defs[d].owners) owned = owned || o == owner;
    // A field the owner does not have takes no draw, because the chance is evaluated only after
    // the owner test passes.
    if (!owned || !rng.chance(65)) continue;
    const std::string& n = defs[d].name;
    std::string v;
    // Routing values are "0" followed by eight digits; account numbers are "000" followed by 6 to
    // 9 digits.
    if (n == "ABA Routing Number")
      v = "0" + std::to_string(rng.between(10000000, 99999999));
    else if (n == "Bank Account Number")
      v = "000" + std::to_string(rng.between(100000, 999999999));
    else if (n == "Sales Region")
      v = pick(rng, kRegions);
    else if (n == "Delivery Day, Time")
      v = pick(rng, kDays);
    else if (n == "Contract No.")
      v = "C-" + std::to_string(rng.between(1000, 9999));
    else if (n == "Vendor Rating")
      v = std::to_string(rng.between(1, 5));
    else if (n == "Shirt Size")
      v = pick(rng, kShirt);
    else if (n == "Colour")
      v = pick(rng, kColours);
    else if (n == "Size")
      v = pick(rng, kSizes);
    else
      v = std::to_string(rng.between(0, 36));
    out.emplace_back(static_cast<int>(d), v);
  }
  return static_cast<int>(out.size());
}

// Builds the lists one after another from one stream of random numbers; the
// order of the steps is part of what makes a seed give the same company.
class ModelBuilder {
 public:
  ModelBuilder(const GeneratorOptions& o, const Edition& e, const Features& f)
      : o_(o), e_(e), f_(f), tax_(taxSetup(e)), rng_(o.seed, "model"), reg_(rng_, listsBeginUtc(e), offsetMinutes(e)) {
    m_.offsetMinutes = offsetMinutes(e);
    m_.firstTxnDay = kFirstTxnDay;
    m_.lastTxnDay = daysFromCivil(2024, 12, 31);
    m_.companyName = "Harbour & Finch Trading Co.";
  }

  // Tax codes and currencies come before accounts, which name the tax account and add a
  // receivables account per foreign currency. Vendors come before items, which pick preferred
  // vendors, and items come before the choice of default tax item.
  CompanyModel build() {
    taxCodesAndCurrencies();
    lookupLists();
    accounts();
    classes();
    unitsOfMeasure();
    customFieldDefs();
    vendors();
    items();
    chooseDefaultTaxItem();
    customers();
    // Made last, each from its own numbers, so the lists before them stay
    // as they were.
    employees();
    priceLevels();
    extraAccounts();
    otherNames();
    return std::move(m_);
  }

 private:
  static constexpr std::int64_t kFirstTxnDay = daysFromCivil(2023, 1, 2);

  // Minutes from UTC per edition: US -480, CA -300, UK 0, and 600 for any other.
  static int offsetMinutes(const Edition& e) { return e.is(US) ? -480 : e.is(CA) ? -300 : e.is(UK) ? 0 : 600; }
  // Lists come into being two months before the first transaction.
  static std::int64_t listsBeginUtc(const Edition& e) {
    // 09:00 local time, 62 days before the first transaction day, expressed in UTC: subtracting
    // offsetMinutes * 60 adds 8 hours for the US, giving 17:00 UTC.
    return (kFirstTxnDay - 62) * 86400 + 9 * 3600 - offsetMinutes(e) * 60;
  }

  void taxCodesAndCurrencies() {
    for (std::size_t i = 0; i < tax_.codes.size(); ++i) {
      // Empty slots are skipped, so the US gets two codes, the UK four, and CA and AU five each;
      // the taxable flag comes from the same slot.
      if (*tax_.codes[i] == '\0') continue;
      m_.taxCodes.push_back({reg_.ref(tax_.codes[i]), tax_.codes[i], tax_.taxable[i]});
    }
    if (!f_.currency) return;
    struct Cur {
      const char* name;
      const char* code;
      const char* country;
      std::int64_t usdMicro;
    };
    static constexpr Cur kCurrencies[] = {{"US Dollar", "USD", "US", 1000000},
                                          {"Canadian Dollar", "CAD", "CA", 738000},
                                          {"British Pound Sterling", "GBP", "UK", 1268000},
                                          {"Australian Dollar", "AUD", "AU", 662000},
                                          {"Euro", "EUR", "", 1087000}};
    std::int64_t homeUsd = 1000000;
    // homeUsd is the rate of the edition's own currency in millionths of a US dollar, or 1000000
    // if no currency matches.
    for (const auto& c : kCurrencies)
      if (c.country == e_.country()) homeUsd = c.usdMicro;
    // The home currency first.
    for (const auto& c : kCurrencies)
      if (c.country == e_.country()) m_.currencies.push_back({reg_.ref(c.name), c.code, 1000000});
    // Other currencies are expressed relative to the home currency in millionths: with CAD at
    // home, USD gets 1000000 * 1000000 / 738000 = 1355013 after integer division.
    for (const auto& c : kCurrencies)
      if (c.country != e_.country())
        m_.currencies.push_back({reg_.ref(c.name), c.code, c.usdMicro * 1000000 / homeUsd});
  }

  // Made only of references, with no random draws. Terms keep their due days at the same index in
  // termsDays. With sites on, there are three sites, and with bins on, three bins per site named
  // from the site code, such as MAIN-A1.
  void lookupLists() {
    struct Terms {
      const char* name;
      int days;
    };
    static constexpr Terms kTerms[] = {
        {"Net 30", 30}, {"Net 15", 15}, {"Due on receipt", 0}, {"2% 10 Net 30", 30}, {"Net 60", 60}};
    for (const auto& t : kTerms) {
      m_.terms.push_back(reg_.ref(t.name));
      m_.termsDays.push_back(t.days);
    }
    for (const char* r : {"JB", "MK", "SRH", "ÅS", "TW"}) m_.salesReps.push_back(reg_.ref(r));
    for (const char* s : {"UPS", "FedEx", "DHL", "Courier", "Pick-up"}) m_.shipMethods.push_back(reg_.ref(s));
    for (const char* t : {"Product Invoice", "Service Invoice", "Professional Invoice", "Finance Charge"})
      m_.templates.push_back(reg_.ref(t));
    for (const char* c : {"Thank you for your business.", "Please remit to the address above.",
                          "It's been a pleasure working with you!", "Payment due in 30 days; 1.5% per month after.",
                          "Merci — à bientôt !"})
      m_.customerMsgs.push_back(reg_.ref(c));
    for (const char* c : {"Retail", "Wholesale", "Referral", "Commercial"}) m_.customerTypes.push_back(reg_.ref(c));
    for (const char* p : {e_.is(US) ? "Check" : "Cheque", "Cash", "Visa", "MasterCard", "Direct Deposit"})
      m_.paymentMethods.push_back(reg_.ref(p));
    if (!f_.sites) return;
    struct Site {
      const char* name;
      const char* code;
    };
    static constexpr Site kSites[] = {{"Main Warehouse", "MAIN"}, {"Showroom", "SHOW"}, {"Van 2", "VAN2"}};
    for (const auto& s : kSites) {
      m_.sites.push_back(reg_.ref(s.name));
      if (f_.bins)
        for (const char* b : {"-A1", "-A2", "-B1"}) m_.bins.push_back(reg_.ref(std::string(s.code) + b));
    }
  }

  // Linear search by short name, returning the first match or -1.
  int accountIndex(const char* name) const {
    for (std::size_t i = 0; i < m_.accounts.size(); ++i)
      if (m_.accounts[i].name == name) return static_cast<int>(i);
    return -1;
  }

  void accounts() {
    // The parent column is a position in this table. It is valid as an account index because these
    // rows are the first accounts added: 14 is Sales and 22 is Repairs.
    const ChartRow chart[] = {
        {"Checking", "Bank", "", "1000", -1},
        {"Savings", "Bank", "", "1010", -1},
        {"Petty Cash (old)", "Bank", "PettyCash", "1050", -1},
        {"Accounts Receivable", "AccountsReceivable", "AccountsReceivable", "1200", -1},
        {"Inventory Asset", "OtherCurrentAsset", "InventoryAssets", "1120", -1},
        {"Undeposited Funds", "OtherCurrentAsset", "UndepositedFunds", "1499", -1},
        {"Furniture and Equipment", "FixedAsset", "", "1500", -1},
        {"Vehicles", "FixedAsset", "", "1510", -1},
        {"Accounts Payable", "AccountsPayable", "AccountsPayable", "2000", -1},
        {"Visa Card", "CreditCard", "", "2050", -1},
        {tax_.taxAccount, "OtherCurrentLiability", "SalesTaxPayable", "2200", -1},
        {"Loan Payable", "LongTermLiability", "", "2500", -1},
        {"Opening Balance Equity", "Equity", "OpeningBalanceEquity", "3000", -1},
        {"Retained Earnings", "Equity", "RetainedEarnings", "3900", -1},
        {"Sales", "Income", "", "4000", -1},
        {"Parts Sales", "Income", "", "4010", 14},
        {"Service Income", "Income", "", "4020", 14},
        {"Freight & Delivery Income", "Income", "", "4100", -1},
        {"Other Income", "OtherIncome", "", "4900", -1},
        {"Cost of Goods Sold", "CostOfGoodsSold", "CostOfGoodsSold", "5000", -1},
        {"Advertising", "Expense", "", "6000", -1},
        {"Meals & Entertainment", "Expense", "", "6100", -1},
        {"Repairs", "Expense", "", "6300", -1},
        {"Building Repairs", "Expense", "", "6310", 22},
        {"Ask My Accountant", "Expense", "", "", -1},
        {"Interest Expense", "OtherExpense", "", "6900", -1},
        {"Estimates", "NonPosting", "Estimates", "", -1},
    };
    for (const auto& row : chart) {
      Account& a = reg_.add(m_.accounts, row.name, row.parent);
      a.type = row.type;
      a.special = row.special;
      a.number = row.number;
      // Petty cash is the only inactive account in the chart.
      a.active = a.special != "PettyCash";
      // Draw order per row: a tax line for income and expense rows, a balance for bank,
      // receivables and other current asset rows, then the description chances. Changing any row
      // shifts every list built after it.
      if (a.type == "Income" || a.type == "Expense") {
        a.taxLineId = static_cast<int>(rng_.between(1000, 2000));
        a.taxLineName = a.type == "Income" ? "Gross receipts or sales" : "Other deductions";
      }
      if (a.type == "Bank" || a.type == "AccountsReceivable" || a.type == "OtherCurrentAsset")
        a.balanceCents = rng_.between(0, 5000000000);
      // The suffix chance is drawn only when a description is given.
      if (rng_.chance(40)) a.desc = std::string("Tracks ") + row.name + (rng_.chance(30) ? ", all \"open\" items" : "");
    }
    m_.bankAccount = accountIndex("Checking");
    m_.arAccount = accountIndex("Accounts Receivable");
    m_.assetAccount = accountIndex("Inventory Asset");
    m_.undepositedFunds = accountIndex("Undeposited Funds");
    m_.fixedAssetAccount = accountIndex("Furniture and Equipment");
    m_.apAccount = accountIndex("Accounts Payable");
    m_.salesTaxAccount = accountIndex(tax_.taxAccount);
    m_.incomeAccount = accountIndex("Parts Sales");
    m_.serviceIncomeAccount = accountIndex("Service Income");
    m_.cogsAccount = accountIndex("Cost of Goods Sold");
    m_.expenseAccount = accountIndex("Repairs");
    if (!f_.currency) return;
    // Index 0 is the home currency and keeps the main receivables account. Each foreign currency c
    // gets its own account numbered 1200 + c, so the first foreign one is 1201.
    m_.arByCurrency.assign(m_.currencies.size(), m_.arAccount);
    for (std::size_t c = 1; c < m_.currencies.size(); ++c) {
      // A receivables account of its own for each foreign currency, as
      // QuickBooks keeps them.
      Account& a = reg_.add(m_.accounts, "Accounts Receivable - " + m_.currencies[c].code);
      a.type = "AccountsReceivable";
      a.number = std::to_string(1200 + c);
      a.currency = static_cast<int>(c);
      m_.arByCurrency[c] = static_cast<int>(m_.accounts.size() - 1);
    }
    // Added only with currencies on, after the receivables accounts.
    Account& g = reg_.add(m_.accounts, "Exchange Gain or Loss");
    g.type = "OtherExpense";
    g.special = "ExchangeGainLoss";
    g.number = "8000";
  }

  void classes() {
    struct ClassRow {
      const char* name;
      int parent;
    };
    static constexpr ClassRow kClasses[] = {
        {"Retail", -1}, {"Wholesale", -1}, {"Online", 1}, {"Service Dept", -1}, {"R&D", -1}};
    // Online sits under Wholesale (index 1), giving the class list one nested entry.
    for (const auto& c : kClasses) reg_.add(m_.classes, c.name, c.parent);
  }

  void unitsOfMeasure() {
    // The set order matters: items refer to set 2 for services and to 0 or 1 for other kinds.
    // Within a set the base unit has 1000 and each other unit its size in base units times 1000,
    // so a box of 12 is 12000.
    if (!f_.units) return;
    UnitOfMeasureSet& count = reg_.add(m_.uomSets, "Count by Each");
    count.type = "Count";
    count.units = {{"Each", "ea", 1000}, {"Box of 12", "box", 12000}, {"Case of 48", "cs", 48000}};
    UnitOfMeasureSet& weight = reg_.add(m_.uomSets, "Weight (kg)");
    weight.type = "Weight";
    weight.units = {{"Kilogram", "kg", 1000}, {"Gram", "g", 1}, {"Tonne", "t", 1000000}};
    UnitOfMeasureSet& time = reg_.add(m_.uomSets, "Time");
    time.type = "Time";
    time.units = {{"Hour", "hr", 1000}, {"Day (8 hours)", "day", 8000}};
  }

  // The routing and account numbers belong to customers, vendors and
  // employees alike, as a deposit list needs them.
  void customFieldDefs() {
    if (!f_.customFields) return;
    struct Def {
      const char* name;
      std::vector<std::string> owners;
    };
    const Def defs[] = {{"ABA Routing Number", {"Customer", "Vendor", "Employee"}},
                        {"Bank Account Number", {"Customer", "Vendor", "Employee"}},
                        {"Sales Region", {"Customer"}},
                        {"Delivery Day, Time", {"Customer"}},
                        {"Contract No.", {"Customer"}},
                        {"Vendor Rating", {"Vendor"}},
                        {"Shirt Size", {"Employee"}},
                        {"Colour", {"Item"}},
                        {"Size", {"Item"}},
                        {"Warranty (months)", {"Item"}}};
    int id = 1;
    // Ids run from 1 in table order, while values refer to definitions by their position in this
    // list.
    for (const auto& d : defs) m_.customFields.push_back({id++, d.name, d.owners});
  }

  void vendors() {
    for (int i = 0; i < o_.vendors; ++i) {
      // Only the first three vendors may take an edge-case customer name plus " Supply"; for the
      // rest the chance is not drawn.
      const std::string base = i < 3 && rng_.chance(50) ? std::string(pick(rng_, kEdgeCustomers)) + " Supply"
                                                        : twoWords(rng_, kCompanyFirst, kVendorTrade);
      Vendor& v = reg_.add(m_.vendors, uniqueName(names_, "", base, 41));
      v.companyName = truncateUtf8(v.name, 41);
      if (rng_.chance(70)) {
        v.firstName = pick(rng_, kFirstNames);
        v.lastName = pick(rng_, kLastNames);
      }
      v.active = !rng_.chance(4);
      v.hasAddress = rng_.chance(85);
      if (v.hasAddress) v.address = makeAddress(rng_, e_, v.companyName);
      if (rng_.chance(60)) v.email = "accounts" + std::to_string(i + 1) + "@vendor.example";
      // A quarter of vendors get a foreign currency, at an index from 1 up, never the home
      // currency at 0.
      if (f_.currency && rng_.chance(25)) v.currency = static_cast<int>(1 + rng_.below(m_.currencies.size() - 1));
      // Every vendor has terms, unlike customers, 15% of whom have none.
      v.terms = static_cast<int>(rng_.below(m_.terms.size()));
      if (f_.customFields) addCustomFieldValues(rng_, m_.customFields, "Vendor", v.custom);
    }
  }

  bool kindAllowed(ItemKind k) const {
    // Groups exist only with the feature, and fixed assets only from edition 3.0.
    if (k == ItemKind::Group) return f_.groups;
    if (k == ItemKind::FixedAsset) return e_.has(3.0);
    return true;
  }

  ItemKind drawKind() {
    struct W {
      ItemKind kind;
      unsigned weight;
    };
    static constexpr W kWeights[] = {
        {ItemKind::Service, 28},    {ItemKind::Inventory, 24}, {ItemKind::NonInventory, 14},
        {ItemKind::OtherCharge, 8}, {ItemKind::Group, 8},      {ItemKind::InventoryAssembly, 5},
        {ItemKind::Discount, 3},    {ItemKind::SalesTax, 3},   {ItemKind::SalesTaxGroup, 1},
        {ItemKind::Subtotal, 2},    {ItemKind::Payment, 2},    {ItemKind::FixedAsset, 2}};
    // The twelve weights add up to 100, so r always lands in one bucket: r = 60 passes Service
    // (28) and Inventory (24) and lands in NonInventory with 8 left. A kind that is not allowed
    // becomes Service, so services grow when groups or fixed assets are off.
    auto r = rng_.below(100);
    for (const auto& w : kWeights) {
      if (r < w.weight) return kindAllowed(w.kind) ? w.kind : ItemKind::Service;
      r -= w.weight;
    }
    return ItemKind::Service;
  }

  // byKind_ holds, for each kind's integer value, the model indices of that kind's items in
  // creation order.
  std::vector<int>& ofKind(ItemKind k) { return byKind_[static_cast<std::size_t>(k)]; }

  // A random item of the given kinds, -1 when there is none yet.
  int pickItem(std::initializer_list<ItemKind> kinds) {
    std::size_t total = 0;
    for (ItemKind k : kinds) total += ofKind(k).size();
    // Draws one index over all lists of the given kinds together, so each item is equally likely:
    // with 3 services and 2 inventory parts, r = 4 picks the second inventory part.
    std::size_t r = rng_.below(total);
    for (ItemKind k : kinds) {
      const auto& list = ofKind(k);
      if (r < list.size()) return list[r];
      r -= list.size();
    }
    return -1;
  }

  std::string itemName(ItemKind kind, int seq) {
    const auto s = static_cast<std::size_t>(seq);
    // Sales-tax items take the edition's rate names for the first three and numbered districts
    // after that; the first tax group takes the edition's group name.
    if (kind == ItemKind::SalesTax)
      return s < tax_.rates.size() ? tax_.rates[s].name : "Tax District " + std::to_string(seq + 1);
    if (kind == ItemKind::SalesTaxGroup) return seq == 0 ? tax_.groupName : "Tax Group " + std::to_string(seq + 1);
    Pool pool = kServiceNames;
    switch (kind) {
      case ItemKind::Inventory: pool = kInventoryNames; break;
      case ItemKind::NonInventory: pool = kNonInventoryNames; break;
      case ItemKind::OtherCharge: pool = kOtherChargeNames; break;
      case ItemKind::InventoryAssembly: pool = kAssemblyNames; break;
      case ItemKind::FixedAsset: pool = kFixedAssetNames; break;
      case ItemKind::Subtotal: pool = kSubtotalNames; break;
      case ItemKind::Discount: pool = kDiscountNames; break;
      case ItemKind::Payment: pool = kPaymentNames; break;
      case ItemKind::Group: pool = kGroupNames; break;
      default: break;
    }
    // Names follow the pool's order until it runs out and are then drawn at random, with
    // uniqueName numbering any repeats; only the random case takes a draw.
    return s < pool.size() ? pool[s] : pick(rng_, pool);
  }

  // The first items cover every kind, the rest are mixed.
  void items() {
    static constexpr ItemKind kLeadKinds[] = {
        ItemKind::Service,     ItemKind::Inventory,         ItemKind::NonInventory,
        ItemKind::OtherCharge, ItemKind::SalesTax,          ItemKind::SalesTax,
        ItemKind::Group,       ItemKind::Discount,          ItemKind::Subtotal,
        ItemKind::Payment,     ItemKind::InventoryAssembly, ItemKind::SalesTaxGroup,
        ItemKind::FixedAsset};
    std::size_t lead = 0;
    for (int i = 0; i < o_.items; ++i) {
      ItemKind kind;
      do {
        // Lead kinds are taken once each, in order, and a disallowed one is skipped for the next.
        // After them drawKind never returns a disallowed kind, so the loop ends at once. With
        // fewer than 13 items, only the first lead kinds appear.
        kind = lead < std::size(kLeadKinds) ? kLeadKinds[lead++] : drawKind();
      } while (!kindAllowed(kind));
      // seq counts the earlier items of the same kind and selects names, tax rates and group
      // printing from tables.
      const int seq = static_cast<int>(ofKind(kind).size());
      const std::string base = itemName(kind, seq);

      // Some services, parts and charges sit under a parent of their kind.
      int parent = -1;
      const bool canNest = kind == ItemKind::Service || kind == ItemKind::Inventory || kind == ItemKind::NonInventory ||
                           kind == ItemKind::OtherCharge;
      // Needs at least three earlier items of the kind. The candidate is drawn from them and
      // rejected if it is nested itself, so these items sit at most one level under a top-level
      // item.
      if (canNest && seq > 2 && rng_.chance(15)) {
        const int candidate = ofKind(kind)[rng_.below(static_cast<std::uint64_t>(seq))];
        if (m_.items[static_cast<std::size_t>(candidate)].sublevel == 0) parent = candidate;
      }
      const std::string parentPath = parent >= 0 ? m_.items[static_cast<std::size_t>(parent)].fullName : "";
      // Item names live in a set of their own, apart from the customer and vendor names, are
      // unique per parent and are cut to 31 bytes.
      Item& it = reg_.add(m_.items, uniqueName(itemNames_, parentPath, base, 31), parent);
      // Recorded at once so that later assemblies, groups and tax groups can pick it as a
      // component or rate.
      ofKind(kind).push_back(static_cast<int>(m_.items.size() - 1));
      it.kind = kind;
      it.active = !rng_.chance(3);
      // Index 0 is the taxable default code and 1 the non-taxable one; services draw it again in
      // itemDetails.
      it.taxCode = rng_.chance(75) ? 0 : 1;
      itemDetails(it, seq);
      if (!m_.vendors.empty() && (kind == ItemKind::Inventory || kind == ItemKind::InventoryAssembly) &&
          rng_.chance(70))
        it.prefVendor = static_cast<int>(rng_.below(m_.vendors.size()));
      if (f_.units && (kind == ItemKind::Inventory || kind == ItemKind::NonInventory || kind == ItemKind::Service) &&
          rng_.chance(45))
        it.uomSet = kind == ItemKind::Service ? 2 : static_cast<int>(rng_.below(2));
      if (f_.customFields && kind != ItemKind::SalesTax && kind != ItemKind::SalesTaxGroup)
        addCustomFieldValues(rng_, m_.customFields, "Item", it.custom);
    }
  }

  void itemDetails(Item& it, int seq) {
    switch (it.kind) {
      case ItemKind::Service:
        // Services cost 25 to 250 whole units times 100, plus 50 in 30% of them; 20% are also
        // bought, at half the price.
        it.desc = it.name + (rng_.chance(10) ? " – per hour,\r\nminimum 2 hours" : "");
        it.priceCents = rng_.between(25, 250) * 100;
        if (rng_.chance(30)) it.priceCents += 50;
        it.incomeAccount = m_.serviceIncomeAccount;
        it.taxCode = rng_.chance(30) ? 0 : 1;
        if (rng_.chance(20)) {
          it.costCents = it.priceCents / 2;
          it.expenseAccount = m_.expenseAccount;
          it.purchaseDesc = "Subcontracted " + it.name;
        }
        break;
      case ItemKind::Inventory:
      case ItemKind::InventoryAssembly:
        it.desc = it.name + (rng_.chance(10) ? ", \"premium\" grade" : "");
        it.purchaseDesc = it.name;
        it.costCents = rng_.between(1, 400) * 100;
        it.costCents += static_cast<std::int64_t>(rng_.below(100));
        // The price is twice the cost less cost % 5: a cost of 1234 gives 2468 - 4 = 2464.
        it.priceCents = it.costCents * 2 - it.costCents % 5;
        it.incomeAccount = m_.incomeAccount;
        it.cogsAccount = m_.cogsAccount;
        it.assetAccount = m_.assetAccount;
        it.onHandMilli = rng_.between(0, 500) * 1000;
        if (it.kind == ItemKind::InventoryAssembly) {
          // An assembly takes 2 to 4 components from inventory items made before it, possibly
          // repeating one, each with a quantity of 1 to 6 in thousandths.
          for (int c = 0, n = static_cast<int>(rng_.between(2, 4)); c < n; ++c)
            if (int part = pickItem({ItemKind::Inventory}); part >= 0)
              it.components.push_back({part, rng_.between(1, 6) * 1000});
        }
        break;
      case ItemKind::NonInventory:
      case ItemKind::OtherCharge:
        it.desc = it.name;
        it.priceCents = rng_.between(5, 300) * 100;
        it.incomeAccount =
            it.kind == ItemKind::OtherCharge ? accountIndex("Freight & Delivery Income") : m_.incomeAccount;
        break;
      case ItemKind::FixedAsset:
        it.desc = it.name;
        it.costCents = rng_.between(500, 40000) * 100;
        it.assetAccount = m_.fixedAssetAccount;
        break;
      case ItemKind::Subtotal: it.desc = "Subtotal"; break;
      case ItemKind::Discount:
        it.desc = it.name;
        // 70% of discounts are percentages, with percentMilli from 2000 to 15000 in steps of 1000;
        // the rest are fixed amounts from 500 to 5000 in steps of 100.
        it.percentRate = rng_.chance(70);
        if (it.percentRate)
          it.percentMilli = rng_.between(2, 15) * 1000;
        else
          it.priceCents = rng_.between(5, 50) * 100;
        it.incomeAccount = m_.incomeAccount;
        break;
      case ItemKind::Payment: it.desc = "Payment received, thank you"; break;
      case ItemKind::SalesTax:
        // The first three rates come from the edition's table; later ones run from 0 to 3000 in
        // steps of 250.
        it.percentMilli = static_cast<std::size_t>(seq) < tax_.rates.size()
                              ? tax_.rates[static_cast<std::size_t>(seq)].percentMilli
                              : rng_.between(0, 12) * 250;
        it.desc = it.name;
        break;
      case ItemKind::SalesTaxGroup: {
        const auto& rates = ofKind(ItemKind::SalesTax);
        // A tax group holds the first two sales-tax items made before it; the lead kinds place two
        // of them ahead of the first group.
        for (std::size_t r = 0; r < rates.size() && r < 2; ++r) it.taxItems.push_back(rates[r]);
        it.desc = it.name;
        break;
      }
      case ItemKind::Group: {
        it.desc = it.name + " (complete)";
        // The first group prints its components, the second does not.
        it.printItemsInGroup = seq == 0 || (seq > 1 && rng_.chance(50));
        // 2 to 4 components drawn from the services, inventory, non-inventory and other-charge
        // items made so far, each with a quantity of 1 to 4 in thousandths.
        for (int c = 0, n = static_cast<int>(rng_.between(2, 4)); c < n; ++c)
          if (int part =
                  pickItem({ItemKind::Service, ItemKind::Inventory, ItemKind::NonInventory, ItemKind::OtherCharge});
              part >= 0)
            it.components.push_back({part, rng_.between(1, 4) * 1000});
        break;
      }
    }
  }

  // Invoices charge the combined rate in the US and the GST/PST group in
  // Canada (so their tax falls to both GST and PST), the first rate elsewhere.
  void chooseDefaultTaxItem() {
    // In the US and Canada the first tax group that has rates wins. Failing that, or in other
    // editions, the first sales-tax item is used; with neither, defaultTaxItem keeps its prior
    // value.
    for (int g : ofKind(ItemKind::SalesTaxGroup)) {
      if (e_.is(US | CA) && !m_.items[static_cast<std::size_t>(g)].taxItems.empty()) {
        m_.defaultTaxItem = g;
        break;
      }
    }
    const auto& rates = ofKind(ItemKind::SalesTax);
    if (m_.defaultTaxItem < 0 && !rates.empty()) m_.defaultTaxItem = rates.front();
  }

  // About one customer in five is a job under an earlier customer.
  void customers() {
    std::vector<int> topLevel;
    std::vector<int> lastJobOf;  // per customer, its latest job (-1 none)
    for (int i = 0; i < o_.customers; ++i) {
      int parent = -1;
      // Jobs begin only once a top-level customer exists. The parent is drawn from the top-level
      // customers, and in 10% of jobs it moves down to that customer's latest job if there is one,
      // so nesting reaches two levels.
      if (!topLevel.empty() && rng_.chance(20)) {
        parent = topLevel[rng_.below(topLevel.size())];
        // Now and then a job of one of its jobs.
        if (rng_.chance(10) && lastJobOf[static_cast<std::size_t>(parent)] >= 0)
          parent = lastJobOf[static_cast<std::size_t>(parent)];
      }
      if (parent >= 0) {
        job(parent);
      } else {
        topLevelCustomer(i);
        topLevel.push_back(static_cast<int>(m_.customers.size() - 1));
      }
      // lastJobOf keeps one slot per customer, in step with m_.customers, so customer indices can
      // address it directly.
      lastJobOf.push_back(-1);
      if (parent >= 0) lastJobOf[static_cast<std::size_t>(parent)] = static_cast<int>(m_.customers.size() - 1);
      Customer& c = m_.customers.back();
      // Jobs and top-level customers alike then get an active flag (95%), a class (30%) and custom
      // values.
      c.active = !rng_.chance(5);
      c.classIndex = rng_.chance(30) ? static_cast<int>(rng_.below(m_.classes.size())) : -1;
      if (f_.customFields) addCustomFieldValues(rng_, m_.customFields, "Customer", c.custom);
    }
  }

  // Staff of every kind: some without a social security number, one born
  // before 1950, some released.
  void employees() {
    // The fields use this stream of their own, but reg_.add still draws from the main stream for
    // stamps and IDs, so the employee count can change only the lists built after this.
    SplitMix64 rng(o_.seed, "employees");
    static constexpr const char* kTypes[] = {"", "Regular", "Regular", "Officer", "Owner", "Statutory"};
    static constexpr const char* kPeriods[] = {"Weekly", "Biweekly", "Semimonthly", "Monthly"};
    for (int i = 0; i < o_.employees; ++i) {
      std::string first = pick(rng, kFirstNames);
      std::string last = pick(rng, kLastNames);
      // Employees share the entity name set, so an employee named like a customer or vendor gets a
      // number.
      Employee& e = reg_.add(m_.employees, uniqueName(names_, "", first + " " + last, 41));
      e.firstName = truncateUtf8(first, 25);
      e.lastName = truncateUtf8(last, 25);
      if (rng.chance(30)) e.middleName = rng.chance(50) ? "J" : "Ann";
      if (rng.chance(40)) e.salutation = rng.chance(50) ? "Mr." : "Ms.";
      e.active = !rng.chance(15);
      e.hasAddress = rng.chance(80);
      if (e.hasAddress) {
        const Address a = makeAddress(rng, e_, e.name);
        // Only the street line, city, region and postal code are kept; the addressee line and the
        // country are dropped.
        e.address.lines[0] = a.lines[1];
        e.address.city = a.city;
        e.address.state = a.state;
        e.address.postalCode = a.postalCode;
      }
      e.printAs = e.name;
      e.phone = "555-04" + std::to_string(rng.between(10, 99));
      if (rng.chance(50)) e.mobile = "555-07" + std::to_string(rng.between(10, 99));
      if (rng.chance(60)) e.email = "staff" + std::to_string(i + 1) + "@company.example";
      if (rng.chance(70)) {
        // Three draws in three statements, so their order is fixed whatever order the operands are
        // evaluated in.
        e.ssn = std::to_string(rng.between(100, 899)) + "-";
        e.ssn += std::to_string(rng.between(10, 99)) + "-";
        e.ssn += std::to_string(rng.between(1000, 9999));
      }
      if (rng.chance(30)) e.accountNumber = "E-" + std::to_string(300 + i);
      if (rng.chance(20)) e.notes = "Keys to the \"back\" store,\r\nalarm code on file";
      e.type = kTypes[rng.below(std::size(kTypes))];
      if (rng.chance(80)) e.gender = rng.chance(50) ? "Male" : "Female";
      if (rng.chance(85)) e.payPeriod = kPeriods[rng.below(std::size(kPeriods))];
      // The second employee was born before 1950 and has long been retired.
      const std::int64_t born = i == 1 ? daysFromCivil(1946, 3, 2) : daysFromCivil(1960, 1, 1);
      // The second employee (i == 1) is born within 1000 days of the earlier base day, and the
      // others within 14000 days of the later one.
      e.birthDay = born + static_cast<std::int64_t>(rng.below(i == 1 ? 1000 : 14000));
      // Hired 30 to 9029 days before the first transaction day.
      e.hiredDay = kFirstTxnDay - 30 - static_cast<std::int64_t>(rng.below(9000));
      // The second employee is always released and inactive, and the others in 10% of cases,
      // within 600 days after the first transaction day. The chance is not drawn for i == 1.
      if (i == 1 || rng.chance(10)) {
        e.releasedDay = kFirstTxnDay + static_cast<std::int64_t>(rng.below(600));
        e.active = false;
      }
      if (f_.customFields) addCustomFieldValues(rng, m_.customFields, "Employee", e.custom);
    }
  }

  // Price levels alternate between a fixed percentage and custom prices of
  // a few items, one of them by a percentage.
  void priceLevels() {
    // Only from edition 4.0. The names cycle through five, with a number from the second round on,
    // so the sixth level is "Wholesale 2".
    if (!e_.has(4.0)) return;
    SplitMix64 rng(o_.seed, "price levels");
    std::vector<int> priced;
    for (std::size_t i = 0; i < m_.items.size(); ++i) {
      const ItemKind k = m_.items[i].kind;
      if (k == ItemKind::Service || k == ItemKind::Inventory || k == ItemKind::NonInventory)
        priced.push_back(static_cast<int>(i));
    }
    static constexpr const char* kNames[] = {"Wholesale", "Preferred", "Trade", "Staff", "Volume"};
    NameSet used;
    for (int i = 0; i < o_.priceLevels; ++i) {
      PriceLevel& level = reg_.add(m_.priceLevels, uniqueName(used, "", kNames[i % std::size(kNames)], 31));
      // The first level is always active and takes no draw.
      level.active = i == 0 || !rng.chance(20);
      // Even positions, or every level when no item can be priced, get a fixed percentage from
      // -500 to -15000 in steps of 500.
      level.fixedPercentage = i % 2 == 0 || priced.empty();
      if (level.fixedPercentage) {
        level.percentMilli = -static_cast<std::int64_t>(rng.between(1, 30)) * 500;
        continue;
      }
      // 1 to 4 picks from the priceable items, skipping repeats, so a level may end up with fewer
      // prices. A quarter are by percentage, with -1 in place of a price and -1000 to -20000 as
      // the third value; the rest carry the list price less a tenth, so 2464 becomes 2464 - 246 =
      // 2218.
      for (int n = 0, count = static_cast<int>(rng.between(1, 4)); n < count; ++n) {
        const int item = priced[rng.below(priced.size())];
        bool already = false;
        for (const PriceLevel::Price& p : level.prices) already = already || p.item == item;
        if (already) continue;
        const std::int64_t listCents = m_.items[static_cast<std::size_t>(item)].priceCents;
        if (rng.chance(25)) {
          level.prices.push_back({item, -1, -static_cast<std::int64_t>(rng.between(1, 20)) * 1000});
        } else {
          level.prices.push_back({item, listCents - listCents / 10, 0});
        }
      }
    }
  }

  // Subaccounts of the expense accounts, for a long chart of accounts.
  void extraAccounts() {
    static constexpr const char* kParents[] = {"Advertising", "Repairs", "Meals & Entertainment"};
    static constexpr const char* kWords[] = {"Site", "Project", "Region", "Branch", "Vehicle", "Contract"};
    // Subaccounts rotate over three parents and six words: i = 0 gives "Site 1" under Advertising
    // and i = 4 gives "Vehicle 5" under Repairs. The i + 1 in each name keeps the names distinct
    // without a name set.
    int parents[std::size(kParents)];
    for (std::size_t p = 0; p < std::size(kParents); ++p) parents[p] = accountIndex(kParents[p]);
    for (int i = 0; i < o_.extraAccounts; ++i) {
      const std::size_t k = static_cast<std::size_t>(i) % std::size(kParents);
      const std::string name =
          std::string(kWords[static_cast<std::size_t>(i) % std::size(kWords)]) + " " + std::to_string(i + 1);
      Account& a = reg_.add(m_.accounts, name, parents[k]);
      a.type = "Expense";
      // Numbered 7000000 + i; every account whose i % 50 is 7 (i = 7, 57, ...) is inactive.
      a.number = std::to_string(7000000 + i);
      a.active = i % 50 != 7;
    }
  }

  // Other names: payees of the banking and the other-name list; a third of
  // them a person, some with an address and contact details.
  void otherNames() {
    // Own stream. First and last names are drawn for every record; the kind name is drawn only for
    // non-persons.
    SplitMix64 rng(o_.seed, "other names");
    static constexpr const char* kKinds[] = {"Harbour Authority", "Petty Cash Refund", "Owner's Draw",
                                             "Tax Office",        "Rates & Water",     "Parking \"Lot 4\""};
    for (int i = 0; i < o_.otherNames; ++i) {
      const bool person = rng.chance(35);
      std::string first = pick(rng, kFirstNames);
      std::string last = pick(rng, kLastNames);
      const std::string base = person ? first + " " + last : kKinds[rng.below(std::size(kKinds))];
      OtherName& n = reg_.add(m_.otherNames, uniqueName(names_, "", base, 41));
      n.active = !rng.chance(8);
      // A non-person takes its name as its company name. Persons, and 40% of the others, get a
      // contact built from the drawn first and last names.
      if (!person) n.companyName = truncateUtf8(n.name, 41);
      if (person || rng.chance(40)) {
        n.firstName = truncateUtf8(first, 25);
        n.lastName = truncateUtf8(last, 25);
        n.contact = n.firstName + " " + n.lastName;
      }
      n.hasAddress = rng.chance(60);
      // The address goes to the company name, or to the contact when there is no company name.
      if (n.hasAddress) n.address = makeAddress(rng, e_, n.companyName.empty() ? n.contact : n.companyName);
      if (rng.chance(70)) n.phone = "555-05" + std::to_string(rng.between(10, 99));
      if (rng.chance(40)) n.email = "office" + std::to_string(i + 1) + "@other.example";
      if (rng.chance(30)) n.accountNumber = "ON-" + std::to_string(100 + i);
      if (rng.chance(15)) n.notes = "Pays by \"standing order\",\r\nquarterly";
    }
  }

  void job(int parent) {
    // Copied before add, which may grow m_.customers and move the parent; p is taken only after
    // add for the same reason.
    const std::string path = m_.customers[static_cast<std::size_t>(parent)].fullName;
    // Job names come from the job pool and are unique under the parent's full path, so two
    // customers may each have a job of the same name.
    Customer& c = reg_.add(m_.customers, uniqueName(names_, path, pick(rng_, kJobNames), 41), parent);
    const Customer& p = m_.customers[static_cast<std::size_t>(parent)];
    // A job inherits the parent's names, addresses, email, currency, terms, rep, tax code and
    // customer type; customers() then gives it its own active flag, class and custom values.
    c.companyName = p.companyName;
    c.firstName = p.firstName;
    c.lastName = p.lastName;
    c.bill = p.bill;
    c.hasBill = p.hasBill;
    c.ship = p.ship;
    c.hasShip = p.hasShip;
    c.email = p.email;
    c.currency = p.currency;
    c.terms = p.terms;
    c.rep = p.rep;
    c.taxCode = p.taxCode;
    c.customerType = p.customerType;
  }

  void topLevelCustomer(int i) {
    std::string base;
    const bool person = rng_.chance(35);
    // Both names are drawn for every top-level customer; they become the contact, and the billing
    // addressee when there is no company name.
    std::string first = pick(rng_, kFirstNames), last = pick(rng_, kLastNames);
    // Only the first 40 customers may take an edge-case name, and a person is filed as "Last,
    // First".
    if (i < 40 && rng_.chance(20))
      base = pick(rng_, kEdgeCustomers);
    else if (person)
      base = last + ", " + first;
    else {
      base = twoWords(rng_, kCompanyFirst, kCompanyTrade);
      const char* suffix = pick(rng_, kCompanySuffix);
      if (*suffix) base += std::string(" ") + suffix;
    }
    Customer& c = reg_.add(m_.customers, uniqueName(names_, "", base, 41));
    if (!person) c.companyName = truncateUtf8(c.name, 41);
    if (person || rng_.chance(60)) {
      c.firstName = truncateUtf8(first, 25);
      c.lastName = truncateUtf8(last, 25);
      if (rng_.chance(40)) c.salutation = rng_.chance(50) ? "Ms." : "Mr.";
    }
    c.hasBill = rng_.chance(90);
    if (c.hasBill) c.bill = makeAddress(rng_, e_, c.companyName.empty() ? first + " " + last : c.companyName);
    c.hasShip = c.hasBill && rng_.chance(60);
    // Shipping exists only with billing: half the customers copy the billing address, and the rest
    // get a new address made out to the billing addressee.
    if (c.hasShip) c.ship = rng_.chance(50) ? c.bill : makeAddress(rng_, e_, c.bill.lines[0]);
    if (rng_.chance(75)) c.email = "billing" + std::to_string(i + 1) + "@customer.example";
    // 30% of customers get a foreign currency; this draw never yields the home index 0.
    if (f_.currency && rng_.chance(30)) c.currency = static_cast<int>(1 + rng_.below(m_.currencies.size() - 1));
    // Indices into the model's lists, with -1 for none: 15% have no terms, 40% no rep and 30% no
    // type, and 80% get tax code 0, the taxable one.
    c.terms = rng_.chance(85) ? static_cast<int>(rng_.below(m_.terms.size())) : -1;
    c.rep = rng_.chance(60) ? static_cast<int>(rng_.below(m_.salesReps.size())) : -1;
    c.taxCode = rng_.chance(80) ? 0 : 1;
    c.customerType = rng_.chance(70) ? static_cast<int>(rng_.below(m_.customerTypes.size())) : -1;
  }

  const GeneratorOptions& o_;
  const Edition& e_;
  const Features& f_;
  const TaxSetup& tax_;
  SplitMix64 rng_;
  Registry reg_;
  CompanyModel m_;
  NameSet names_;  // entity names: customers, vendors, employees and other names share one list
  NameSet itemNames_;
  // One slot per item kind, indexed by the kind's integer value.
  std::array<std::vector<int>, 12> byKind_;
};

}  // namespace

// A fresh builder per call, so the same options, edition and features always give the same model.
CompanyModel buildCompanyModel(const GeneratorOptions& o, const Edition& e, const Features& f) {
  return ModelBuilder(o, e, f).build();
}

}  // namespace vxe::qbgen
