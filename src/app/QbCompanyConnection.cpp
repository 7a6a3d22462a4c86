/*
 * Implements the company-connection interface by forwarding each call to one library connection,
 * which is made when the object is built. The library globals it came from also hold the query
 * collections used for the unit-of-measure sets and the list entries. openSimpleStart fills the
 * four SimpleStart options before its alternate open. Each list call reruns the whole list and
 * reads its records by one-based index.
 */
#include "app/QbCompanyConnection.h"

#include "qb/QBConnection.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/CustomFields.h"

namespace vxe {

// The library connection is made here, once per object. Each QbConnectionMaker::newConnection
// therefore gets a library connection of its own.
QbCompanyConnection::QbCompanyConnection(qb::QBGlobals& globals)
    : globals_(globals), connection_(globals.NewConnection()) {}

QbCompanyConnection::~QbCompanyConnection() = default;

void QbCompanyConnection::setLogFile(const std::string& path, qb::LogWrites writes) {
  connection_->SetLogFile(path, writes);
}

void QbCompanyConnection::releaseLog() { connection_->ReleaseLog(); }

void QbCompanyConnection::open(const OpenArguments& a) {
  connection_->Open(a.applicationId, a.applicationName, a.mode, a.accessCode, a.companyPath, a.last);
}

void QbCompanyConnection::openSimpleStart(const OpenArguments& a, const SimpleStartOptions& options) {
  qb::SimpleStartOpenOptions& settings = connection_->SimpleStartOptions();
  // The four options go into slots 1 to 4, in order, as 32-bit integers, before the alternate open
  // at the end of this method.
  settings.Set(1, static_cast<std::int32_t>(options.first));
  settings.Set(2, static_cast<std::int32_t>(options.second));
  settings.Set(3, static_cast<std::int32_t>(options.third));
  settings.Set(4, static_cast<std::int32_t>(options.fourth));
  connection_->OpenAlternate(a.applicationId, a.applicationName, a.mode, a.accessCode, a.companyPath, 1, a.last);
}

void QbCompanyConnection::close() { connection_->Close(); }

float QbCompanyConnection::interfaceVersion() { return connection_->InterfaceVersion(); }

std::string QbCompanyConnection::qbxmlVersion() { return connection_->QBXMLVersion(); }

std::string QbCompanyConnection::country() { return connection_->Country(); }

std::string QbCompanyConnection::quickBooksVersion() { return connection_->QuickBooksVersion(); }

CompanyCapabilities QbCompanyConnection::capabilities() {
  const qb::CompanyPreferences preferences = connection_->Company().Preferences();
  CompanyCapabilities result;
  result.usesAccountNumbers = preferences.IsUsingAccountNumbers();
  result.multiCurrencyOn = preferences.IsMultiCurrencyOn();
  result.inventorySitesAvailable = preferences.IsMultiLocationInventoryAvailable();
  result.inventorySitesEnabled = preferences.IsMultiLocationInventoryEnabled();
  result.serialLotFirstSwitch = preferences.IsTrackingOnSalesTransactionsEnabled();
  result.serialLotSecondSwitch = preferences.IsTrackingOnPurchaseTransactionsEnabled();
  return result;
}

int QbCompanyConnection::unitOfMeasureSetCount() {
  // The unit-of-measure set query belongs to the globals, not to this connection. Its earlier
  // options are not cleared before the whole list is run.
  qb::QueryCollection& units = globals_.UnitOfMeasureSetQuery();
  units.RunWholeList(0);
  return units.Count();
}

std::vector<std::string> QbCompanyConnection::customFieldNames(int ownerCode) {
  return vxe::customFieldNames(*connection_, ownerCode);
}

std::vector<CompanyListEntry> QbCompanyConnection::listEntries(CompanyList list) {
  // Which collection, whether its earlier options are reset first, and the
  // element that names an entry.
  struct Source {
    qb::QueryCollection& query;
    bool reset;
    const char* name;
  };
  // The lambda picks the query, whether to clear it first, and the element that names an entry.
  // Items leaves the switch and reaches the return below, which also covers any value the switch
  // does not list.
  const Source source = [&]() -> Source {
    switch (list) {
      case CompanyList::Customers: return {globals_.CustomerQuery(), true, "FullName"};
      case CompanyList::Vendors: return {globals_.VendorQuery(), true, "Name"};
      case CompanyList::Employees: return {globals_.EmployeeQuery(), true, "Name"};
      case CompanyList::OtherNames: return {globals_.OtherNameQuery(), true, "Name"};
      case CompanyList::Accounts: return {globals_.AccountQuery(), false, "FullName"};
      case CompanyList::Classes: return {globals_.ClassQuery(), false, "FullName"};
      case CompanyList::Items: break;
    }
    return {globals_.ItemQuery(), false, "FullName"};
  }();

  // Only the name lists clear earlier options. Accounts, classes and items run with whatever
  // options their query already holds.
  if (source.reset) source.query.Clear();
  source.query.RunWholeList(0);
  const int count = source.query.Count();
  std::vector<CompanyListEntry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  // Records are read from 1 to count, so an empty list gives an empty vector.
  for (int i = 1; i <= count; ++i) {
    const qb::Record record = source.query.Item(i);
    CompanyListEntry entry;
    // Fixed-asset, group, payment, sales-tax and subtotal items carry a name
    // but no full name.
    entry.name = record.text(source.name).value_or(list == CompanyList::Items ? record.text("Name").value_or("") : "");
    // Only accounts get a number and only items get an item type; every other entry keeps the
    // defaults of those fields.
    if (list == CompanyList::Accounts) entry.accountNumber = record.text("AccountNumber").value_or("");
    if (list == CompanyList::Items) entry.itemType = record.ItemType();
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Each call builds a new wrapper, and so a new library connection, over the same globals.
std::unique_ptr<CompanyConnection> QbConnectionMaker::newConnection() {
  return std::make_unique<QbCompanyConnection>(globals_);
}

}  // namespace vxe
