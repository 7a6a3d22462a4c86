#include "support/Measuring.h"

#include <algorithm>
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
