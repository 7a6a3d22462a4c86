#pragma once
// A shell that records what it was asked to open and answers as scripted
// (by default: opened).

#include <string>
#include <vector>

#include "platform/Shell.h"

namespace vxe::test {

class FakeShell : public Shell {
 public:
  enum class Action { OpenUrl, OpenFile, OpenInTextEditor };
  struct Call {
    Action action;
    std::string target;
    bool operator==(const Call&) const = default;
  };

  bool openUrl(const std::string& url) override { return record(Action::OpenUrl, url, urlResult); }
  bool openFile(const std::string& path) override { return record(Action::OpenFile, path, fileResult); }
  bool openInTextEditor(const std::string& path) override {
    return record(Action::OpenInTextEditor, path, textEditorResult);
  }

  bool urlResult = true;
  bool fileResult = true;
  bool textEditorResult = true;
  std::vector<Call> calls;

 private:
  bool record(Action action, const std::string& target, bool result) {
    calls.push_back({action, target});
    return result;
  }
};

}  // namespace vxe::test
