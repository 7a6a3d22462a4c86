#include "app/QbCompanyConnection.h"

#include "qb/QBConnection.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/CustomFields.h"

namespace vxe {

QbCompanyConnection::QbCompanyConnection(qb::QBGlobals& globals)
    : globals_(globals), connection_(globals.NewConnection()) {}

QbCompanyConnection::~QbCompanyConnection() = default;

void QbCompanyConnection::setLogFile(const std::string& path) { connection_->SetLogFile(path); }

void QbCompanyConnection::open(const OpenArguments& a) {
  connection_->Open(a.applicationId, a.applicationName, a.mode, a.accessCode, a.companyPath, a.last);
}

void QbCompanyConnection::openSimpleStart(const OpenArguments& a, const SimpleStartOptions& options) {
  qb::SimpleStartOpenOptions& settings = connection_->SimpleStartOptions();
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
  qb::QueryCollection& units = globals_.UnitOfMeasureSetQuery();
  units.RunWholeList(0);
  return units.Count();
}

std::vector<std::string> QbCompanyConnection::customFieldNames(int ownerCode) {
  return vxe::customFieldNames(*connection_, ownerCode);
}

std::unique_ptr<CompanyConnection> QbConnectionMaker::newConnection() {
  return std::make_unique<QbCompanyConnection>(globals_);
}

}  // namespace vxe
