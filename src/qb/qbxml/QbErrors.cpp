/*
 * Each raise throws a RuntimeError carrying the number declared for its failure and a fixed
 * description. The two that take text append it, the company path set in double quotes before the
 * detail.
 */
#include "qb/qbxml/QbErrors.h"

namespace vxe::qb::qberr {

void raiseNotRunning(const std::string& detail) {
  // The caller's detail follows the fixed words, so the words an open routine looks for lead the
  // description.
  throw RuntimeError(NotRunning, "QuickBooks is not running: " + detail);
}

void raiseCompanyNotOpen(const std::string& path, const std::string& detail) {
  throw RuntimeError(CompanyNotOpen,
                     "If the QuickBooks company data file is not open, the company file to open must be "
                     "given and must exist. The company \"" +
                         path + "\" " + detail);
}

void raiseAccessDenied() {
  throw RuntimeError(AccessDenied,
                     "The QuickBooks user has denied access. The company does not allow this application "
                     "to read its data.");
}

void raiseSimpleStart() {
  throw RuntimeError(SimpleStart,
                     "This application does not support QuickBooks Simple Start Edition unless it opens the "
                     "company with Simple Start options.");
}

void raiseBadAccessCode() {
  throw RuntimeError(BadAccessCode,
                     "The access code given to the QuickBooks library is not valid: it must be ten decimal "
                     "digits.");
}

void raiseNotOpen() { throw RuntimeError(NotOpen, "The connection to QuickBooks is not open."); }

}  // namespace vxe::qb::qberr
