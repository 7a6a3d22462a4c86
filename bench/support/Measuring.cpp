#include "support/Measuring.h"

#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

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
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  mallopt(M_TOP_PAD, 64 << 20);
}

void touchMemory(std::size_t bytes) {
  char* block = static_cast<char*>(std::malloc(bytes));
  if (!block) return;
  // Through a volatile pointer: writes to a block freed unread would be dropped.
  volatile char* page = block;
  for (std::size_t i = 0; i < bytes; i += 4096) page[i] = 1;
  std::free(block);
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
