#pragma once
// Answers a report request from the reports a company snapshot holds, the
// way QuickBooks narrows a report: a stored report holds the company's whole
// history, and the answer keeps only
//  - the transactions dated inside the requested period (both ends
//    included; no period: every transaction),
//  - the posting lines whose name, account and class are among those the
//    filter lists (a filter part left out keeps every line),
//  - the requested columns, in the report's own column order (the label
//    column first, always), and
//  - the stored report of the requested basis where the snapshot holds one
//    per basis.
// A transaction whose first line is filtered out shows its header cells
// (number, type, date, ...) on its first line that remains. Text rows stay
// where the rows they lead remain; subtotal and total rows are summed again
// over the lines that remain.

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/DateTime.h"
#include "qb/qbxml/PackedReportRows.h"
#include "qb/snapshot/StoredReport.h"

namespace vxe::qb {

// Between an account's number and its name in a report ("4000 · Sales").
inline constexpr const char* reportNumberSeparator = " \xC2\xB7 ";

struct ReportRequest {
  std::string request;  // GeneralDetailReportQueryRq, ...
  std::string type;     // the value of its ...ReportType element
  std::optional<Date> from, to;
  // Full names; an account also under every text a report shows it by.
  std::vector<std::string> accounts, entities, classes;
  std::vector<std::string> columns;  // IncludeColumn values, in order
  std::string basis;                 // "Accrual", "Cash" or ""
  // Selections a snapshot cannot make (date macros other than All, filters
  // by type or ListID): the answer leaves them out and says so (status 530).
  std::vector<std::string> notApplied;
};

// Reads a report request; a date it cannot read raises StatusError, a
// missing report type or a wrong basis a schema error.
ReportRequest readReportRequest(pugi::xml_node request);

// The title QuickBooks gives a report type, by which a stored report is found.
std::string reportTitleOf(const std::string& type);

// Appends the ReportRet answering the request from the stored report, its
// rows read as they are written; with none stored (null, or a container
// without a ReportRet), the requested columns without rows. Given `packed`,
// the rows go there rather than into the text.
void writeReportAnswer(std::string& out, StoredReport* stored, const ReportRequest& request,
                       PackedReportRows* packed = nullptr);

}  // namespace vxe::qb
