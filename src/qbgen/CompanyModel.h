#pragma once
// The list entries of a generated company that records refer to: accounts,
// classes, customers, vendors, items, units of measure, custom-field
// definitions and the small lookup lists (terms, reps, currencies, ...).
// It is built once from the options, before any text is written, so every
// reference a record makes names an entry that exists.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "qbgen/CompanyGenerator.h"
#include "qbgen/Edition.h"
#include "qbgen/XmlStream.h"

namespace vxe::qbgen {

struct Address {
  std::string lines[4];
  std::string city, state, postalCode, country, note;
};

// What every list entry has.
struct ListEntry {
  RefValue ref;          // ListID and escaped FullName
  std::string name;      // leaf name
  std::string fullName;  // "Parent:Child" path
  int parent = -1;       // index in the same list
  int sublevel = 0;
  bool active = true;
  Stamp created{};
  Stamp modified{};
};

struct Account : ListEntry {
  std::string type;     // AccountType
  std::string special;  // SpecialAccountType, may be empty
  std::string number;   // may be empty
  std::string desc;
  int currency = -1;  // index in currencies; -1 home currency
  std::int64_t balanceCents = 0;
  int taxLineId = 0;  // 0: none
  std::string taxLineName;
};

// One value of a custom field on a record: definition index and text.
using CustomValue = std::pair<int, std::string>;

struct Customer : ListEntry {
  std::string companyName, firstName, lastName, salutation;
  Address bill;
  bool hasBill = false;
  Address ship;
  bool hasShip = false;
  std::string email;
  int currency = -1;
  int terms = -1, rep = -1, classIndex = -1, customerType = -1;
  int taxCode = 0;  // index in taxCodes
  std::vector<CustomValue> custom;
};

struct Vendor : ListEntry {
  std::string companyName, firstName, lastName;
  Address address;
  bool hasAddress = false;
  std::string email;
  int currency = -1;
  int terms = -1;
  std::vector<CustomValue> custom;
};

enum class ItemKind {
  Service,
  NonInventory,
  OtherCharge,
  Inventory,
  InventoryAssembly,
  FixedAsset,
  Subtotal,
  Discount,
  Payment,
  SalesTax,
  SalesTaxGroup,
  Group
};

struct GroupComponent {
  int item;
  std::int64_t quantityMilli;  // thousandths
};

struct Item : ListEntry {
  ItemKind kind = ItemKind::Service;
  std::string desc;
  std::string purchaseDesc;
  std::int64_t priceCents = 0;  // sales price or discount rate
  std::int64_t costCents = 0;
  std::int64_t percentMilli = 0;  // discount percent, tax rate (thousandths of a percent)
  bool percentRate = false;       // discount given as a percentage
  int taxCode = 0;                // index in taxCodes
  int incomeAccount = -1, expenseAccount = -1, assetAccount = -1, cogsAccount = -1;
  int prefVendor = -1;
  int uomSet = -1;
  bool printItemsInGroup = false;
  std::vector<GroupComponent> components;  // group items and assemblies
  std::vector<int> taxItems;               // sales-tax groups
  std::int64_t onHandMilli = 0;
  std::vector<CustomValue> custom;
};

struct Employee : ListEntry {
  std::string salutation, firstName, middleName, lastName;
  Address address;  // two lines, city, state and postal code only
  bool hasAddress = false;
  std::string printAs, phone, mobile, email, ssn, accountNumber, notes;
  std::string type;       // EmployeeType; empty leaves it out (Regular)
  std::string gender;     // empty: not given
  std::string payPeriod;  // empty: no payroll information
  // Day numbers since 1970-01-01; 0 leaves the date out.
  std::int64_t hiredDay = 0, releasedDay = 0, birthDay = 0;
  std::vector<CustomValue> custom;
};

// A payee or payer that is neither customer, vendor nor employee.
struct OtherName : ListEntry {
  std::string companyName, firstName, lastName;
  Address address;
  bool hasAddress = false;
  std::string phone, email, contact, accountNumber, notes;
};

// A price level: a fixed percentage, or custom prices item by item.
struct PriceLevel : ListEntry {
  bool fixedPercentage = false;
  std::int64_t percentMilli = 0;  // thousandths of a percent, negative for a discount
  struct Price {
    int item;
    std::int64_t priceCents;  // -1: priced by a percentage of the item's price instead
    std::int64_t percentMilli;
  };
  std::vector<Price> prices;
};

struct UnitOfMeasureSet : ListEntry {
  std::string type;  // Count, Weight, ...
  struct Unit {
    std::string name, abbreviation;
    std::int64_t ratioMilli;
  };
  std::vector<Unit> units;  // the base unit first (ratio 1)
};

struct CustomFieldDef {
  int id = 0;
  std::string name;
  std::vector<std::string> owners;  // AssignToObject values
};

struct Currency {
  RefValue ref;
  std::string code;                  // ISO code, for account names
  std::int64_t rateMicro = 1000000;  // home-currency units per unit, millionths
};

struct TaxCode {
  RefValue ref;
  std::string name;
  bool taxable = false;
};

struct CompanyModel {
  std::string companyName;
  int offsetMinutes = 0;         // the company's UTC offset
  std::int64_t firstTxnDay = 0;  // day numbers since 1970-01-01
  std::int64_t lastTxnDay = 0;

  std::vector<Account> accounts;
  std::vector<ListEntry> classes;
  std::vector<Customer> customers;
  std::vector<Vendor> vendors;
  std::vector<Item> items;
  std::vector<Employee> employees;
  std::vector<OtherName> otherNames;
  std::vector<PriceLevel> priceLevels;
  std::vector<UnitOfMeasureSet> uomSets;
  std::vector<CustomFieldDef> customFields;
  std::vector<Currency> currencies;  // [0] is the home currency when multicurrency
  std::vector<TaxCode> taxCodes;     // [0] taxable default, [1] non-taxable default

  // Lookup lists referenced by name only.
  std::vector<RefValue> terms, salesReps, shipMethods, templates, customerMsgs, customerTypes, paymentMethods, sites,
      bins;
  std::vector<int> termsDays;  // due days per terms entry

  // Indexes of the accounts the records use by role.
  int arAccount = -1, incomeAccount = -1, serviceIncomeAccount = -1, cogsAccount = -1, assetAccount = -1,
      expenseAccount = -1, bankAccount = -1, undepositedFunds = -1, fixedAssetAccount = -1, salesTaxAccount = -1,
      apAccount = -1;
  std::vector<int> arByCurrency;  // AR account per currency index (multicurrency)

  int defaultTaxItem = -1;  // sales-tax item or group the invoices charge
};

// Which optional features the records carry, after the edition's say.
struct Features {
  bool currency = false;
  bool units = false;
  bool sites = false;
  bool bins = false;
  bool serialLot = false;
  bool lotNumbers = false;
  bool customFields = false;
  bool groups = false;
};

Features resolveFeatures(const GeneratorOptions& options, const Edition& edition);

CompanyModel buildCompanyModel(const GeneratorOptions& options, const Edition& edition, const Features& features);

}  // namespace vxe::qbgen
