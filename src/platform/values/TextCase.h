#pragma once
// Letter case and blanks as every comparison in the program sees them.
//
// Upper-casing folds every letter, not only a-z: "élan" and "ÉLAN" are the
// same name to a name range, a filter, a switch or a field-type line, as they
// are to the user who typed them. Texts are UTF-8; bytes that are not valid
// UTF-8 are kept as they are.

#include <string>
#include <string_view>

namespace vxe {

// Every letter in its upper-case form (one letter for one letter: "ß" stays).
std::string upperCase(std::string_view text);

// Compares the upper-cased texts by character code: <0, 0, >0.
int compareNoCase(std::string_view a, std::string_view b);
bool equalsNoCase(std::string_view a, std::string_view b);

// The text without the blanks at either end; blanks are spaces unless the
// caller names others (" \t").
std::string_view trimBlanks(std::string_view text, std::string_view blanks = " ");

}  // namespace vxe
