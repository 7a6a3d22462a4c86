#include "qb/ConnectionLog.h"

#include <fstream>

namespace vxe::qb {
namespace {

void appendToFile(const std::string& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out << text;
}

std::string entryOf(const std::string& text) { return text.empty() || text.back() == '\n' ? text : text + '\n'; }

}  // namespace

ConnectionLog::ConnectionLog(std::string file, LogWrites writes)
    : file_(std::move(file)), held_(writes == LogWrites::Held) {}

void ConnectionLog::append(const std::string& text) {
  const std::lock_guard lock(mutex_);
  if (held_) {
    heldText_ += entryOf(text);
    return;
  }
  appendToFile(file_, entryOf(text));
}

void ConnectionLog::release() {
  const std::lock_guard lock(mutex_);
  if (!held_) return;
  held_ = false;
  if (!heldText_.empty()) appendToFile(file_, heldText_);
  heldText_.clear();
  heldText_.shrink_to_fit();
}

}  // namespace vxe::qb
