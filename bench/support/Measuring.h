#pragma once
// What the benchmarks that measure in child processes share: a sample taken
// in a fresh child process, the process's peak resident size, memory
// touched before a clock starts, the machine's load, the number of samples
// asked for and their median.

#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace vxe::bench {

// A figure of this process's /proc/self/status ("VmHWM", ...), in kB.
long statusKb(const char* key);
// The load average over 1, 5 and 15 minutes, as /proc/loadavg gives it
// ("3.02 2.87 2.10"): every figure is printed beside it, since a loaded
// machine slows a run of many threads more than a run of one.
std::string loadAverage();

// Tells the allocator to keep what is freed and to serve even large blocks
// from its heaps, so that memory freed once is handed out again on pages
// already touched.
void keepFreedMemory();
// Touches `bytes` of this thread's heap, and a share of them in the heaps of
// threads side by side, and frees them, kept (keepFreedMemory first): the
// allocations after it, on this thread or on threads started later, land on
// pages already touched, so a clock started then sees the work and not the
// first touch of each page.
void touchMemory(std::size_t bytes);

// VXE_BENCH_REPEAT, else 3.
int repetitions();
double median(std::vector<double> values);

// Runs `measure` in a fresh child process and hands back the sample it
// returned (a plain struct, sent back through a pipe); a child that fails
// prints why and raises here.
template <typename Sample>
Sample inChildProcess(const std::function<Sample()>& measure) {
  static_assert(std::is_trivially_copyable_v<Sample>, "a sample crosses a pipe as bytes");
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    Sample sample;
    try {
      sample = measure();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      _exit(1);
    }
    if (write(fds[1], &sample, sizeof sample) != static_cast<ssize_t>(sizeof sample)) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  Sample sample;
  const ssize_t got = read(fds[0], &sample, sizeof sample);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (got != static_cast<ssize_t>(sizeof sample) || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("a measured child failed");
  return sample;
}

}  // namespace vxe::bench
