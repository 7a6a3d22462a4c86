/*
 * Appends each entry to the log file at once, or gathers entries in memory until release() writes
 * them in one piece. One mutex guards every call. After the first failed write, later writes are
 * dropped and the failure is reported only once.
 */
#include "qb/ConnectionLog.h"

#include <iostream>
#include <system_error>

#include "platform/files/FileHelpers.h"

namespace vxe::qb {
namespace {

// Adds a line end only where one is missing. Empty text stays empty, so append("") adds nothing to
// the held text.
std::string entryOf(const std::string& text) { return text.empty() || text.back() == '\n' ? text : text + '\n'; }

void reportOnStandardError(const std::string& message) { std::cerr << message << std::endl; }

}  // namespace

ConnectionLog::ConnectionLog(std::string file, LogWrites writes, FailureReport report)
    : file_(std::move(file)),
      report_(report ? std::move(report) : FailureReport(reportOnStandardError)),
      held_(writes == LogWrites::Held) {}

void ConnectionLog::append(const std::string& text) {
  const std::lock_guard lock(mutex_);
  if (held_) {
    heldText_ += entryOf(text);
    return;
  }
  write(entryOf(text));
}

void ConnectionLog::release() {
  const std::lock_guard lock(mutex_);
  if (!held_) return;
  held_ = false;
  // The held entries go out in one write, in the order they came. Memory is handed back
  // afterwards, since nothing is held from here on.
  if (!heldText_.empty()) write(heldText_);
  heldText_.clear();
  heldText_.shrink_to_fit();
}

void ConnectionLog::write(const std::string& text) {
  // Once set, failed_ is never cleared. This keeps the file from gaining entries after a gap.
  if (failed_) return;
  const std::error_code error = appendToFile(file_, text);
  if (!error) return;
  failed_ = true;
  report_("The connection log \"" + file_ + "\" could not be written: " + error.message() +
          ". Nothing more is logged; the program goes on.");
}

}  // namespace vxe::qb
