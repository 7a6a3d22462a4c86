#pragma once
// What the connected company's edition decides for the retrieval routines.
// The answers come from the connection (a new connection before a run may be
// another company), so a routine asks once at its start and keeps them.

#include <string>

#include "toolkit/RetrievalContext.h"

namespace vxe {

// True for the editions whose currencies come from the customer and vendor
// tables: the qbXML version text is exactly "AU3.0", "UK3.0" or "CA3.0".
bool isTableCurrencyEdition(const std::string& qbxmlVersion);
// True for the editions that write GST and PST: the qbXML version text
// begins with "UK", "AU" or "CA".
bool isTaxEdition(const std::string& qbxmlVersion);

// True when the connected company's interface version reaches the gate; asked
// of the connection at every call, as a new connection may be another one.
bool versionAtLeast(const RetrievalContext& context, float gate);

struct Editions {
  bool tax = false;            // GST/PST amounts and the lines' own tax codes
  bool tableCurrency = false;  // currency names from the customer and vendor tables
};

Editions editionsOf(const RetrievalContext& context);

// The US edition: not a tax edition, and the company's country is "US".
// Asking the country may show the country rule's own error box, so only the
// routines that need the answer ask.
bool isUsEdition(const RetrievalContext& context);

}  // namespace vxe
