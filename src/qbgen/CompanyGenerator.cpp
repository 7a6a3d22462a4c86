/*
 * Checks the generator options, builds the company model from the seed and writes the qbXML
 * snapshot, either into a string or through a temporary file renamed over the target. Both entry
 * points run generateInto, which validates, resolves the edition and features, builds the model
 * and then calls each section writer in kSections order, all sharing one GeneratorContext. A
 * section can rely on what earlier sections left in the context, such as the bills and charges
 * that payments are written against, so the order is part of the output.
 */
#include "qbgen/CompanyGenerator.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "qbgen/CompanyModel.h"
#include "qbgen/Edition.h"
#include "qbgen/GeneratorContext.h"
#include "qbgen/XmlStream.h"

namespace vxe::qbgen {

namespace {

// The snapshot's sections in document order. A new record kind is one more
// writer here; each draws its own random numbers, so the others stay as they were.
using SectionWriter = void (*)(GeneratorContext&);
// Bills and charges come before received payments and bill payments, so the payables and
// receivables they add to the context already exist when those later writers run.
constexpr SectionWriter kSections[] = {
    writeHost,           writeCompanyInfo, writePreferences,     writeCustomFieldDefs, writeUnitOfMeasureSets,
    writeAccounts,       writeClasses,     writeCustomers,       writeVendors,         writeEmployees,
    writeOtherNames,     writeItems,       writePriceLevels,     writeInvoices,        writeBills,
    writeSalesDocuments, writeCharges,     writeReceivePayments, writeVendorDocuments, writePurchaseOrders,
    writeBillPayments,   writeDeletedTxns, writeBankingTxns,     writePayroll,         writeReports,
};

// Upper bounds for record counts and per-document line counts; checkCount accepts 0 through the
// bound, inclusive.
constexpr int kMaxCount = 10'000'000;
constexpr int kMaxLines = 1'000'000;

void checkCount(const std::string& what, int value, int max) {
  if (value < 0 || value > max)
    throw std::invalid_argument(what + " must be between 0 and " + std::to_string(max) + ", not " +
                                std::to_string(value));
}

// A count of its own, or -1 for the shared banking count.
void checkOwnCount(const char* what, int value) {
  // -1 defers to the shared banking count and is not checked; any other negative value is rejected
  // like any other bad count.
  if (value != -1) checkCount(what, value, kMaxCount);
}

// One kind of document with lines, described once so validate and generateCompany can loop over
// all ten through the member pointer instead of naming each field.
struct DocumentKind {
  const char* what;  // "sales orders"
  const char* line;  // "sales order"
  DocumentCounts GeneratorOptions::*counts;
  bool groups;  // whether its lines can be group lines
};

// Received payments and both bill payment kinds have groups false, so their groupLines bound is 0
// and any positive value is rejected.
constexpr DocumentKind kDocumentKinds[] = {
    {"sales orders", "sales order", &GeneratorOptions::salesOrders, true},
    {"estimates", "estimate", &GeneratorOptions::estimates, true},
    {"sales receipts", "sales receipt", &GeneratorOptions::salesReceipts, true},
    {"credit memos", "credit memo", &GeneratorOptions::creditMemos, true},
    {"received payments", "received payment", &GeneratorOptions::receivePayments, false},
    {"item receipts", "item receipt", &GeneratorOptions::itemReceipts, true},
    {"vendor credits", "vendor credit", &GeneratorOptions::vendorCredits, true},
    {"purchase orders", "purchase order", &GeneratorOptions::purchaseOrders, true},
    {"bill payment checks", "bill payment check", &GeneratorOptions::billPaymentChecks, false},
    {"bill payment cards", "bill payment card", &GeneratorOptions::billPaymentCards, false},
};

void generateInto(XmlStream& out, const GeneratorOptions& options) {
  // Validated again here because generateCompany reaches this point without any earlier check.
  validate(options);
  const Edition edition(options.edition, options.qbxmlVersion);
  const Features features = resolveFeatures(options, edition);
  // The model is built from the resolved features rather than the raw options, so a feature the
  // edition lacks is off for the model too.
  const CompanyModel model = buildCompanyModel(options, edition, features);
  GeneratorContext ctx{options, edition, features, model, out};

  out.raw("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"");
  out.raw(edition.versionText());
  out.raw("\"?>\n<QBXML>\n<QBXMLMsgsRs>\n");
  for (SectionWriter write : kSections) write(ctx);
  out.raw("</QBXMLMsgsRs>\n</QBXML>\n");
  out.finish();
}

}  // namespace

void validate(const GeneratorOptions& o) {
  checkCount("customers", o.customers, kMaxCount);
  checkCount("vendors", o.vendors, kMaxCount);
  checkCount("paychecks", o.paychecks, kMaxCount);
  checkCount("items", o.items, kMaxCount);
  checkCount("employees", o.employees, kMaxCount);
  checkCount("price levels", o.priceLevels, kMaxCount);
  checkCount("invoices", o.invoices, kMaxCount);
  checkCount("lines per invoice", o.linesPerInvoice, kMaxLines);
  checkCount("bills", o.bills, kMaxCount);
  checkCount("lines per bill", o.linesPerBill, kMaxLines);
  // Bills draw their vendor from the model's vendor list, so they need at least one.
  if (o.bills > 0 && o.vendors == 0) throw std::invalid_argument("bills need at least one vendor");
  checkCount("group lines per bill", o.billGroupLines, kMaxLines);
  checkCount("banking records", o.banking, kMaxCount);
  checkOwnCount("checks", o.checks);
  checkOwnCount("credit card charges", o.cardCharges);
  checkOwnCount("credit card credits", o.cardCredits);
  checkOwnCount("journal entries", o.journalEntries);
  checkOwnCount("deposits", o.deposits);
  checkOwnCount("time entries", o.timeEntries);
  checkOwnCount("transfers", o.transfers);
  checkCount("statement charges", o.charges, kMaxCount);
  checkCount("other names", o.otherNames, kMaxCount);
  checkCount("deleted transactions", o.deletedTxns, kMaxCount);
  checkCount("extra accounts", o.extraAccounts, kMaxCount);
  // Any group lines, on bills or on any document kind with lines, require the groups option; this
  // is checked once after the loop.
  bool groupLines = o.billGroupLines > 0;
  for (const DocumentKind& k : kDocumentKinds) {
    const DocumentCounts& c = o.*k.counts;
    checkCount(k.what, c.count, kMaxCount);
    checkCount(std::string("lines per ") + k.line, c.lines, kMaxLines);
    checkCount(std::string("group lines per ") + k.line, c.groupLines, k.groups ? kMaxLines : 0);
    groupLines = groupLines || c.groupLines > 0;
  }
  if (groupLines && !o.groups) throw std::invalid_argument("group lines need group items (groups)");
  if (o.invoices > 0 && o.customers == 0) throw std::invalid_argument("invoices need at least one customer");
  const bool salesDocuments = o.salesOrders.count > 0 || o.estimates.count > 0 || o.salesReceipts.count > 0 ||
                              o.creditMemos.count > 0 || o.charges > 0;
  if (salesDocuments && o.customers == 0)
    throw std::invalid_argument("sales documents and statement charges need at least one customer");
  const bool vendorDocuments = o.itemReceipts.count > 0 || o.vendorCredits.count > 0 || o.purchaseOrders.count > 0;
  if (vendorDocuments && o.vendors == 0)
    throw std::invalid_argument("item receipts, vendor credits and purchase orders need at least one vendor");
  if (o.receivePayments.count > 0 && o.invoices == 0 && o.charges == 0)
    throw std::invalid_argument("received payments need invoices or statement charges to be applied to");
  if ((o.billPaymentChecks.count > 0 || o.billPaymentCards.count > 0) && o.bills == 0)
    throw std::invalid_argument("bill payments need bills to pay");
  if (o.bins && !o.sites) throw std::invalid_argument("inventory bins need inventory sites");
  if (o.lotNumbers && !o.serialLot) throw std::invalid_argument("lot numbers need serial/lot tracking");
  static_cast<void>(Edition(o.edition, o.qbxmlVersion));  // throws for an unknown edition or version
}

std::string generateCompany(const GeneratorOptions& options) {
  // The size estimate below only reserves memory and cannot change the bytes produced.
  XmlStream out;
  // Up to about 2.5 kB per invoice and 1.3 kB per line with every feature
  // on. Reserving more than is used costs nothing (untouched pages are
  // never mapped); growing a large text copies it.
  double documents = 0;
  for (const DocumentKind& k : kDocumentKinds) {
    const DocumentCounts& c = options.*k.counts;
    documents += c.count * (2500.0 + 1300.0 * c.lines);
  }
  // With the defaults (200 invoices of 5 lines, no other documents, 50 customers, 20 vendors, 40
  // items, 8 employees and 3 price levels) this is 200000 + 200 × 9000 + 121 × 3000 = 2,363,000
  // bytes.
  const double guess = 200000.0 + options.invoices * (2500.0 + 1300.0 * options.linesPerInvoice) +
                       options.bills * (1500.0 + 600.0 * options.linesPerBill) + documents +
                       1500.0 * (options.charges + options.deletedTxns + options.extraAccounts) +
                       3000.0 * (options.customers + options.vendors + options.items + options.employees +
                                 options.priceLevels + options.otherNames);
  // A guess of 8e9 or more reserves nothing and leaves growth to the stream.
  if (guess > 0 && guess < 8e9) {
    try {
      out.buffer().reserve(static_cast<std::size_t>(guess));
    } catch (const std::exception&) {
      // Only a hint: the text grows as needed.
    }
  }
  generateInto(out, options);
  return std::move(out.buffer());
}

void writeCompany(const std::string& path, const GeneratorOptions& options) {
  // Options are checked before the temporary file is created, so bad options leave nothing on
  // disk.
  validate(options);
  // Until the rename, a partly written snapshot only ever exists under the .tmp name, never under
  // path itself.
  const std::string temp = path + ".tmp";
  // Opened in binary mode, so line endings are written exactly as generated on every platform.
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot create " + temp + ": " + std::strerror(errno));
  try {
    XmlStream out(file);
    generateInto(out, options);
  } catch (...) {
    std::fclose(file);
    std::remove(temp.c_str());
    throw;
  }
  // fclose can fail when buffered data cannot be written, for example on a full disk, so its
  // result is checked before the rename.
  if (std::fclose(file) != 0) {
    std::remove(temp.c_str());
    throw std::runtime_error("could not write " + temp + ": " + std::strerror(errno));
  }
  std::error_code ec;
  // The error_code overload reports a failed rename here instead of throwing, so the temporary
  // file can be removed before the error is raised.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::remove(temp.c_str());
    throw std::runtime_error("cannot replace " + path + ": " + ec.message());
  }
}

}  // namespace vxe::qbgen
