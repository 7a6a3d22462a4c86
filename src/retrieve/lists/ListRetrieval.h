#pragma once
// The walk every list retrieval makes: choose the entries, then hand each to
// the list's own row writer, with the progress text, and fit the columns at
// the end. Errors end the walk through the routine's own error box; the rows
// added before stay.
//
// Entries are chosen one of two ways:
//  - by the library: "Since Last Export" asks for the entries modified from
//    the last export's time to now, any other option for the active entries
//    whose names lie from the From text to the To text, both as typed;
//  - by name over the whole list (the include-inactive routines): every
//    entry, active or not, whose upper-cased name lies between the
//    upper-cased From and To texts, both bounds included; under "Since Last
//    Export" these routines ask for the modified entries, active or not.

#include <functional>
#include <string>

#include "qb/Record.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

namespace qb {
class QueryCollection;
}

struct ListRoutine {
  std::string name;            // the routine's name, for its error box
  std::string exportType;      // the layout the rows follow
  std::string progressSuffix;  // "Loading i of n" + this
  qb::QueryCollection& (qb::QBGlobals::*collection)();
  bool customFields = false;          // the entries carry their custom-field values
  int itemType = 0;                   // the item kind the item queries are held to (0: all)
  bool wholeList = false;             // choose by name over the whole list
  std::string namePath = "FullName";  // the member the name test reads (see entryName)
};

// Writes the rows of one entry (none, one or several) into the grid.
using EntryRows = std::function<void(const qb::Record& entry)>;

// Runs the list routine. `prepare` is handed the row under the type's layout
// before the query runs; it finds its slots and returns the row writer.
void retrieveList(RetrievalContext& context, const ListRoutine& routine,
                  const std::function<EntryRows(RowBuilder& row)>& prepare);

// The include-inactive name test: from <= name <= to, ignoring case; an
// empty To sets no upper bound, as the library's own name range does.
bool nameInRange(const std::string& name, const std::string& from, const std::string& to);

}  // namespace vxe
