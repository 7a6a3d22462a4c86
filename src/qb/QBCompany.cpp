/*
 * Serves each company question over the connection's shared QuerySession, with one request for
 * each method except Preferences, which reads the session's stored preferences. Results are
 * wrapped as Record or RecordList together with the page they came from.
 */
#include "qb/QBCompany.h"

#include "platform/RuntimeError.h"
#include "qb/QuerySession.h"
#include "qb/ResponsePage.h"
#include "qb/qbxml/QueryKinds.h"

namespace vxe::qb {

std::string CompanyPreferences::IsTrackingSerialOrLotNumber() const {
  // With no preferences record, or no such element in it, the answer is "None".
  if (!record_) return "None";
  return record_->text("ItemsAndInventoryPreferences.IsTrackingSerialOrLotNumber").value_or("None");
}

CompanyPreferences QBCompany::Preferences() const { return CompanyPreferences(session_->preferences()); }

std::optional<Record> QBCompany::CompanyRecord() const {
  const auto page = session_->send("    <CompanyQueryRq requestID=\"1\"/>\n", "CompanyQueryRs");
  // A response without CompanyRet gives Null rather than an error.
  if (const pugi::xml_node ret = page->responseElement().child("CompanyRet")) return Record(page, ret);
  return std::nullopt;
}

RecordList QBCompany::CustomFieldDefQuery(int ownerCode) const {
  const char* object = nullptr;
  // The owner code picks the AssignToObject text, e.g. owner::Vendor (20) asks for "Vendor". Any
  // other code is refused before a request is sent.
  switch (ownerCode) {
    case owner::Customer: object = "Customer"; break;
    case owner::Vendor: object = "Vendor"; break;
    case owner::Employee: object = "Employee"; break;
    case owner::Item: object = "Item"; break;
    default:
      throw RuntimeError(err::InvalidProcedureCall,
                         "Invalid procedure call or argument: no custom-field owner " + std::to_string(ownerCode));
  }
  const std::string body = std::string("    <DataExtDefQueryRq requestID=\"1\">\n      <AssignToObject>") + object +
                           "</AssignToObject>\n    </DataExtDefQueryRq>\n";
  const auto page = session_->send(body, "DataExtDefQueryRs");
  // Only the fields defined in QuickBooks itself (owner 0), not another
  // application's private data.
  std::vector<pugi::xml_node> definitions;
  for (pugi::xml_node d = page->responseElement().child("DataExtDefRet"); d; d = d.next_sibling("DataExtDefRet")) {
    const pugi::xml_node ownerID = d.child("OwnerID");
    // A definition with no OwnerID is kept as one of QuickBooks' own. An OwnerID of any value
    // other than "0" is left out.
    if (!ownerID || std::string_view(ownerID.child_value()) == "0") definitions.push_back(d);
  }
  return RecordList(page, std::move(definitions));
}

RecordList QBCompany::PayrollItemNonWageList() const {
  QueryRequest request;
  // ActiveStatus::All lets inactive items appear as well as active ones.
  request.activeStatus = ActiveStatus::All;
  return RecordList(session_->query(queryKind("PayrollItemNonWage"), request));
}

}  // namespace vxe::qb
