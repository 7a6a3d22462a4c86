/*
 * Plays back scripted dialog answers. message records the box, takes the next queued answer and
 * checks with boxOffers that the box's buttons can give it, falling back to the box's default when
 * the queue is empty. fileDialog takes the next queued path or returns "".
 */
#include "support/FakeDialogs.h"

#include <stdexcept>

namespace vxe::test {
namespace {

// A button set that none of the cases matches offers nothing, so any scripted answer for it throws
// in message.
bool boxOffers(MsgButtons buttons, MsgAnswer answer) {
  switch (buttons) {
    case MsgButtons::OK: return answer == MsgAnswer::OK;
    case MsgButtons::OKCancel: return answer == MsgAnswer::OK || answer == MsgAnswer::Cancel;
    case MsgButtons::YesNo: return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
  }
  return false;
}

const char* answerName(MsgAnswer answer) {
  switch (answer) {
    case MsgAnswer::OK: return "OK";
    case MsgAnswer::Cancel: return "Cancel";
    case MsgAnswer::Yes: return "Yes";
    case MsgAnswer::No: return "No";
  }
  return "?";
}

}  // namespace

MsgAnswer FakeDialogs::message(const MessageBoxRequest& box) {
  // The box is recorded before the queue is read, so lastBox and texts include boxes answered by
  // default and boxes whose scripted answer then throws.
  boxes_.push_back(box);
  if (answers_.empty()) return defaultAnswer(box);
  const MsgAnswer answer = answers_.front();
  answers_.pop_front();
  if (!boxOffers(box.buttons, answer))
    throw std::logic_error(std::string("FakeDialogs: scripted answer ") + answerName(answer) +
                           " does not fit the box \"" + box.text + "\"");
  return answer;
}

std::string FakeDialogs::fileDialog(const FileDialogRequest& request) {
  fileRequests_.push_back(request);
  if (files_.empty()) return "";
  std::string path = std::move(files_.front());
  files_.pop_front();
  return path;
}

std::vector<std::string> FakeDialogs::texts() const {
  std::vector<std::string> out;
  out.reserve(boxes_.size());
  for (const auto& box : boxes_) out.push_back(box.text);
  return out;
}

const MessageBoxRequest& FakeDialogs::lastBox() const {
  if (boxes_.empty()) throw std::logic_error("FakeDialogs: no message box was shown");
  return boxes_.back();
}

}  // namespace vxe::test
