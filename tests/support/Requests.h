#pragma once
// The requests a run sent, as one text a test can search: the qbXML
// documents joined without their line breaks and indentation, so that
// elements written on separate lines are found side by side.

#include <string>
#include <vector>

namespace vxe::test {

inline std::string joinedRequests(const std::vector<std::string>& requests) {
  std::string all;
  for (const std::string& request : requests) {
    bool lineStart = false;
    for (const char c : request) {
      if (c == '\n') {
        lineStart = true;
      } else if (!(lineStart && c == ' ')) {
        lineStart = false;
        all += c;
      }
    }
  }
  return all;
}

}  // namespace vxe::test
