#pragma once
// The library's application object: one for the program's life. It makes
// connections, names enumeration values and hands out one query collection
// per record kind -- the same collection on every request.
//
// Which company a connection reaches: the company path given to the open,
// or, when that is empty, the company "open in QuickBooks", which here is a
// configured default (the program points it at the sample company beside
// the executable). The company opener turns a path into a transport; by
// default it opens the path as a company snapshot.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "qb/qbxml/QbTransport.h"

namespace vxe::qb {

class QBConnection;
class QueryCollection;
class QuerySession;
struct QueryKind;

class QBGlobals {
 public:
  // Opens the company at a path. simpleStartOptions tells whether the open
  // gave the Simple Start options. Failures raise the connection errors of QbErrors.h.
  using CompanyOpener =
      std::function<std::shared_ptr<QbTransport>(const std::string& companyPath, bool simpleStartOptions)>;

  QBGlobals();
  ~QBGlobals();
  QBGlobals(const QBGlobals&) = delete;
  QBGlobals& operator=(const QBGlobals&) = delete;

  // The program's one application object.
  static QBGlobals& instance();

  std::shared_ptr<QBConnection> NewConnection();
  // The name of an enumeration value (kind 6 item type, 7 account type,
  // 18 employee type, 29 transaction type); "" for an unknown value.
  std::string EnumName(int value, int kind) const;

  QueryCollection& AccountQuery() { return Query("Account"); }
  QueryCollection& CustomerQuery() { return Query("Customer"); }
  QueryCollection& VendorQuery() { return Query("Vendor"); }
  QueryCollection& EmployeeQuery() { return Query("Employee"); }
  QueryCollection& OtherNameQuery() { return Query("OtherName"); }
  QueryCollection& ItemQuery() { return Query("Item"); }
  QueryCollection& PriceLevelQuery() { return Query("PriceLevel"); }
  QueryCollection& ClassQuery() { return Query("Class"); }
  QueryCollection& PayrollItemWageQuery() { return Query("PayrollItemWage"); }
  QueryCollection& PayrollItemNonWageQuery() { return Query("PayrollItemNonWage"); }
  QueryCollection& UnitOfMeasureSetQuery() { return Query("UnitOfMeasureSet"); }
  QueryCollection& InvoiceQuery() { return Query("Invoice"); }
  QueryCollection& SalesOrderQuery() { return Query("SalesOrder"); }
  QueryCollection& SalesReceiptQuery() { return Query("SalesReceipt"); }
  QueryCollection& EstimateQuery() { return Query("Estimate"); }
  QueryCollection& CreditMemoQuery() { return Query("CreditMemo"); }
  QueryCollection& ReceivePaymentQuery() { return Query("ReceivePayment"); }
  QueryCollection& ChargeQuery() { return Query("Charge"); }
  QueryCollection& BillQuery() { return Query("Bill"); }
  QueryCollection& ItemReceiptQuery() { return Query("ItemReceipt"); }
  QueryCollection& VendorCreditQuery() { return Query("VendorCredit"); }
  QueryCollection& BillPaymentCheckQuery() { return Query("BillPaymentCheck"); }
  QueryCollection& BillPaymentCreditCardQuery() { return Query("BillPaymentCreditCard"); }
  QueryCollection& PurchaseOrderQuery() { return Query("PurchaseOrder"); }
  QueryCollection& CheckQuery() { return Query("Check"); }
  QueryCollection& CreditCardChargeQuery() { return Query("CreditCardCharge"); }
  QueryCollection& CreditCardCreditQuery() { return Query("CreditCardCredit"); }
  QueryCollection& JournalEntryQuery() { return Query("JournalEntry"); }
  QueryCollection& DepositQuery() { return Query("Deposit"); }
  QueryCollection& TimeTrackingQuery() { return Query("TimeTracking"); }
  QueryCollection& TransferQuery() { return Query("Transfer"); }
  // The collection of any kind of QueryKinds.h by its name ("Invoice").
  QueryCollection& Query(std::string_view kindName);

  void SetDefaultCompanyPath(std::string path) { defaultCompanyPath_ = std::move(path); }
  const std::string& DefaultCompanyPath() const { return defaultCompanyPath_; }
  void SetCompanyOpener(CompanyOpener opener);
  // Records per page of the collections created after this call (default 500).
  void SetPageSize(int records) { pageSize_ = records; }
  int PageSize() const { return pageSize_; }

  // The session of the connection opened last; raises "not open" when that
  // connection was closed or released, or none was opened.
  std::shared_ptr<QuerySession> activeSession() const;
  void activate(const std::shared_ptr<QuerySession>& session) { active_ = session; }
  void deactivate(const QuerySession* session);
  std::shared_ptr<QbTransport> openCompany(const std::string& companyPath, bool simpleStartOptions) const;

 private:
  std::string defaultCompanyPath_;
  CompanyOpener opener_;
  int pageSize_ = 500;
  std::weak_ptr<QuerySession> active_;
  std::map<std::string, std::unique_ptr<QueryCollection>, std::less<>> collections_;
};

}  // namespace vxe::qb
