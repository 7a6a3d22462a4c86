#pragma once
// The log of a connection's exchanges (the /LOG_ERROR switch): each entry is
// appended to the log file as it comes, or, while the log is held, kept in
// memory until it is released. An unattended run may still be refused after
// its connection opened (a switch, a step of the start-up): its log is held
// until the run goes ahead, so a refused start leaves no log behind. A held
// log that is never released is never written.
//
// A log that cannot be written (a folder in its place, a folder the user may
// not write, a full disk) stops the connection in nothing: the failure is
// reported once, naming the file and the reason, and nothing more is logged,
// so the file never holds a log with a gap that looks whole.

#include <functional>
#include <mutex>
#include <string>

namespace vxe::qb {

enum class LogWrites { AtOnce, Held };

class ConnectionLog {
 public:
  // Takes the one sentence that says the log could not be written. Without
  // one, the sentence goes to standard error: a box would stop an exchange
  // halfway for an answer, and the console is where a script's writer looks.
  using FailureReport = std::function<void(const std::string& message)>;

  explicit ConnectionLog(std::string file, LogWrites writes = LogWrites::AtOnce, FailureReport report = {});

  // One entry, ended by a line end.
  void append(const std::string& text);
  // Writes what was held, and every later entry as it comes.
  void release();

 private:
  void write(const std::string& text);

  std::string file_;
  FailureReport report_;
  std::mutex mutex_;  // a session may be asked from more than one thread
  bool held_;
  bool failed_ = false;
  std::string heldText_;
};

}  // namespace vxe::qb
