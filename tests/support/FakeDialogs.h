#pragma once
// Scripted dialogs for tests. Every message box and file dialog request is
// recorded. Answers come from two queues, one for message boxes and one for
// file dialogs, taken in order.
//
// With its queue empty a box takes its default button and a file dialog
// answers "" (cancelled), as the headless run does, so a test scripts only
// the answers that matter. A scripted answer that the box cannot give (Yes
// for an OK box) throws std::logic_error naming the box: the script and the
// code under test disagree, and the test must not go on quietly.

#include <deque>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace vxe::test {

class FakeDialogs : public Dialogs {
 public:
  void answerNext(MsgAnswer answer) { answers_.push_back(answer); }
  void chooseFileNext(std::string path) { files_.push_back(std::move(path)); }

  MsgAnswer message(const MessageBoxRequest& box) override;
  std::string fileDialog(const FileDialogRequest& request) override;
  void beep() override { ++beeps_; }
  using Dialogs::message;

  const std::vector<MessageBoxRequest>& boxes() const { return boxes_; }
  const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }
  int beeps() const { return beeps_; }
  // The texts of the boxes shown, in order.
  std::vector<std::string> texts() const;
  // The last box shown; throws std::logic_error when none was.
  const MessageBoxRequest& lastBox() const;
  // Scripted answers not yet used.
  std::size_t unusedAnswers() const { return answers_.size(); }
  std::size_t unusedFiles() const { return files_.size(); }

 private:
  std::deque<MsgAnswer> answers_;
  std::deque<std::string> files_;
  std::vector<MessageBoxRequest> boxes_;
  std::vector<FileDialogRequest> fileRequests_;
  int beeps_ = 0;
};

}  // namespace vxe::test
