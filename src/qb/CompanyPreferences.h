#pragma once
// The company's preferences (PreferencesRet) with the flags the program
// reads by name; any other preference is read from record() by its path.
// A preference the company does not carry reads as False (or "None").

#include <optional>
#include <string>

#include "qb/Record.h"

namespace vxe::qb {

class CompanyPreferences {
 public:
  CompanyPreferences() = default;
  explicit CompanyPreferences(std::optional<Record> preferences) : record_(std::move(preferences)) {}

  bool IsUsingAccountNumbers() const { return flag("AccountingPreferences.IsUsingAccountNumbers"); }
  bool IsMultiCurrencyOn() const { return flag("MultiCurrencyPreferences.IsMultiCurrencyOn"); }
  bool IsMultiLocationInventoryAvailable() const {
    return flag("MultiLocationInventoryPreferences.IsMultiLocationInventoryAvailable");
  }
  bool IsMultiLocationInventoryEnabled() const {
    return flag("MultiLocationInventoryPreferences.IsMultiLocationInventoryEnabled");
  }
  // "SerialNumber", "LotNumber" or "None".
  std::string IsTrackingSerialOrLotNumber() const;
  bool IsTrackingOnSalesTransactionsEnabled() const {
    return flag("ItemsAndInventoryPreferences.isTrackingOnSalesTransactionsEnabled");
  }
  bool IsTrackingOnPurchaseTransactionsEnabled() const {
    return flag("ItemsAndInventoryPreferences.isTrackingOnPurchaseTransactionsEnabled");
  }
  // The application may read personal data (employees' social security numbers).
  bool IsPersonalDataAccessAllowed() const { return flag("CurrentAppAccessRights.IsPersonalDataAccessAllowed"); }

  const std::optional<Record>& record() const { return record_; }

 private:
  bool flag(std::string_view path) const { return record_ && record_->boolean(path).value_or(false); }
  std::optional<Record> record_;
};

}  // namespace vxe::qb
