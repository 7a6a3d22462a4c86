#pragma once
// One connection to a QuickBooks company. Open it with the application's
// identity and access code; the company path names the company (empty: the
// company open in QuickBooks). A Simple Start company refuses the plain
// open; it opens with the alternate open after SimpleStartOptions are set.
//
// A connection that is released without Close simply ends its session.
// The access code and the application identity are used for the open only:
// they are never logged nor put into an error description.

#include <memory>
#include <string>

#include "qb/ConnectionLog.h"
#include "qb/QBCompany.h"
#include "qb/SimpleStartOpenOptions.h"

namespace vxe::qb {

class QBGlobals;
class QuerySession;

class QBConnection {
 public:
  explicit QBConnection(QBGlobals& globals);
  ~QBConnection();
  QBConnection(const QBConnection&) = delete;
  QBConnection& operator=(const QBConnection&) = delete;

  // mode and last are accepted as the open's other arguments; the library
  // needs neither. Raises the connection errors of QbErrors.h.
  void Open(const std::string& appID, const std::string& appName, int mode, const std::string& accessCode,
            const std::string& companyPath, int last);
  SimpleStartOpenOptions& SimpleStartOptions() { return options_; }
  // useOptions 1: open with the Simple Start options set before.
  void OpenAlternate(const std::string& appID, const std::string& appName, int mode, const std::string& accessCode,
                     const std::string& companyPath, int useOptions, int last);
  void Close();
  bool IsOpen() const { return static_cast<bool>(session_); }

  // Set before the open: every request and response of this connection is
  // appended to that file, as it comes or, held, once the log is released.
  // A log that cannot be written is reported (see ConnectionLog) and the
  // connection goes on without it.
  void SetLogFile(std::string path, LogWrites writes = LogWrites::AtOnce, ConnectionLog::FailureReport report = {});
  // Writes what a held log kept, and every later entry as it comes.
  void ReleaseLog();

  // What the host reports; each raises "not open" on a connection that is not open.
  float InterfaceVersion() const;         // 13.0 for "13.0", 3.0 for "UK3.0"
  std::string QBXMLVersion() const;       // "13.0", "UK3.0", ...
  std::string Country() const;            // "US", "CA", "UK", "AU"
  std::string QuickBooksVersion() const;  // "QuickBooks Pro 2024 34.0"
  // True for the US edition, whose transaction lines carry no tax code of
  // their own beside the sales-tax code.
  bool IsUSEdition() const;
  QBCompany Company() const;

  std::shared_ptr<QuerySession> session() const { return session_; }

 private:
  void open(const std::string& accessCode, const std::string& companyPath, bool simpleStartOptions);
  const QuerySession& requireOpen() const;

  QBGlobals& globals_;
  std::shared_ptr<ConnectionLog> log_;
  SimpleStartOpenOptions options_;
  std::shared_ptr<QuerySession> session_;
};

}  // namespace vxe::qb
