#pragma once
// The export-type catalogue: the entries of the export-type list, in the
// order the list shows them, and the two tests other parts of the program
// make on an export type's text (list type, search-panel group).
//
// Every comparison of an export-type text is exact and case-sensitive.

#include <string>
#include <string_view>
#include <vector>

namespace vxe {

// The search panel is set up by four groups of export types.
enum class PanelGroup {
  AccountNumber,  // "Include Customer Acct No" shown, option 0 reads "Ref No"
  Report,         // option 0 reads "Name"
  NameRange,      // option 0 reads "Name"
  Other,          // option 0 reads "Ref No"
};

// The entries of the export-type list in their fixed, unsorted order.
// "Quendle Bill" and "Deposit ABA" are offered only under their switches;
// without them the other entries keep their order.
std::vector<std::string> exportTypeCatalogue(bool quendleBill, bool depositABA);

// An export type is a list type when its text contains "List".
bool isListType(std::string_view exportType);

// The group whose search panel the frame sets for this type; any text that
// is not named by one of the first three groups belongs to Other.
PanelGroup panelGroupOf(std::string_view exportType);

}  // namespace vxe
