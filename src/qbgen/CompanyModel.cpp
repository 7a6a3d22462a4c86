#include "qbgen/CompanyModel.h"

#include <array>
#include <charconv>
#include <span>
#include <unordered_set>

#include "qbgen/SplitMix64.h"
#include "qbgen/TextLimits.h"

namespace vxe::qbgen {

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

using Pool = std::span<const char* const>;

// --- Word pools. A few entries carry the characters exports must survive:
// commas, quotes, ampersands, apostrophes and non-ASCII letters.
constexpr const char* kFirstNames[] = {
    "James", "Mary", "Robert", "Patricia", "Michael", "Linda", "David", "Susan", "Zoë", "José",
    "Søren", "Ana", "Chloé", "Mohammed", "Wei", "Priya", "Liam", "Olivia", "Noah", "Amélie",
    "Ewan", "Siobhan", "Kenji", "Freya", "Mateo", "Ingrid", "Tomás", "Aroha", "Dmitri", "Fatima"};
constexpr const char* kLastNames[] = {
    "Smith", "Johnson", "Williams", "Brown", "Jones", "García", "Miller", "Davis", "O'Brien", "Müller",
    "Nguyễn", "Kowalski", "Dubois", "Tanaka", "Rossi", "Andersson", "MacLeod", "Patel", "Cohen", "Ødegaard",
    "Wilson", "Taylor", "Moore", "Martin", "Lee", "Walker", "Hall", "Young", "King", "Wright"};
constexpr const char* kCompanyFirst[] = {
    "Blue Ridge", "Harbour", "Summit", "Maple", "Granite", "Northfield", "Cedar", "Riverside", "Oakwood",
    "Silverline", "Café", "Ærø", "Łódź", "Kingsway", "Pioneer", "Lakeside", "Redwood", "Westgate", "Bay",
    "Sunrise", "Ironbridge", "Meadow", "Crescent", "Highland", "Union", "Bright", "Evergreen", "Coastal",
    "Heritage", "Prairie"};
constexpr const char* kCompanyTrade[] = {
    "Plumbing", "Builders", "Bakery", "Design", "Electric", "Landscaping", "Dental", "Motors", "Roofing",
    "Interiors", "Consulting", "Catering", "Joinery", "Logistics", "Florist", "Print & Copy", "Hardware",
    "Fitness", "Studios", "Partners"};
constexpr const char* kCompanySuffix[] = {"Inc.", "LLC", "Ltd", "& Sons", "Co.", "Group", "", "", "", "GmbH"};
constexpr const char* kEdgeCustomers[] = {
    "Smith, Jones and Co.", "Ace \"Quick\" Repairs", "O'Brien & Daughters", "Zoë's Café Crème",
    "東京貿易", "Ångström Optics", "Comma, Inc.", "<Angle> Brackets Ltd"};
constexpr const char* kJobNames[] = {
    "Kitchen Remodel", "Bathroom", "Office Fit-out", "Phase 2", "Roof, North Side", "Annual Service",
    "Garden Design", "Warehouse", "Showroom", "Extension", "Deck", "Basement \"B\""};
constexpr const char* kVendorTrade[] = {
    "Supply", "Wholesale", "Distributors", "Timber", "Tools", "Paints", "Freight", "Utilities",
    "Insurance", "Leasing"};
constexpr const char* kStreets[] = {
    "Main St", "High Street", "Oak Avenue", "Station Road", "King St W", "Rue de l'Église", "Church Lane",
    "Harbour Rd", "Elm Court", "Mill Road", "Queen's Parade", "Bahnhofstraße"};

struct Place { const char* city; const char* state; const char* postal; const char* country; };
constexpr Place kUSPlaces[] = {
    {"Bayshore", "CA", "94326", "USA"}, {"Middlefield", "CA", "94482", "USA"}, {"Seattle", "WA", "98101", "USA"},
    {"Austin", "TX", "73301", "USA"},   {"Boston", "MA", "02108", "USA"},       {"Denver", "CO", "80202", "USA"},
    {"Brooklyn", "NY", "11201", "USA"}, {"Santa Fé", "NM", "87501", "USA"}};
constexpr Place kCAPlaces[] = {
    {"Toronto", "ON", "M5V 2T6", "Canada"}, {"Montréal", "QC", "H2X 1Y4", "Canada"},
    {"Vancouver", "BC", "V6B 1A1", "Canada"}, {"Calgary", "AB", "T2P 2M5", "Canada"},
    {"Halifax", "NS", "B3H 1A1", "Canada"}};
constexpr Place kUKPlaces[] = {
    {"London", "", "SW1A 1AA", "United Kingdom"}, {"Manchester", "Greater Manchester", "M1 1AE", "United Kingdom"},
    {"Edinburgh", "", "EH1 1YZ", "United Kingdom"}, {"Cardiff", "", "CF10 1EP", "United Kingdom"},
    {"Belfast", "County Antrim", "BT1 5GS", "United Kingdom"}};
constexpr Place kAUPlaces[] = {
    {"Sydney", "NSW", "2000", "Australia"}, {"Melbourne", "VIC", "3000", "Australia"},
    {"Brisbane", "QLD", "4000", "Australia"}, {"Perth", "WA", "6000", "Australia"},
    {"Hobart", "TAS", "7000", "Australia"}};

constexpr const char* kServiceNames[] = {
    "Consulting", "Installation", "Design Work", "Repairs", "Labour", "Training", "Site Survey",
    "Hauling", "Gardening", "Plumbing", "Call-out, After Hours", "Project Mgmt"};
constexpr const char* kInventoryNames[] = {
    "Cabinet Pulls", "Door Hinge", "Bolt, 6mm", "Pipe 1/2\" Copper", "Wood Door – Oak", "Crème Paint 1L",
    "Light Pine Board", "Tile, Blue", "Fountain Pump", "Brass Handle", "Sealant", "Window Latch"};
constexpr const char* kNonInventoryNames[] = {
    "Blueprints", "Permit Fee", "Hardware Kit", "Custom Order", "Samples", "Stationery"};
constexpr const char* kOtherChargeNames[] = {
    "Freight", "Delivery", "Restocking Fee", "Handling & Packing", "Travel", "Fuel Surcharge"};
constexpr const char* kAssemblyNames[] = {"Door Frame Kit", "Cabinet Assembly", "Pump Station", "Vanity Unit"};
constexpr const char* kFixedAssetNames[] = {"Delivery Truck", "Office Computer", "Forklift", "Table Saw"};
constexpr const char* kSubtotalNames[] = {"Subtotal", "Section Total"};
constexpr const char* kDiscountNames[] = {"Discount 10%", "Loyalty Discount", "Trade Discount", "Promo £5"};
constexpr const char* kPaymentNames[] = {"Deposit Received", "Cheque Payment", "Card Payment"};
constexpr const char* kGroupNames[] = {"Bathroom Kit", "Starter Pack", "Deck Package", "Door Set, Complete"};

struct TaxRate { const char* name; std::int64_t percentMilli; };
struct TaxSetup {
  std::array<const char*, 5> codes;      // [0] taxable default, [1] non-taxable default
  std::array<bool, 5> taxable;
  std::array<TaxRate, 3> rates;          // sales-tax items
  const char* groupName;                 // sales-tax group of rates 0 and 1
  const char* taxAccount;
};
const TaxSetup& taxSetup(const Edition& e) {
  static const TaxSetup us{{"Tax", "Non", "", "", ""}, {true, false, false, false, false},
                           {{{"State Tax", 6250}, {"County Tax", 1500}, {"City Tax", 500}}},
                           "Combined Tax", "Sales Tax Payable"};
  static const TaxSetup ca{{"G", "E", "S", "Z", "H"}, {true, false, true, false, true},
                           {{{"GST", 5000}, {"PST (BC)", 7000}, {"HST (ON)", 13000}}},
                           "GST/PST", "GST/HST Payable"};
  static const TaxSetup uk{{"S", "E", "Z", "R", ""}, {true, false, false, true, false},
                           {{{"VAT Standard", 20000}, {"VAT Reduced", 5000}, {"VAT Zero", 0}}},
                           "VAT Combined", "VAT Liability"};
  static const TaxSetup au{{"GST", "FRE", "EXP", "INP", "NCG"}, {true, false, false, false, true},
                           {{{"GST", 10000}, {"WET", 29000}, {"LCT", 33000}}},
                           "GST + WET", "GST Payable"};
  if (e.is(CA)) return ca;
  if (e.is(UK)) return uk;
  if (e.is(AU)) return au;
  return us;
}

std::span<const Place> places(const Edition& e) {
  if (e.is(CA)) return kCAPlaces;
  if (e.is(UK)) return kUKPlaces;
  if (e.is(AU)) return kAUPlaces;
  return kUSPlaces;
}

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
  Registry(SplitMix64& rng, std::int64_t baseUtc, int offset) : rng_(rng), utc_(baseUtc), offset_(offset) {}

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
    utc_ += 17 + static_cast<std::int64_t>(rng_.below(40));
    e.created = {utc_, offset_};
    e.modified = e.created;
    if (rng_.chance(25)) e.modified.utcSeconds += 3600 + static_cast<std::int64_t>(rng_.below(400 * 86400));
    e.ref = {listId(utc_), escaped(e.fullName)};
    return e;
  }

  RefValue ref(const std::string& fullName) {
    utc_ += 7;
    return {listId(utc_), escaped(fullName)};
  }

 private:
  std::string listId(std::int64_t utc) { return hex(0x80000001ull + counter_++) + "-" + std::to_string(utc); }

  SplitMix64& rng_;
  std::int64_t utc_;
  int offset_;
  std::uint64_t counter_ = 0;
};

