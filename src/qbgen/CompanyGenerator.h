#pragma once
// Writes deterministic company snapshots (qbXML response documents) of any
// size and edition, for tests, benchmarks and the sample company.
//
// A snapshot holds one *QueryRs per record kind inside QBXML/QBXMLMsgsRs:
// host, company, preferences, custom-field definitions, units of measure,
// accounts, classes, customers, vendors, employees, other names, items,
// price levels and invoices, then whichever other transactions were asked
// for (bills, sales orders, estimates, sales receipts, credit memos,
// statement charges, received payments, item receipts, vendor credits,
// purchase orders, bill payments, deleted transactions, the banking and
// time transactions), then the payroll items and the journal, transaction
// detail and payroll detail reports of the invoices and paychecks. Every record
// carries its elements in protocol order and only the elements its edition
// and version have. The same options give the same bytes on every run and
// platform: the generator has its own random numbers and a fixed calendar.
//
// Invoices carry their lines (InvoiceLineRet, InvoiceLineGroupRet with its
// component lines) and, when paid in part or whole, a LinkedTxn naming the
// payment; a reader answering a query strips what the request did not ask
// for (IncludeLineItems, IncludeLinkedTxns, OwnerID).

#include <cstdint>
#include <string>

namespace vxe::qbgen {

// A kind of document with lines: how many, the lines of each (a group line
// counts once) and how many of those lines are group lines (these need
// group items, so `groups`).
struct DocumentCounts {
  int count = 0;
  int lines = 5;
  int groupLines = 0;
};

struct GeneratorOptions {
  int customers = 50;       // CustomerRet records, jobs ("Parent:Job") included
  int vendors = 20;         // VendorRet records
  int items = 40;           // item records of every kind, mixed
  int employees = 8;        // EmployeeRet records
  int priceLevels = 3;      // PriceLevelRet records, fixed-percentage and per-item (from qbXML 4.0)
  int invoices = 200;       // InvoiceRet records (needs at least one customer)
  int linesPerInvoice = 5;  // top-level lines of each invoice; a group line counts once
  // Records of each banking and time kind: checks, credit card charges and
  // credits, journal entries, deposits, time entries and transfers (each
  // where the edition and version have it). Checks, charges, credits and
  // time entries need a vendor.
  int banking = 0;
  int paychecks = 24;         // paychecks, spread over the employees (needs at least one)
  int bills = 0;              // BillRet records (need at least one vendor)
  int linesPerBill = 10;      // expense and item lines of each bill together (at least 2)
  int billExpenseLines = -1;  // the expense lines among them; -1 draws a number for each bill
  int billGroupLines = 0;     // group lines among each bill's item lines (need `groups`)
  // Sales documents besides invoices, sold to the customers from the items.
  DocumentCounts salesOrders, estimates, salesReceipts, creditMemos;
  // Statement charges: one item each (need a customer).
  int charges = 0;
  // Payments received: lines are the invoices and charges each is applied
  // to (need invoices or charges).
  DocumentCounts receivePayments{0, 3, 0};
  // Vendor documents of the bills' shape: expense and item lines together
  // (at least one of each), group lines among the item lines.
  DocumentCounts itemReceipts{0, 10, 0}, vendorCredits{0, 10, 0};
  DocumentCounts purchaseOrders;
  // Bill payments by check and by credit card: lines are the bills each
  // pays (need bills).
  DocumentCounts billPaymentChecks{0, 2, 0}, billPaymentCards{0, 2, 0};
  int otherNames = 0;     // OtherNameRet records
  int deletedTxns = 0;    // TxnDeletedRet records, most of them bills
  int extraAccounts = 0;  // expense subaccounts beyond the standard chart
  // Records of each banking and time kind on their own; -1 takes `banking`.
  int checks = -1, cardCharges = -1, cardCredits = -1, journalEntries = -1, deposits = -1, timeEntries = -1,
      transfers = -1;
  std::string edition = "US";         // US | UK3.0 | CA3.0 | AU3.0
  std::string qbxmlVersion = "13.0";  // a US company's highest qbXML version
  std::uint64_t seed = 1;
  // Features. Each is written only where the edition and version have it
  // (sites from 10.0, serial/lot numbers from 11.0, bins from 12.0, units of
  // measure from 7.0, currencies from 8.0 and on the non-US editions).
  bool multicurrency = false;
  bool sites = false;
  bool bins = false;  // needs sites
  bool serialLot = false;
  bool lotNumbers = false;  // with serialLot: track lot numbers rather than serial numbers
  bool customFields = false;
  bool groups = false;  // group items and group lines on invoices
  bool unitsOfMeasure = false;
  // The stored journal, transaction detail and payroll detail reports; a
  // company without them holds only the records.
  bool reports = true;
};

// Throws std::invalid_argument with a message naming the bad option.
void validate(const GeneratorOptions& options);

// The whole snapshot as UTF-8 text. Throws std::invalid_argument for bad options.
std::string generateCompany(const GeneratorOptions& options);

// Writes the snapshot to `path` through a temporary file beside it that is
// renamed over the target when complete, so a failure leaves any previous
// file as it was. Throws std::invalid_argument for bad options and
// std::runtime_error when the file cannot be written.
void writeCompany(const std::string& path, const GeneratorOptions& options);

}  // namespace vxe::qbgen
