#pragma once
// The log of a connection's exchanges (the /LOG_ERROR switch): each entry is
// appended to the log file as it comes, or, while the log is held, kept in
// memory until it is released. An unattended run may still be refused after
// its connection opened (a switch, a step of the start-up): its log is held
// until the run goes ahead, so a refused start leaves no log behind. A held
// log that is never released is never written.

#include <mutex>
#include <string>

namespace vxe::qb {

enum class LogWrites { AtOnce, Held };

class ConnectionLog {
 public:
  explicit ConnectionLog(std::string file, LogWrites writes = LogWrites::AtOnce);

  // One entry, ended by a line end.
  void append(const std::string& text);
  // Writes what was held, and every later entry as it comes.
  void release();

 private:
  std::string file_;
  std::mutex mutex_;  // a session may be asked from more than one thread
  bool held_;
  std::string heldText_;
};

}  // namespace vxe::qb
