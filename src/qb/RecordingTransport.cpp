/*
 * Logs each request, then answers from the scripted queue, then from the wrapped transport, and
 * otherwise raises BadResponse.
 */
#include "qb/RecordingTransport.h"

#include "platform/RuntimeError.h"
#include "qb/qbxml/QbErrors.h"

namespace vxe::qb {

std::string RecordingTransport::processRequest(const std::string& qbxml) {
  requests_.push_back(qbxml);
  if (!scripted_.empty()) {
    std::string response = std::move(scripted_.front());
    scripted_.pop_front();
    return response;
  }
  if (inner_) return inner_->processRequest(qbxml);
  // The number counts requests from 1, this one included.
  throw RuntimeError(qberr::BadResponse, "No response is scripted for request " + std::to_string(requests_.size()));
}

}  // namespace vxe::qb
