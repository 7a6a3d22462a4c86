/*
 * Supplies the option sets the generator tests share, and caches each generated company under a
 * text key built from its options, generating and parsing it only on first request. Tests call
 * company() with everyFeature or everyKind options and read the returned pugixml document through
 * nodes() and count(). Every caller asking with an equal key gets the same ParsedCompany, which
 * lives until the program ends.
 */
#pragma once
// Generated companies parsed once per option set and shared by the
// generator tests, with small XPath helpers.

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qbgen/CompanyGenerator.h"

namespace vxe::qbgen::testing {

// A small company with every feature switched on.
inline GeneratorOptions everyFeature(const std::string& edition, const std::string& version = "13.0") {
  GeneratorOptions o;
  o.customers = 60;
  o.vendors = 8;
  o.items = 60;
  o.invoices = 150;
  o.linesPerInvoice = 6;
  o.edition = edition;
  o.qbxmlVersion = version;
  o.seed = 7;
  // The chained assignment sets seven switches true; lotNumbers is not among them.
  o.multicurrency = o.sites = o.bins = o.serialLot = o.customFields = o.groups = o.unitsOfMeasure = true;
  return o;
}

// The same with every other record kind, a few of each, group lines where
// a kind has them.
inline GeneratorOptions everyKind(const std::string& edition, const std::string& version = "13.0") {
  GeneratorOptions o = everyFeature(edition, version);
  o.invoices = 30;
  o.bills = 12;
  o.billGroupLines = 1;
  // The same counts go to each of the seven document kinds listed.
  for (DocumentCounts* d : {&o.salesOrders, &o.estimates, &o.salesReceipts, &o.creditMemos, &o.purchaseOrders,
                            &o.itemReceipts, &o.vendorCredits})
    *d = {15, 6, 1};
  o.charges = 20;
  o.receivePayments = {25, 3, 0};
  o.billPaymentChecks = {10, 2, 0};
  o.billPaymentCards = {8, 3, 0};
  o.otherNames = 12;
  o.deletedTxns = 9;
  o.extraAccounts = 40;
  o.banking = 6;
  return o;
}

// Only the fields named here separate cache entries; options differing only elsewhere, such as
// charges, estimates or deletedTxns, map to the first company generated for the key. The eight
// switches are joined as 0 or 1 digits without separators.
inline std::string key(const GeneratorOptions& o) {
  return std::to_string(o.customers) + "/" + std::to_string(o.vendors) + "/" + std::to_string(o.items) + "/" +
         std::to_string(o.invoices) + "/" + std::to_string(o.linesPerInvoice) + "/" + o.edition + "/" + o.qbxmlVersion +
         "/" + std::to_string(o.seed) + "/" + std::to_string(o.multicurrency) + std::to_string(o.sites) +
         std::to_string(o.bins) + std::to_string(o.serialLot) + std::to_string(o.lotNumbers) +
         std::to_string(o.customFields) + std::to_string(o.groups) + std::to_string(o.unitsOfMeasure) + "/" +
         std::to_string(o.bills) + "/" + std::to_string(o.salesOrders.count) + "/" + std::to_string(o.otherNames) +
         "/" + std::to_string(o.banking);
}

// Keeps the generated text together with its parse and the parse result, so a test can report why
// a document failed to parse.
struct ParsedCompany {
  std::string text;
  pugi::xml_document doc;
  pugi::xml_parse_result result;
};

// The company for these options, generated and parsed on first use.
inline const ParsedCompany& company(const GeneratorOptions& o) {
  // Entries are never removed, and unique_ptr keeps each ParsedCompany where it was created, so
  // returned references stay valid.
  static std::map<std::string, std::unique_ptr<ParsedCompany>> cache;
  // operator[] adds an empty slot on a key's first use, which marks the company as not yet
  // generated.
  auto& slot = cache[key(o)];
  if (!slot) {
    slot = std::make_unique<ParsedCompany>();
    slot->text = generateCompany(o);
    // The parse keeps processing instructions and the XML declaration as nodes; the result is
    // stored, not checked, and tests assert on it.
    slot->result =
        slot->doc.load_buffer(slot->text.data(), slot->text.size(),
                              pugi::parse_default | pugi::parse_pi | pugi::parse_declaration, pugi::encoding_utf8);
  }
  return *slot;
}

// Copies each match's node handle out of the XPath result into a vector.
inline std::vector<pugi::xml_node> nodes(const pugi::xml_node& from, const char* xpath) {
  std::vector<pugi::xml_node> out;
  for (const auto& n : from.select_nodes(xpath)) out.push_back(n.node());
  return out;
}

inline std::size_t count(const pugi::xml_node& from, const char* xpath) { return from.select_nodes(xpath).size(); }

}  // namespace vxe::qbgen::testing
