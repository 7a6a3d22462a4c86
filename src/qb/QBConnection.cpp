#include "qb/QBConnection.h"

#include <filesystem>
#include <system_error>

#include "qb/QBGlobals.h"
#include "qb/QuerySession.h"
#include "qb/qbxml/QbErrors.h"

namespace vxe::qb {

namespace {

// An installation may leave the access code unset: the company snapshots
// this library reads ask for none. A code that is given must have the form
// a live QuickBooks expects, ten decimal digits.
bool isAccessCode(const std::string& code) {
  if (code.empty()) return true;
  if (code.size() != 10) return false;
  for (char c : code)
    if (c < '0' || c > '9') return false;
  return true;
}

// A company in a folder the user may not search (or behind a link that
// never ends) is not missing: saying that it does not exist would send the
// user looking for a file that is there.
void requireReachable(const std::string& path) {
  std::error_code error;
  static_cast<void>(std::filesystem::status(std::filesystem::path(path), error));
  if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
    qberr::raiseCompanyNotOpen(path, "cannot be reached: " + error.message() + ".");
}

}  // namespace

QBConnection::QBConnection(QBGlobals& globals) : globals_(globals) {}

QBConnection::~QBConnection() = default;

void QBConnection::SetLogFile(std::string path, LogWrites writes, ConnectionLog::FailureReport report) {
  log_ = path.empty() ? nullptr : std::make_shared<ConnectionLog>(std::move(path), writes, std::move(report));
}

void QBConnection::ReleaseLog() {
  if (log_) log_->release();
}

void QBConnection::Open(const std::string& /*appID*/, const std::string& /*appName*/, int /*mode*/,
                        const std::string& accessCode, const std::string& companyPath, int /*last*/) {
  open(accessCode, companyPath, false);
}

void QBConnection::OpenAlternate(const std::string& /*appID*/, const std::string& /*appName*/, int /*mode*/,
                                 const std::string& accessCode, const std::string& companyPath, int useOptions,
                                 int /*last*/) {
  open(accessCode, companyPath, useOptions == 1 && options_.Complete());
}

void QBConnection::open(const std::string& accessCode, const std::string& companyPath, bool simpleStartOptions) {
  Close();
  try {
    if (!isAccessCode(accessCode)) qberr::raiseBadAccessCode();
    const std::string path = companyPath.empty() ? globals_.DefaultCompanyPath() : companyPath;
    if (path.empty()) qberr::raiseNotRunning("no company path was given and no company is open in QuickBooks.");
    requireReachable(path);
    auto session = std::make_shared<QuerySession>(globals_.openCompany(path, simpleStartOptions), log_);
    session->log("Open: company \"" + path + "\"");
    session->handshake();
    session_ = std::move(session);
    globals_.activate(session_);
  } catch (const RuntimeError& e) {
    if (log_) log_->append("Open failed: " + e.description());
    throw;
  }
}

void QBConnection::Close() {
  if (!session_) return;
  globals_.deactivate(session_.get());
  session_.reset();
}

const QuerySession& QBConnection::requireOpen() const {
  if (!session_) qberr::raiseNotOpen();
  return *session_;
}

float QBConnection::InterfaceVersion() const { return requireOpen().host().interfaceVersion; }

std::string QBConnection::QBXMLVersion() const { return requireOpen().host().qbxmlVersion; }

std::string QBConnection::Country() const { return requireOpen().host().country; }

std::string QBConnection::QuickBooksVersion() const {
  const HostInfo& host = requireOpen().host();
  return host.productName + " " + host.majorVersion + "." + host.minorVersion;
}

bool QBConnection::IsUSEdition() const {
  const HostInfo& host = requireOpen().host();
  const std::string& v = host.qbxmlVersion;
  const bool editionPrefix = v.size() >= 2 && (v.rfind("UK", 0) == 0 || v.rfind("CA", 0) == 0 || v.rfind("AU", 0) == 0);
  return !editionPrefix && host.country == "US";
}

QBCompany QBConnection::Company() const {
  requireOpen();
  return QBCompany(session_);
}

}  // namespace vxe::qb
