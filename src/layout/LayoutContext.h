#pragma once
// What the grid layouts read: the capability and switch flags, the custom-field
// definitions, the field-type table, the connection's edition answers and the
// platform services of the search-panel handlers.
//
// The main form owns one of these and keeps it up to date; the layouts only
// read it. The connection's answers are callables because every evaluation
// asks the connection again (a new connection before a retrieval may belong
// to a company of another country), and because asking may fail.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "qb/lookups/CustomFieldDef.h"

namespace vxe {

// One line of the field-type file: export type, caption and data-type code,
// each as the file holds it. The first row with an empty export type ends
// the table.
struct FieldTypeRow {
  std::string exportType;
  std::string caption;
  std::string code;
};

// The most "User Defined" columns the switch adds.
inline constexpr int kMostUserDefinedColumns = 100;

struct LayoutContext {
  // Capability flags, from the interface version and the company preferences.
  bool multiCurrency = false;
  bool unitsOfMeasure = false;
  bool inventorySites = false;
  bool serialLotNumbers = false;    // every transaction type except "Purchase Order"
  bool serialLotNumbersPO = false;  // "Purchase Order" only
  bool inventoryBins = false;

  // Switch flags of the command line.
  bool quendleBill = false;
  bool depositABA = false;
  bool showEmail = false;
  bool showTemplate = false;
  bool showCustomerMessage = false;
  bool showToBePrintedEmailed = false;
  bool userFields = false;
  int userFieldCount = 0;

  // Custom-field definitions; they give columns only once loaded.
  bool customFieldsLoaded = false;
  std::vector<CustomFieldDef> customFields;

  // The field-type table; absent until the field-type file was read whole.
  std::optional<std::vector<FieldTypeRow>> fieldTypes;

  // The connection, asked afresh at every use. `country` is the program's
  // country rule over the connection: it reports its own failures and then
  // yields "".
  std::function<float()> interfaceVersion;
  std::function<std::string()> qbxmlVersion;
  std::function<std::string()> country;

  // Platform services of the handlers: the last-export times and the stored
  // answer of "Include Customer Acct No", the error box and the question.
  SettingsStore* settings = nullptr;
  Dialogs* dialogs = nullptr;
  std::string appTitle;
};

// The tax-code editions carry sales-tax-code columns on their check, bill and
// credit-card lines: the qbXML version text begins with "UK", "AU" or "CA",
// or the interface version is 6.0 or more and the country is not "US".
// Every part of the test is asked of the connection every time, in this
// order: qbXML version text, interface version, country.
bool isTaxCodeEdition(const LayoutContext& context);

}  // namespace vxe
