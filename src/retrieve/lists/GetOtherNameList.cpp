#include "retrieve/lists/GetOtherNameList.h"

#include "qb/QBGlobals.h"
#include "retrieve/lists/ListCells.h"
#include "retrieve/lists/ListRetrieval.h"

namespace vxe {

namespace {

EntryRows otherNameRows(RowBuilder& row, RetrievalContext& context) {
  // Other names carry no full name: the name is the whole name.
  const TextCells texts(row, {{"ListID", "ListID"},
                              {"Other Name", "Name"},
                              {"Company Name", "CompanyName"},
                              {"Account Number", "AccountNumber"},
                              {"Contact", "Contact"},
                              {"Alt Contact", "AltContact"},
                              {"Email", "Email"},
                              {"Phone", "Phone"},
                              {"Alt Phone", "AltPhone"},
                              {"Fax", "Fax"},
                              {"Saluation", "Salutation"},
                              {"First Name", "FirstName"},
                              {"Middle Name", "MiddleName"},
                              {"Last Name", "LastName"}});
  const int active = row.requireSlot("Is Active");
  const ListAddressCells address(row, "");

  return [&row, &context, texts, active, address](const qb::Record& otherName) {
    row.beginRecord();
    texts.set(row, otherName);
    row.set(active, activeCell(otherName));
    address.set(row, otherName, "OtherNameAddress", context);
    row.addTo(context.window.fg);
  };
}

}  // namespace

void GetOtherNameList(RetrievalContext& context) {
  const ListRoutine routine{"GetOtherNameList", "Other Name List", " other names..", &qb::QBGlobals::OtherNameQuery,
                            false, 0, false, "Name"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return otherNameRows(row, context); });
}

}  // namespace vxe
