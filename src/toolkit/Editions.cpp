/*
 * Answers edition questions from the connected company's qbXML version text. Exact matches pick
 * the table-currency editions, and a two-letter prefix picks the tax editions. When the connection
 * has no version reader, the version is empty, so neither flag is set.
 */
#include "toolkit/Editions.h"

#include <string_view>

namespace vxe {

bool isTableCurrencyEdition(const std::string& qbxmlVersion) {
  return qbxmlVersion == "AU3.0" || qbxmlVersion == "UK3.0" || qbxmlVersion == "CA3.0";
}

bool isTaxEdition(const std::string& qbxmlVersion) {
  // substr(0, 2) clips a shorter text instead of throwing, so "" or "U" simply matches no prefix.
  const std::string_view start = std::string_view(qbxmlVersion).substr(0, 2);
  return start == "UK" || start == "AU" || start == "CA";
}

bool versionAtLeast(const RetrievalContext& context, float gate) {
  // A connection without an interface-version reader fails every gate.
  return context.layout.interfaceVersion && context.layout.interfaceVersion() >= gate;
}

Editions editionsOf(const RetrievalContext& context) {
  const std::string version = context.layout.qbxmlVersion ? context.layout.qbxmlVersion() : std::string();
  Editions editions;
  editions.tax = isTaxEdition(version);
  editions.tableCurrency = isTableCurrencyEdition(version);
  return editions;
}

bool isUsEdition(const RetrievalContext& context) {
  const std::string version = context.layout.qbxmlVersion ? context.layout.qbxmlVersion() : std::string();
  // The country is asked only when the version leaves the answer open.
  return !isTaxEdition(version) && context.layout.country && context.layout.country() == "US";
}

}  // namespace vxe
