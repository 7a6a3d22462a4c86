// The company's custom-field definitions, read once at start-up into the
// table the layouts read.

#include "qb/lookups/CustomFields.h"
#include "app/mainform/MainForm.h"

namespace vxe {

bool MainForm::GetCustomFields() {
  if (!gConn) return false;
  CompanyConnection& connection = *gConn;
  return vxe::GetCustomFields([&connection](int ownerCode) { return connection.customFieldNames(ownerCode); },
                              layout.customFields, platform_.dialogs,
                              [this](const std::string& text) { sta.setSimpleText(text); });
}

}  // namespace vxe
