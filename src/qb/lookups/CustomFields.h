#pragma once
// The company's custom-field definitions and the one custom-field value the
// program reads by customer name.
//
// The definitions are read once at start-up into the list the grid layouts
// read (LayoutContext::customFields): the customer, vendor, employee and
// item fields, in that order, each owner's fields in the company's order.
// The layouts give custom-field columns only when the read succeeded as a
// whole (LayoutContext::customFieldsLoaded = the result of GetCustomFields).

#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "qb/lookups/CustomFieldDef.h"

namespace vxe {

namespace qb {
class QBConnection;
class QBGlobals;
}  // namespace qb

using CustomFieldTable = std::vector<CustomFieldDef>;

// Sets the status bar's simple text.
using StatusText = std::function<void(const std::string&)>;

// The owner kinds of custom fields in the order they are read: the owner
// code the definition query takes and the owner word stored.
struct CustomFieldOwner {
  int code;
  const char* word;
};
inline constexpr CustomFieldOwner kCustomFieldOwners[] = {
    {14, "Customer"}, {20, "Vendor"}, {26, "Employee"}, {45, "Item"}};

// The names of the custom fields defined in QuickBooks for one owner code,
// in the company's order (the definition query of the company). Raises the
// library's run-time errors.
using CustomFieldNames = std::function<std::vector<std::string>(int ownerCode)>;

// The definition query of the company behind an open library connection.
std::vector<std::string> customFieldNames(const qb::QBConnection& connection, int ownerCode);

// Reads every custom-field definition of the company into
// `gCustomFieldTable` (from its first entry; there is no limit on their
// number) and returns true. A failure shows its error box and returns false;
// the entries read before it stay, and the status text stays "Getting custom
// field names..." (start-up sets "Idle" afterwards).
bool GetCustomFields(const CustomFieldNames& definitions, CustomFieldTable& gCustomFieldTable, Dialogs& dialogs,
                     const StatusText& status);
// The same over an open library connection.
bool GetCustomFields(const qb::QBConnection& gConn, CustomFieldTable& gCustomFieldTable, Dialogs& dialogs,
                     const StatusText& status);

// The value of the custom field `strCustomField` of the customer whose full
// name is `strCustomer`; "" when there is no such customer, when the customer
// has no value in that field (QuickBooks leaves an empty field out), and
// after a failure, which shows its error box.
std::string GetCustomFieldValueCustomer(const std::string& strCustomer, const std::string& strCustomField,
                                        qb::QBGlobals& globals, Dialogs& dialogs);
// The same for several fields of one customer, who is looked up once: one
// value per field name, in their order, each "" as above.
std::vector<std::string> GetCustomFieldValuesCustomer(const std::string& strCustomer,
                                                      const std::vector<std::string>& customFields,
                                                      qb::QBGlobals& globals, Dialogs& dialogs);

}  // namespace vxe
