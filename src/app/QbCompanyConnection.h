/*
 * The library types are only forward-declared here, so files that include this header do not pull
 * in the library headers. The connection is held by shared pointer, while the globals are held by
 * reference and must outlive both classes.
 */
#pragma once
// The main form's connection over the QuickBooks library: each connection is
// a new library connection, and every question goes to it afresh.

#include <memory>

#include "qb/CompanyConnection.h"

namespace vxe {

namespace qb {
class QBConnection;
class QBGlobals;
}  // namespace qb

class QbCompanyConnection : public CompanyConnection {
 public:
  explicit QbCompanyConnection(qb::QBGlobals& globals);
  ~QbCompanyConnection() override;

  void setLogFile(const std::string& path, qb::LogWrites writes) override;
  void releaseLog() override;
  void open(const OpenArguments& arguments) override;
  void openSimpleStart(const OpenArguments& arguments, const SimpleStartOptions& options) override;
  void close() override;

  float interfaceVersion() override;
  std::string qbxmlVersion() override;
  std::string country() override;
  std::string quickBooksVersion() override;
  CompanyCapabilities capabilities() override;
  int unitOfMeasureSetCount() override;
  std::vector<std::string> customFieldNames(int ownerCode) override;
  std::vector<CompanyListEntry> listEntries(CompanyList list) override;

 private:
  qb::QBGlobals& globals_;
  // Set once in the constructor and never reset here, so every method forwards to the same library
  // connection.
  std::shared_ptr<qb::QBConnection> connection_;
};

class QbConnectionMaker : public ConnectionMaker {
 public:
  explicit QbConnectionMaker(qb::QBGlobals& globals) : globals_(globals) {}
  std::unique_ptr<CompanyConnection> newConnection() override;
  // Returns the same globals this maker was built with; ownership does not pass to the caller.
  qb::QBGlobals* library() override { return &globals_; }

 private:
  qb::QBGlobals& globals_;
};

}  // namespace vxe
