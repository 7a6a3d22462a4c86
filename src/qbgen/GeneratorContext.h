#pragma once
// What every section writer of the generator shares: the options, the
// edition, the company's list entries and the output, plus the writers of
// the aggregates many records carry (addresses, custom-field values).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qbgen/CompanyGenerator.h"
#include "qbgen/CompanyModel.h"
#include "qbgen/Edition.h"
#include "qbgen/XmlStream.h"

namespace vxe::qbgen {

// One posting line of a transaction: an account (index in the model's
// accounts), debit (> 0) or credit (< 0) in cents, the line's class.
struct Posting {
  int account = -1;
  std::int64_t cents = 0;
  int cls = -1;
};

// A transaction as the general ledger sees it, gathered while its record is
// written so that the report sections agree with the records.
struct LedgerTxn {
  std::int64_t txnNumber = 0;
  const char* type = "";  // TxnType
  std::int64_t day = 0;
  std::string refNumber;
  std::string name;  // full name of the customer, vendor or employee
  std::string txnId;
  std::vector<Posting> postings;
};

// A paycheck line of the payroll detail report.
struct PayrollLine {
  std::string item;            // "" : the net pay line
  std::int64_t wageBase = -1;  // cents; -1 : none
  int split = -1;              // account index
  std::int64_t amount = 0;     // cents
};

struct Paycheck {
  std::size_t ledgerIndex = 0;  // its transaction in the ledger
  std::vector<PayrollLine> lines;
};

// A document a payment can be applied to: an invoice or a statement charge
// of a customer, a bill of a vendor.
struct OpenDocument {
  const char* type = "";  // TxnType
  std::string txnId;
  std::string refNumber;
  std::int64_t day = 0;
  std::int64_t amount = 0;  // cents
  int party = -1;           // index of its customer or vendor
};

class SplitMix64;

struct GeneratorContext {
  const GeneratorOptions& options;
  const Edition& edition;
  const Features& features;
  const CompanyModel& model;
  XmlStream& out;

  // The transactions written so far, for the reports written last.
  std::vector<LedgerTxn> ledger{};
  std::vector<Paycheck> paychecks{};

  // The documents written so far that payments can be applied to.
  std::vector<OpenDocument> receivables{};  // invoices and statement charges
  std::vector<OpenDocument> payables{};     // bills

  // Transactions and their lines draw IDs from one sequence, as QuickBooks does.
  std::uint64_t txnSequence = 0;
  std::string nextTxnId(std::int64_t utcSeconds);

  // The day of record `index` of `count`, spread evenly over the company's
  // transaction period, up to `jitter` days either way.
  std::int64_t spreadDay(SplitMix64& rng, int index, int count, int jitter) const;
  // TxnID, TimeCreated, TimeModified, EditSequence and TxnNumber of a
  // transaction entered on `day` (now and then modified later).
  struct TxnHead {
    Stamp created;
    std::string txnId;
  };
  TxnHead txnHead(SplitMix64& rng, std::int64_t day, std::int64_t number);

  // <NameQueryRs statusCode="0" ...> and its end tag.
  void beginResponse(std::string_view responseName);
  void endResponse(std::string_view responseName);

  void ref(std::string_view tag, const RefValue& value) { out.ref(tag, value); }
  // The ref when `index` names an entry; nothing for -1.
  template <class T>
  void refIf(std::string_view tag, const std::vector<T>& list, int index) {
    if (index >= 0) out.ref(tag, refOf(list[static_cast<std::size_t>(index)]));
  }

  // ListID, TimeCreated, TimeModified, EditSequence, Name and, for the
  // kinds that have one, FullName: how every list record begins.
  void listHead(const ListEntry& e, bool withFullName);

  void address(std::string_view tag, const Address& a);
  // The printed form of an address (AddressBlock), since 6.0.
  void addressBlock(std::string_view tag, const Address& a);
  // DataExtRet elements for custom-field values with OwnerID 0.
  void customValues(const std::vector<CustomValue>& values);

 private:
  static const RefValue& refOf(const RefValue& r) { return r; }
  static const RefValue& refOf(const ListEntry& e) { return e.ref; }
  static const RefValue& refOf(const Currency& c) { return c.ref; }
  static const RefValue& refOf(const TaxCode& t) { return t.ref; }
};

// One writer per record kind; each writes its whole *QueryRs, or nothing
// when the company has no such records in its edition.
void writeHost(GeneratorContext& ctx);
void writeCompanyInfo(GeneratorContext& ctx);
void writePreferences(GeneratorContext& ctx);
void writeCustomFieldDefs(GeneratorContext& ctx);
void writeUnitOfMeasureSets(GeneratorContext& ctx);
void writeAccounts(GeneratorContext& ctx);
void writeClasses(GeneratorContext& ctx);
void writeCustomers(GeneratorContext& ctx);
void writeVendors(GeneratorContext& ctx);
void writeEmployees(GeneratorContext& ctx);
void writeItems(GeneratorContext& ctx);
void writePriceLevels(GeneratorContext& ctx);
void writeInvoices(GeneratorContext& ctx);
void writeOtherNames(GeneratorContext& ctx);
void writeBills(GeneratorContext& ctx);
// Sales orders, estimates, sales receipts and credit memos.
void writeSalesDocuments(GeneratorContext& ctx);
void writeCharges(GeneratorContext& ctx);
void writeReceivePayments(GeneratorContext& ctx);
// Item receipts and vendor credits, shaped as bills.
void writeVendorDocuments(GeneratorContext& ctx);
void writePurchaseOrders(GeneratorContext& ctx);
// Bill payments by check and by credit card.
void writeBillPayments(GeneratorContext& ctx);
void writeDeletedTxns(GeneratorContext& ctx);
void writeBankingTxns(GeneratorContext& ctx);
// The payroll items and the paychecks (which qbXML reaches only through the
// payroll report).
void writePayroll(GeneratorContext& ctx);
// The journal, transaction detail and payroll detail reports of the ledger.
void writeReports(GeneratorContext& ctx);

}  // namespace vxe::qbgen
