/*
 * Prints message boxes and file dialogs to a stream for a run without a display. Each box is
 * answered at once with its default button and each file dialog with an empty path. Titles and
 * texts pass through consoleLines first.
 */
#include "platform/ConsoleDialogs.h"

#include <iostream>

namespace vxe {
namespace {

// Message texts use CR, CR LF or LF between lines; the console gets LF.
std::string consoleLines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      // A CR LF pair gives one LF, not two: "a\r\nb" becomes "a\nb", and a lone CR becomes LF as
      // well.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

const char* answerName(MsgAnswer answer) {
  switch (answer) {
    case MsgAnswer::OK: return "OK";
    case MsgAnswer::Cancel: return "Cancel";
    case MsgAnswer::Yes: return "Yes";
    case MsgAnswer::No: return "No";
  }
  // Reached only for a value outside the four named answers.
  return "OK";
}

// "[OK]", "[OK] Cancel", "Yes [No]": the default button in brackets.
std::string buttonsLine(const MessageBoxRequest& box) {
  // Only defaultButton 2 brackets the second button; any other value brackets the first, so YesNo
  // with 2 prints "Yes [No]".
  const bool second = box.defaultButton == 2;
  auto mark = [](const char* name, bool isDefault) {
    return isDefault ? std::string("[") + name + "]" : std::string(name);
  };
  switch (box.buttons) {
    case MsgButtons::OK: return mark("OK", true);
    case MsgButtons::OKCancel: return mark("OK", !second) + " " + mark("Cancel", second);
    case MsgButtons::YesNo: return mark("Yes", !second) + " " + mark("No", second);
  }
  return mark("OK", true);
}

}  // namespace

ConsoleDialogs::ConsoleDialogs() : out_(std::cerr) {}
ConsoleDialogs::ConsoleDialogs(std::ostream& out) : out_(out) {}

MsgAnswer ConsoleDialogs::message(const MessageBoxRequest& box) {
  // The printed answer and the returned one both come from defaultAnswer, so the console shows
  // what the caller gets.
  const MsgAnswer answer = defaultAnswer(box);
  out_ << "--- " << consoleLines(box.title) << " ---\n"
       << consoleLines(box.text) << "\n"
       << buttonsLine(box) << " -> " << answerName(answer) << " (no display: default button)\n";
  out_.flush();
  return answer;
}

std::string ConsoleDialogs::fileDialog(const FileDialogRequest& request) {
  out_ << "--- " << consoleLines(request.title) << " ---\n"
       << (request.kind == FileDialogKind::Save ? "Save" : "Open") << " file dialog"
       << (request.fileName.empty() ? "" : " for \"" + request.fileName + "\"") << " -> cancelled (no display)\n";
  out_.flush();
  return "";
}

}  // namespace vxe
