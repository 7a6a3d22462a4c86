#pragma once
// The field-type file the program installs ("fields.vxe"), generated from the
// layouts so that it never drifts from them.
//
// One line per export type and caption: export type, caption and data-type
// code separated by ",", each line ending with CR LF. The code is 5 (a
// double) for the amount captions the exports format as numbers, 0 for every
// other caption. The file covers every export type of the catalogue in both
// modes and both editions with every optional column that a flag, the
// interface version or the country can add. Custom-field and "User Defined"
// captions depend on the company and the command line, so it lists none.

#include <string>
#include <string_view>

namespace vxe {

// 5 for "Applied To Invoice Amount", "Applied To Invoice Disc Amount",
// "TxnExpLine Amount", "txnItemLine Cost", "txnItemLine Amount",
// "TxnLine Cost", "TxnLine Amount", "Subtotal", "SalesTaxTotal" and
// "BalanceRemaining", compared without regard to letter case; 0 otherwise.
int dataDictionaryCode(std::string_view caption);

// The whole file's text.
std::string dataDictionaryText();

// Writes the text to a file; a failure raises the path/file access error.
void writeDataDictionary(const std::string& path);

}  // namespace vxe
