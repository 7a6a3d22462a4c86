#pragma once
// What the main form asks of a connection to the QuickBooks company: open
// it, learn its edition and capabilities, close it. The data layer's
// connection answers it in the program; tests answer with a scripted one.
//
// Every failing call raises a RuntimeError carrying the number and the
// description of the failure; the open's failures are told apart by them.

#include <memory>
#include <string>
#include <vector>

#include "qb/ConnectionLog.h"

namespace vxe {

namespace qb {
class QBGlobals;
}

// The arguments of an open, in the order the library takes them.
struct OpenArguments {
  std::string applicationId;
  std::string applicationName;
  int mode = 2;
  std::string accessCode;
  std::string companyPath;
  int last = 0;
};

// The four settings written before the Simple Start open, in this order.
struct SimpleStartOptions {
  long first = 0;
  long second = 0;
  long third = 0;
  long fourth = 0;
};

// The company preferences the start-up reads.
struct CompanyCapabilities {
  bool usesAccountNumbers = false;
  bool multiCurrencyOn = false;
  bool inventorySitesAvailable = false;
  bool inventorySitesEnabled = false;
  bool serialLotFirstSwitch = false;
  bool serialLotSecondSwitch = false;
};

// The company lists the filter lists are filled from.
enum class CompanyList { Customers, Vendors, Employees, OtherNames, Accounts, Classes, Items };

// One entry of a company list, in the company's order: its name (the full
// name of a customer, account, class or item; the name of a vendor, employee
// or other name), an account's number and an item's type code (1-12, see
// ItemTypeSuffix; 0 for any other kind of item).
struct CompanyListEntry {
  std::string name;
  std::string accountNumber;
  int itemType = 0;
};

class CompanyConnection {
 public:
  virtual ~CompanyConnection() = default;

  // Set before the open: the connection's exchanges go to that file, as
  // they come or, held, once releaseLog is called (never, when it is not).
  virtual void setLogFile(const std::string& path, qb::LogWrites writes) = 0;
  virtual void releaseLog() = 0;
  virtual void open(const OpenArguments& arguments) = 0;
  // The alternate open after the Simple Start options were written.
  virtual void openSimpleStart(const OpenArguments& arguments, const SimpleStartOptions& options) = 0;
  virtual void close() = 0;

  virtual float interfaceVersion() = 0;
  virtual std::string qbxmlVersion() = 0;
  virtual std::string country() = 0;
  virtual std::string quickBooksVersion() = 0;
  virtual CompanyCapabilities capabilities() = 0;
  // The number of unit-of-measure sets (the whole-list query, no limit).
  virtual int unitOfMeasureSetCount() = 0;
  // The names of the custom fields the company defines for one owner code
  // (14 customer, 20 vendor, 26 employee, 45 item), in the company's order.
  virtual std::vector<std::string> customFieldNames(int ownerCode) = 0;
  // Every entry of a list, active and inactive (the whole-list query, no limit).
  virtual std::vector<CompanyListEntry> listEntries(CompanyList list) = 0;
};

// Makes a new, unopened connection each time it is asked.
class ConnectionMaker {
 public:
  virtual ~ConnectionMaker() = default;
  virtual std::unique_ptr<CompanyConnection> newConnection() = 0;
  // The library whose query collections read the company of the connection
  // opened last; nullptr for connections without one (the program's own
  // library then answers).
  virtual qb::QBGlobals* library() { return nullptr; }
};

}  // namespace vxe
