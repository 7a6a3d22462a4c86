#pragma once
// A transport for tests: it records every request and answers with the
// responses scripted for it, in order; with none left it passes the request
// to the transport it wraps (when it wraps one).

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "qb/qbxml/QbTransport.h"

namespace vxe::qb {

class RecordingTransport : public QbTransport {
 public:
  explicit RecordingTransport(std::shared_ptr<QbTransport> inner = nullptr) : inner_(std::move(inner)) {}

  void addResponse(std::string response) { scripted_.push_back(std::move(response)); }
  const std::vector<std::string>& requests() const { return requests_; }
  void clearRequests() { requests_.clear(); }

  // Raises a RuntimeError when nothing is scripted and nothing is wrapped.
  std::string processRequest(const std::string& qbxml) override;

 private:
  std::shared_ptr<QbTransport> inner_;
  std::deque<std::string> scripted_;
  std::vector<std::string> requests_;
};

}  // namespace vxe::qb