// A name not yet used at its level; long names are cut to the field's limit
// before a distinguishing number is added.
std::string uniqueName(std::unordered_set<std::string>& used, const std::string& parentPath, std::string base,
                       std::size_t limit) {
  base = truncateUtf8(base, limit);
  if (used.insert(parentPath + ":" + base).second) return base;
  for (int n = 2;; ++n) {
    const std::string suffix = " " + std::to_string(n);
    std::string candidate = truncateUtf8(base, limit - suffix.size()) + suffix;
    if (used.insert(parentPath + ":" + candidate).second) return candidate;
  }
}

const char* pick(SplitMix64& rng, Pool pool) { return pool[rng.below(pool.size())]; }

Address makeAddress(SplitMix64& rng, const Edition& e, const std::string& addressee) {
  Address a;
  const Place& p = places(e)[rng.below(places(e).size())];
  a.lines[0] = truncateUtf8(addressee, 41);
  a.lines[1] = std::to_string(rng.between(1, 9999)) + " " + pick(rng, kStreets);
  if (rng.chance(20)) a.lines[2] = rng.chance(50) ? "Suite " + std::to_string(rng.between(1, 900)) : "c/o Accounts Dept.";
  if (!a.lines[2].empty() && rng.chance(15)) a.lines[3] = "Attn: Receiving, Dock 2";
  a.city = p.city;
  a.state = p.state;
  a.postalCode = p.postal;
  if (rng.chance(70)) a.country = p.country;
  if (rng.chance(5)) a.note = "Leave at side door";
  return a;
}

