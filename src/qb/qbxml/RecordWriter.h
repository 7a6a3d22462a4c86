#pragma once
// Writes snapshot records into a response the way QuickBooks answers a
// query: lines only when the query asked for them, linked transactions only
// when asked for, custom-field values only of the owners asked for, and only
// the named elements when the query names any (IncludeRetElement).

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace vxe::qb {

struct QueryKind;

struct RecordWriteRules {
  const QueryKind* kind = nullptr;  // null: a kind outside the table
  bool includeLines = false;
  bool includeLinkedTxns = false;
  const std::vector<std::string>* ownerIDs = nullptr;
  const std::vector<std::string>* includeRetElements = nullptr;
};

void writeRecord(std::string& out, pugi::xml_node record, const RecordWriteRules& rules);
// Whether a child element is part of the answer under those rules: the rules
// on lines, links and the named elements apply to the record's own children
// (ofRecord), custom fields at every depth.
bool isAnswered(pugi::xml_node child, const RecordWriteRules& rules, bool ofRecord);
// Removes from a record the children the rules leave out of the answer;
// deep: look for custom-field values inside its children too.
void keepAnswered(pugi::xml_node record, const RecordWriteRules& rules, bool deep);
// An element and everything in it, unchanged.
void writeElement(std::string& out, pugi::xml_node element);

}  // namespace vxe::qb
