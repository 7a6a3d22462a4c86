#pragma once
// Interrupts a call that blocks for longer than the time given, so that an
// open or a lock that waits makes a test fail instead of hanging it.

#include <signal.h>
#include <unistd.h>

namespace vxe::test {

class InterruptAfter {
 public:
  explicit InterruptAfter(unsigned seconds) {
    struct sigaction interrupt {};
    interrupt.sa_handler = [](int) {};  // no SA_RESTART: the blocked call returns EINTR
    sigemptyset(&interrupt.sa_mask);
    ::sigaction(SIGALRM, &interrupt, &previous_);
    ::alarm(seconds);
  }
  ~InterruptAfter() {
    ::alarm(0);
    ::sigaction(SIGALRM, &previous_, nullptr);
  }
  InterruptAfter(const InterruptAfter&) = delete;
  InterruptAfter& operator=(const InterruptAfter&) = delete;

 private:
  struct sigaction previous_ {};
};

}  // namespace vxe::test
