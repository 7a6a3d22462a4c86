/*
 * Builds the "Other Name List" rows. The shared list walk chooses the other names, and the writer
 * made here fills each entry's contact cells, identity, active flag and the address read from its
 * OtherNameAddress member, one row per entry.
 */
#include "retrieve/lists/GetOtherNameList.h"

#include "qb/QBGlobals.h"
#include "retrieve/lists/ListCells.h"
#include "retrieve/lists/ListRetrieval.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/RecordCells.h"

namespace vxe {

namespace {

// Other names carry no full name: the name is the whole name.
constexpr CellSpec kOtherNameCells[] = {
    {"ListID", "ListID"},
    {"Other Name", "Name"},
    {"Is Active", "IsActive", CellKind::ActiveFlag},
};

EntryRows otherNameRows(RowBuilder& row, RetrievalContext& context) {
  // Slots are bound once before the walk, so each entry only writes cells; the contact spec is
  // passed first.
  const RecordCells cells(row, kContactCells, kOtherNameCells);
  // An empty prefix means the layout's address columns are the plain "Address Line1" and so on.
  const ListAddressCells address(row, "");

  return [&row, &context, cells, address](const qb::Record& otherName) {
    row.beginRecord();
    cells.set(row, otherName, context);
    address.set(row, otherName, "OtherNameAddress", context);
    row.addTo(context.window.fg);
  };
}

}  // namespace

void GetOtherNameList(RetrievalContext& context) {
  // wholeList keeps its false default, so no name test runs and namePath is never read here.
  const ListRoutine routine{.name = "GetOtherNameList",
                            .exportType = "Other Name List",
                            .progressSuffix = " other names..",
                            .collection = &qb::QBGlobals::OtherNameQuery,
                            .namePath = "Name"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return otherNameRows(row, context); });
}

}  // namespace vxe