// Account chart: name, type, special type, number, parent index (-1 none).
struct ChartRow { const char* name; const char* type; const char* special; const char* number; int parent; };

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
    if (!owned || !rng.chance(65)) continue;
    const std::string& n = defs[d].name;
    std::string v;
    if (n == "ABA Routing Number") v = "0" + std::to_string(rng.between(10000000, 99999999));
    else if (n == "Bank Account Number") v = "000" + std::to_string(rng.between(100000, 999999999));
    else if (n == "Sales Region") v = pick(rng, kRegions);
    else if (n == "Delivery Day, Time") v = pick(rng, kDays);
    else if (n == "Contract No.") v = "C-" + std::to_string(rng.between(1000, 9999));
    else if (n == "Vendor Rating") v = std::to_string(rng.between(1, 5));
    else if (n == "Shirt Size") v = pick(rng, kShirt);
    else if (n == "Colour") v = pick(rng, kColours);
    else if (n == "Size") v = pick(rng, kSizes);
    else v = std::to_string(rng.between(0, 36));
    out.emplace_back(static_cast<int>(d), v);
  }
  return static_cast<int>(out.size());
}

}  // namespace

CompanyModel buildCompanyModel(const GeneratorOptions& o, const Edition& e, const Features& f) {
  CompanyModel m;
  SplitMix64 rng(o.seed, "model");
  const TaxSetup& tax = taxSetup(e);

  m.offsetMinutes = e.is(US) ? -480 : e.is(CA) ? -300 : e.is(UK) ? 0 : 600;
  m.firstTxnDay = daysFromCivil(2023, 1, 2);
  m.lastTxnDay = daysFromCivil(2024, 12, 31);
  m.companyName = "Harbour & Finch Trading Co.";

  // Lists come into being two months before the first transaction.
  const std::int64_t baseUtc = (m.firstTxnDay - 62) * 86400 + 9 * 3600 - m.offsetMinutes * 60;
  Registry reg(rng, baseUtc, m.offsetMinutes);

  // --- Tax codes and currencies.
  for (std::size_t i = 0; i < tax.codes.size(); ++i) {
    if (*tax.codes[i] == '\0') continue;
    m.taxCodes.push_back({reg.ref(tax.codes[i]), tax.codes[i], tax.taxable[i]});
  }
  if (f.currency) {
    struct Cur { const char* name; const char* code; const char* country; std::int64_t usdMicro; };
    static constexpr Cur kCurrencies[] = {{"US Dollar", "USD", "US", 1000000},
                                          {"Canadian Dollar", "CAD", "CA", 738000},
                                          {"British Pound Sterling", "GBP", "UK", 1268000},
                                          {"Australian Dollar", "AUD", "AU", 662000},
                                          {"Euro", "EUR", "", 1087000}};
    std::int64_t homeUsd = 1000000;
    for (const auto& c : kCurrencies)
      if (c.country == e.country()) homeUsd = c.usdMicro;
    for (const auto& c : kCurrencies)
      if (c.country == e.country()) m.currencies.push_back({reg.ref(c.name), c.code, 1000000});
    for (const auto& c : kCurrencies)
      if (c.country != e.country()) m.currencies.push_back({reg.ref(c.name), c.code, c.usdMicro * 1000000 / homeUsd});
  }

  // --- Small lookup lists.
  struct Terms { const char* name; int days; };
  static constexpr Terms kTerms[] = {{"Net 30", 30}, {"Net 15", 15}, {"Due on receipt", 0}, {"2% 10 Net 30", 30},
                                     {"Net 60", 60}};
  for (const auto& t : kTerms) {
    m.terms.push_back(reg.ref(t.name));
    m.termsDays.push_back(t.days);
  }
  for (const char* r : {"JB", "MK", "SRH", "ÅS", "TW"}) m.salesReps.push_back(reg.ref(r));
  for (const char* s : {"UPS", "FedEx", "DHL", "Courier", "Pick-up"}) m.shipMethods.push_back(reg.ref(s));
  for (const char* t : {"Product Invoice", "Service Invoice", "Professional Invoice", "Finance Charge"})
    m.templates.push_back(reg.ref(t));
  for (const char* c : {"Thank you for your business.", "Please remit to the address above.",
                        "It's been a pleasure working with you!", "Payment due in 30 days; 1.5% per month after.",
                        "Merci — à bientôt !"})
    m.customerMsgs.push_back(reg.ref(c));
  for (const char* c : {"Retail", "Wholesale", "Referral", "Commercial"}) m.customerTypes.push_back(reg.ref(c));
  for (const char* p : {e.is(US) ? "Check" : "Cheque", "Cash", "Visa", "MasterCard", "Direct Deposit"})
    m.paymentMethods.push_back(reg.ref(p));
  if (f.sites) {
    struct Site { const char* name; const char* code; };
    static constexpr Site kSites[] = {{"Main Warehouse", "MAIN"}, {"Showroom", "SHOW"}, {"Van 2", "VAN2"}};
    for (const auto& s : kSites) {
      m.sites.push_back(reg.ref(s.name));
      if (f.bins)
        for (const char* b : {"-A1", "-A2", "-B1"}) m.bins.push_back(reg.ref(std::string(s.code) + b));
    }
  }

  // --- Accounts.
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
      {tax.taxAccount, "OtherCurrentLiability", "SalesTaxPayable", "2200", -1},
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
    Account& a = reg.add(m.accounts, row.name, row.parent);
    a.type = row.type;
    a.special = row.special;
    a.number = row.number;
    a.active = a.special != "PettyCash";
    if (a.type == "Income" || a.type == "Expense") {
      a.taxLineId = static_cast<int>(rng.between(1000, 2000));
      a.taxLineName = a.type == "Income" ? "Gross receipts or sales" : "Other deductions";
    }
    if (a.type == "Bank" || a.type == "AccountsReceivable" || a.type == "OtherCurrentAsset")
      a.balanceCents = rng.between(0, 5000000000);
    if (rng.chance(40)) a.desc = std::string("Tracks ") + row.name + (rng.chance(30) ? ", all \"open\" items" : "");
  }
  auto indexOf = [&](const char* name) {
    for (std::size_t i = 0; i < m.accounts.size(); ++i)
      if (m.accounts[i].name == name) return static_cast<int>(i);
    return -1;
  };
  m.bankAccount = indexOf("Checking");
  m.arAccount = indexOf("Accounts Receivable");
  m.assetAccount = indexOf("Inventory Asset");
  m.undepositedFunds = indexOf("Undeposited Funds");
  m.fixedAssetAccount = indexOf("Furniture and Equipment");
  m.apAccount = indexOf("Accounts Payable");
  m.salesTaxAccount = indexOf(tax.taxAccount);
  m.incomeAccount = indexOf("Parts Sales");
  m.serviceIncomeAccount = indexOf("Service Income");
  m.cogsAccount = indexOf("Cost of Goods Sold");
  m.expenseAccount = indexOf("Repairs");
  if (f.currency) {
    m.arByCurrency.assign(m.currencies.size(), m.arAccount);
    for (std::size_t c = 1; c < m.currencies.size(); ++c) {
      // A receivables account of its own for each foreign currency, as
      // QuickBooks keeps them.
      Account& a = reg.add(m.accounts, "Accounts Receivable - " + m.currencies[c].code);
      a.type = "AccountsReceivable";
      a.number = std::to_string(1200 + c);
      a.currency = static_cast<int>(c);
      m.arByCurrency[c] = static_cast<int>(m.accounts.size() - 1);
    }
    Account& g = reg.add(m.accounts, "Exchange Gain or Loss");
    g.type = "OtherExpense";
    g.special = "ExchangeGainLoss";
    g.number = "8000";
  }

  // --- Classes.
  struct ClassRow { const char* name; int parent; };
  static constexpr ClassRow kClasses[] = {{"Retail", -1}, {"Wholesale", -1}, {"Online", 1}, {"Service Dept", -1},
                                          {"R&D", -1}};
  for (const auto& c : kClasses) reg.add(m.classes, c.name, c.parent);

  // --- Units of measure.
  if (f.units) {
    UnitOfMeasureSet& count = reg.add(m.uomSets, "Count by Each");
    count.type = "Count";
    count.units = {{"Each", "ea", 1000}, {"Box of 12", "box", 12000}, {"Case of 48", "cs", 48000}};
    UnitOfMeasureSet& weight = reg.add(m.uomSets, "Weight (kg)");
    weight.type = "Weight";
    weight.units = {{"Kilogram", "kg", 1000}, {"Gram", "g", 1}, {"Tonne", "t", 1000000}};
    UnitOfMeasureSet& time = reg.add(m.uomSets, "Time");
    time.type = "Time";
    time.units = {{"Hour", "hr", 1000}, {"Day (8 hours)", "day", 8000}};
  }

  // --- Custom-field definitions. The routing and account numbers belong to
  // customers, vendors and employees alike, as a deposit list needs them.
  if (f.customFields) {
    struct Def { const char* name; std::vector<std::string> owners; };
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
    for (const auto& d : defs) m.customFields.push_back({id++, d.name, d.owners});
  }

  std::unordered_set<std::string> names;  // entity names: customers and vendors share one list

  // --- Vendors.
  for (int i = 0; i < o.vendors; ++i) {
    std::string base = i < 3 && rng.chance(50) ? std::string(pick(rng, kEdgeCustomers)) + " Supply"
                                               : std::string(pick(rng, kCompanyFirst)) + " " + pick(rng, kVendorTrade);
    Vendor& v = reg.add(m.vendors, uniqueName(names, "", base, 41));
    v.companyName = truncateUtf8(v.name, 41);
    if (rng.chance(70)) {
      v.firstName = pick(rng, kFirstNames);
      v.lastName = pick(rng, kLastNames);
    }
    v.active = !rng.chance(4);
    v.hasAddress = rng.chance(85);
    if (v.hasAddress) v.address = makeAddress(rng, e, v.companyName);
    if (rng.chance(60)) v.email = "accounts" + std::to_string(i + 1) + "@vendor.example";
    if (f.currency && rng.chance(25)) v.currency = static_cast<int>(1 + rng.below(m.currencies.size() - 1));
    v.terms = static_cast<int>(rng.below(m.terms.size()));
    if (f.customFields) addCustomFieldValues(rng, m.customFields, "Vendor", v.custom);
  }

  // --- Items: the first ones cover every kind, the rest are mixed.
  std::vector<ItemKind> leadKinds = {ItemKind::Service,     ItemKind::Inventory,         ItemKind::NonInventory,
                                     ItemKind::OtherCharge, ItemKind::SalesTax,          ItemKind::SalesTax,
                                     ItemKind::Group,       ItemKind::Discount,          ItemKind::Subtotal,
                                     ItemKind::Payment,     ItemKind::InventoryAssembly, ItemKind::SalesTaxGroup,
                                     ItemKind::FixedAsset};
  std::unordered_set<std::string> itemNames;
  auto itemKindAllowed = [&](ItemKind k) {
    if (k == ItemKind::Group) return f.groups;
    if (k == ItemKind::FixedAsset) return e.has(3.0);
    return true;
  };
  auto drawKind = [&] {
    struct W { ItemKind kind; unsigned weight; };
    static constexpr W kWeights[] = {{ItemKind::Service, 28},      {ItemKind::Inventory, 24},
                                     {ItemKind::NonInventory, 14}, {ItemKind::OtherCharge, 8},
                                     {ItemKind::Group, 8},         {ItemKind::InventoryAssembly, 5},
                                     {ItemKind::Discount, 3},      {ItemKind::SalesTax, 3},
                                     {ItemKind::SalesTaxGroup, 1}, {ItemKind::Subtotal, 2},
                                     {ItemKind::Payment, 2},       {ItemKind::FixedAsset, 2}};
    auto r = rng.below(100);
    for (const auto& w : kWeights) {
      if (r < w.weight) return itemKindAllowed(w.kind) ? w.kind : ItemKind::Service;
      r -= w.weight;
    }
    return ItemKind::Service;
  };
  std::array<std::vector<int>, 12> byKind;
  // A random item of the given kinds, -1 when there is none yet.
  auto pickItem = [&](std::initializer_list<ItemKind> kinds) {
    std::size_t total = 0;
    for (ItemKind k : kinds) total += byKind[static_cast<std::size_t>(k)].size();
    std::size_t r = rng.below(total);
    for (ItemKind k : kinds) {
      const auto& list = byKind[static_cast<std::size_t>(k)];
      if (r < list.size()) return list[r];
      r -= list.size();
    }
    return -1;
  };
  std::size_t lead = 0;
  for (int i = 0; i < o.items; ++i) {
    ItemKind kind;
    do {
      kind = lead < leadKinds.size() ? leadKinds[lead++] : drawKind();
    } while (!itemKindAllowed(kind));
    const int k = static_cast<int>(kind);
    const int seq = static_cast<int>(byKind[static_cast<std::size_t>(k)].size());
    Pool pool = kServiceNames;
    switch (kind) {
      case ItemKind::Service: pool = kServiceNames; break;
      case ItemKind::Inventory: pool = kInventoryNames; break;
      case ItemKind::NonInventory: pool = kNonInventoryNames; break;
      case ItemKind::OtherCharge: pool = kOtherChargeNames; break;
      case ItemKind::InventoryAssembly: pool = kAssemblyNames; break;
      case ItemKind::FixedAsset: pool = kFixedAssetNames; break;
      case ItemKind::Subtotal: pool = kSubtotalNames; break;
      case ItemKind::Discount: pool = kDiscountNames; break;
      case ItemKind::Payment: pool = kPaymentNames; break;
      case ItemKind::Group: pool = kGroupNames; break;
      case ItemKind::SalesTax:
      case ItemKind::SalesTaxGroup: break;
    }
    std::string base;
    if (kind == ItemKind::SalesTax)
      base = static_cast<std::size_t>(seq) < tax.rates.size() ? tax.rates[static_cast<std::size_t>(seq)].name
                                                               : "Tax District " + std::to_string(seq + 1);
    else if (kind == ItemKind::SalesTaxGroup)
      base = seq == 0 ? tax.groupName : "Tax Group " + std::to_string(seq + 1);
    else
      base = static_cast<std::size_t>(seq) < pool.size() ? pool[static_cast<std::size_t>(seq)] : pick(rng, pool);

    // Some services, parts and charges sit under a parent of their kind.
    int parent = -1;
    const bool canNest = kind == ItemKind::Service || kind == ItemKind::Inventory ||
                         kind == ItemKind::NonInventory || kind == ItemKind::OtherCharge;
    if (canNest && seq > 2 && rng.chance(15)) {
      const int candidate = byKind[static_cast<std::size_t>(k)][rng.below(static_cast<std::uint64_t>(seq))];
      if (m.items[static_cast<std::size_t>(candidate)].sublevel == 0) parent = candidate;
    }
    const std::string parentPath = parent >= 0 ? m.items[static_cast<std::size_t>(parent)].fullName : "";
    Item& it = reg.add(m.items, uniqueName(itemNames, parentPath, base, 31), parent);
    byKind[static_cast<std::size_t>(k)].push_back(static_cast<int>(m.items.size() - 1));
    it.kind = kind;
    it.active = !rng.chance(3);
    it.taxCode = rng.chance(75) ? 0 : 1;
    switch (kind) {
      case ItemKind::Service:
        it.desc = it.name + (rng.chance(10) ? " – per hour,\r\nminimum 2 hours" : "");
        it.priceCents = rng.between(25, 250) * 100 + (rng.chance(30) ? 50 : 0);
        it.incomeAccount = m.serviceIncomeAccount;
        it.taxCode = rng.chance(30) ? 0 : 1;
        if (rng.chance(20)) {
          it.costCents = it.priceCents / 2;
          it.expenseAccount = m.expenseAccount;
          it.purchaseDesc = "Subcontracted " + it.name;
        }
        break;
      case ItemKind::Inventory:
      case ItemKind::InventoryAssembly:
        it.desc = it.name + (rng.chance(10) ? ", \"premium\" grade" : "");
        it.purchaseDesc = it.name;
        it.costCents = rng.between(1, 400) * 100 + static_cast<std::int64_t>(rng.below(100));
        it.priceCents = it.costCents * 2 - it.costCents % 5;
        it.incomeAccount = m.incomeAccount;
        it.cogsAccount = m.cogsAccount;
        it.assetAccount = m.assetAccount;
        it.onHandMilli = rng.between(0, 500) * 1000;
        if (kind == ItemKind::InventoryAssembly) {
          for (int c = 0, n = static_cast<int>(rng.between(2, 4)); c < n; ++c)
            if (int part = pickItem({ItemKind::Inventory}); part >= 0)
              it.components.push_back({part, rng.between(1, 6) * 1000});
        }
        break;
      case ItemKind::NonInventory:
      case ItemKind::OtherCharge:
        it.desc = it.name;
        it.priceCents = rng.between(5, 300) * 100;
        it.incomeAccount = kind == ItemKind::OtherCharge ? indexOf("Freight & Delivery Income") : m.incomeAccount;
        break;
      case ItemKind::FixedAsset:
        it.desc = it.name;
        it.costCents = rng.between(500, 40000) * 100;
        it.assetAccount = m.fixedAssetAccount;
        break;
      case ItemKind::Subtotal:
        it.desc = "Subtotal";
        break;
      case ItemKind::Discount:
        it.desc = it.name;
        it.percentRate = rng.chance(70);
        if (it.percentRate) it.percentMilli = rng.between(2, 15) * 1000;
        else it.priceCents = rng.between(5, 50) * 100;
        it.incomeAccount = m.incomeAccount;
        break;
      case ItemKind::Payment:
        it.desc = "Payment received, thank you";
        break;
      case ItemKind::SalesTax:
        it.percentMilli = static_cast<std::size_t>(seq) < tax.rates.size()
                              ? tax.rates[static_cast<std::size_t>(seq)].percentMilli
                              : rng.between(0, 12) * 250;
        it.desc = it.name;
        break;
      case ItemKind::SalesTaxGroup: {
        const auto& rates = byKind[static_cast<std::size_t>(ItemKind::SalesTax)];
        for (std::size_t r = 0; r < rates.size() && r < 2; ++r) it.taxItems.push_back(rates[r]);
        it.desc = it.name;
        break;
      }
      case ItemKind::Group: {
        it.desc = it.name + " (complete)";
        // The first group prints its components, the second does not.
        it.printItemsInGroup = seq == 0 || (seq > 1 && rng.chance(50));
        for (int c = 0, n = static_cast<int>(rng.between(2, 4)); c < n; ++c)
          if (int part = pickItem({ItemKind::Service, ItemKind::Inventory, ItemKind::NonInventory,
                                   ItemKind::OtherCharge});
              part >= 0)
            it.components.push_back({part, rng.between(1, 4) * 1000});
        break;
      }
    }
    if (!m.vendors.empty() && (kind == ItemKind::Inventory || kind == ItemKind::InventoryAssembly) && rng.chance(70))
      it.prefVendor = static_cast<int>(rng.below(m.vendors.size()));
    if (f.units && (kind == ItemKind::Inventory || kind == ItemKind::NonInventory || kind == ItemKind::Service) &&
        rng.chance(45))
      it.uomSet = kind == ItemKind::Service ? 2 : static_cast<int>(rng.below(2));
    if (f.customFields && kind != ItemKind::SalesTax && kind != ItemKind::SalesTaxGroup)
      addCustomFieldValues(rng, m.customFields, "Item", it.custom);
  }
  // Invoices charge the combined rate in the US, the first rate elsewhere.
  const auto& rates = byKind[static_cast<std::size_t>(ItemKind::SalesTax)];
  for (int g : byKind[static_cast<std::size_t>(ItemKind::SalesTaxGroup)]) {
    if (e.is(US) && !m.items[static_cast<std::size_t>(g)].taxItems.empty()) {
      m.defaultTaxItem = g;
      break;
    }
  }
  if (m.defaultTaxItem < 0 && !rates.empty()) m.defaultTaxItem = rates.front();

  // --- Customers; about one in five is a job under an earlier customer.
  std::vector<int> topLevel;
  for (int i = 0; i < o.customers; ++i) {
    int parent = -1;
    if (!topLevel.empty() && rng.chance(20)) {
      parent = topLevel[rng.below(topLevel.size())];
      // Now and then a job of one of its jobs.
      if (rng.chance(10)) {
        for (std::size_t c = m.customers.size(); c-- > 0;)
          if (m.customers[c].parent == parent) {
            parent = static_cast<int>(c);
            break;
          }
      }
    }
    if (parent >= 0) {
      const std::string path = m.customers[static_cast<std::size_t>(parent)].fullName;
      Customer& c = reg.add(m.customers, uniqueName(names, path, pick(rng, kJobNames), 41), parent);
      const Customer& p = m.customers[static_cast<std::size_t>(parent)];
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
    } else {
      std::string base;
      const bool person = rng.chance(35);
      std::string first = pick(rng, kFirstNames), last = pick(rng, kLastNames);
      if (i < 40 && rng.chance(20)) base = pick(rng, kEdgeCustomers);
      else if (person) base = last + ", " + first;
      else {
        base = std::string(pick(rng, kCompanyFirst)) + " " + pick(rng, kCompanyTrade);
        const char* suffix = pick(rng, kCompanySuffix);
        if (*suffix) base += std::string(" ") + suffix;
      }
      Customer& c = reg.add(m.customers, uniqueName(names, "", base, 41));
      topLevel.push_back(static_cast<int>(m.customers.size() - 1));
      if (!person) c.companyName = truncateUtf8(c.name, 41);
      if (person || rng.chance(60)) {
        c.firstName = truncateUtf8(first, 25);
        c.lastName = truncateUtf8(last, 25);
        if (rng.chance(40)) c.salutation = rng.chance(50) ? "Ms." : "Mr.";
      }
      c.hasBill = rng.chance(90);
      if (c.hasBill) c.bill = makeAddress(rng, e, c.companyName.empty() ? first + " " + last : c.companyName);
      c.hasShip = c.hasBill && rng.chance(60);
      if (c.hasShip) c.ship = rng.chance(50) ? c.bill : makeAddress(rng, e, c.bill.lines[0]);
      if (rng.chance(75)) c.email = "billing" + std::to_string(i + 1) + "@customer.example";
      if (f.currency && rng.chance(30)) c.currency = static_cast<int>(1 + rng.below(m.currencies.size() - 1));
      c.terms = rng.chance(85) ? static_cast<int>(rng.below(m.terms.size())) : -1;
      c.rep = rng.chance(60) ? static_cast<int>(rng.below(m.salesReps.size())) : -1;
      c.taxCode = rng.chance(80) ? 0 : 1;
      c.customerType = rng.chance(70) ? static_cast<int>(rng.below(m.customerTypes.size())) : -1;
    }
    Customer& c = m.customers.back();
    c.active = !rng.chance(5);
    c.classIndex = rng.chance(30) ? static_cast<int>(rng.below(m.classes.size())) : -1;
    if (f.customFields) addCustomFieldValues(rng, m.customFields, "Customer", c.custom);
  }
  return m;
}

}  // namespace vxe::qbgen
