/*
 * Reads custom-field definitions and customer custom-field values. Each call records statement
 * numbers through Procedure, so a caught exception shows an error box naming the last statement
 * reached; the call then returns false or empty values instead of raising.
 */
#include "qb/lookups/CustomFields.h"

#include "platform/ErrorBox.h"
#include "qb/QBConnection.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"

namespace vxe {

std::vector<std::string> customFieldNames(const qb::QBConnection& connection, int ownerCode) {
  const qb::RecordList definitions = connection.Company().CustomFieldDefQuery(ownerCode);
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(definitions.Count()));
  for (int k = 1; k <= definitions.Count(); ++k)
    names.push_back(definitions.Item(k).text("DataExtName").value_or(std::string()));
  return names;
}

bool GetCustomFields(const CustomFieldNames& definitions, CustomFieldTable& gCustomFieldTable, Dialogs& dialogs,
                     const StatusText& status) {
  Procedure proc("Error in frmMain: Function GetCustomFields");
  try {
    proc.at(7068);
    // The table is cleared before the reads, so a failure leaves only entries from this run.
    gCustomFieldTable.clear();
    proc.at(7069);
    if (status) status("Getting custom field names...");
    // Each owner's statements are numbered 7 apart: 7070-7075 for the
    // customer fields, 7077-7082 vendor, 7084-7089 employee, 7091-7096 item.
    int base = 7070;
    // For owner 20 (Vendor), base is 7077, so its statements are marked 7077 to 7082.
    for (const CustomFieldOwner& owner : kCustomFieldOwners) {
      proc.at(base);
      const std::vector<std::string> names = definitions(owner.code);
      proc.at(base + 1);
      const std::string word = owner.word;
      proc.at(base + 2);
      for (const std::string& name : names) {
        proc.at(base + 3);
        // The entry is pushed with an empty name and filled on the next step, so each step carries
        // its own statement number.
        gCustomFieldTable.push_back(CustomFieldDef{word, {}});
        proc.at(base + 4);
        gCustomFieldTable.back().name = name;
        proc.at(base + 5);
      }
      base += 7;
    }
    // 7097 is never marked; base ends at 7098 after the fourth owner.
    proc.at(7098);
    proc.at(7099);
    if (status) status("Idle");
    return true;
  } catch (...) {
    proc.report(dialogs);
    return false;
  }
}

bool GetCustomFields(const qb::QBConnection& gConn, CustomFieldTable& gCustomFieldTable, Dialogs& dialogs,
                     const StatusText& status) {
  // Wraps the connection's definition query so the table-filling logic can run against any name
  // source.
  return GetCustomFields([&gConn](int ownerCode) { return customFieldNames(gConn, ownerCode); }, gCustomFieldTable,
                         dialogs, status);
}

std::string GetCustomFieldValueCustomer(const std::string& strCustomer, const std::string& strCustomField,
                                        qb::QBGlobals& globals, Dialogs& dialogs) {
  // front() is valid because both return paths size the result to the one requested field.
  return GetCustomFieldValuesCustomer(strCustomer, {strCustomField}, globals, dialogs).front();
}

std::vector<std::string> GetCustomFieldValuesCustomer(const std::string& strCustomer,
                                                      const std::vector<std::string>& customFields,
                                                      qb::QBGlobals& globals, Dialogs& dialogs) {
  std::vector<std::string> values(customFields.size());
  Procedure proc("Error in frmMain: Function GetCustomFieldValueCustomer");
  try {
    proc.at(6246);
    // Custom fields are switched on before the lookup so the customer record found carries them.
    globals.CustomerQuery().SetIncludeCustomFields(true);
    proc.at(6247);
    const std::optional<qb::Record> customer = globals.CustomerQuery().FindByName(strCustomer);
    proc.at(6248);
    // An unknown customer returns one empty string per requested field.
    if (!customer) return values;
    proc.at(6249);
    const qb::CustomFieldSet fields = customer->customFields();
    for (std::size_t i = 0; i < customFields.size(); ++i)
      values[i] = fields.Value(customFields[i]).value_or(std::string());
    return values;
  } catch (...) {
    proc.report(dialogs);
    // Returns fresh empty values after a failure, so no partly filled results reach the caller.
    return std::vector<std::string>(customFields.size());
  }
}

}  // namespace vxe
