#pragma once
// Enumeration codes and their names. Records carry enumerations as qbXML
// texts ("AccountsReceivable"); the program works with numeric codes of an
// enumeration kind and asks QBGlobals::EnumName for the text back.

#include <optional>
#include <string>
#include <string_view>

namespace vxe::qb {

enum class EnumKind : int {
  ItemType = 6,       // codes 1-12, one per item record element (see QueryKinds.h)
  AccountType = 7,    // codes 1-16 in the order of qbXML's AccountType
  EmployeeType = 18,  // codes 1-4: Officer, Owner, Regular, Statutory
  TxnType = 29,       // transaction types; Bill is 23 (see EnumNames.cpp)
};

// The name of a code; "" for a code the kind does not have.
// Throws RuntimeError 5 for a kind the library does not know.
std::string enumName(int value, int kind);
// The code of a name (exact, case-sensitive); nullopt when the kind has no such name.
std::optional<int> enumCode(std::string_view name, EnumKind kind);

}  // namespace vxe::qb
