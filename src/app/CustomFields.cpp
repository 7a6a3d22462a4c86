// The company's custom-field definitions, read once at start-up. The
// definition query is not wired in yet: the company reads as having none.

#include "app/MainForm.h"

namespace vxe {

bool MainForm::GetCustomFields() {
  sta.setSimpleText("Getting custom field names...");
  layout.customFields.clear();
  sta.setSimpleText("Idle");
  return true;
}

}  // namespace vxe
