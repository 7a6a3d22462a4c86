#include "support/Measuring.h"

#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/parallel/ForEachRange.h"
#include "platform/parallel/MachineThreads.h"

namespace vxe::bench {

long statusKb(const char* key) {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
  return 0;
}

std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

void keepFreedMemory() {
  // Each thread keeps its own arena, as in the program: one heap for every
  // thread would make the threads that parse side by side wait on its lock.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  mallopt(M_TOP_PAD, 64 << 20);
}

void touchMemory(std::size_t bytes) {
  // The caller's heap gets all of it; the heaps of as many threads as the
  // machine runs at once a share each: threads started later take over the
  // heaps of threads that have ended, pages touched and all. A thread's
  // heap grows in blocks of at most 64 MB, so it is touched in smaller ones.
  constexpr std::size_t kBlock = 16 << 20;
  const std::size_t threads = machineThreads();
  forEachRange(0, threads, threads, [&](std::size_t number, std::size_t, std::size_t) {
    std::vector<char*> blocks;
    for (std::size_t left = number == 0 ? bytes : bytes / threads; left > 0;) {
      const std::size_t size = std::min(left, kBlock);
      char* block = static_cast<char*>(std::malloc(size));
      if (!block) break;
      // Through a volatile pointer: writes to a block freed unread would be dropped.
      volatile char* page = block;
      for (std::size_t i = 0; i < size; i += 4096) page[i] = 1;
      blocks.push_back(block);
      left -= size;
    }
    for (char* block : blocks) std::free(block);
  });
}

int repetitions() {
  const char* text = std::getenv("VXE_BENCH_REPEAT");
  const int n = text ? std::atoi(text) : 3;
  return n > 0 ? n : 3;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace vxe::bench
