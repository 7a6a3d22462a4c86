/*
 * Checks ConsoleDialogs, which prints each message box as text to a given stream and answers with
 * its default button without reading input. The button line shows the default in brackets and ends
 * with the chosen answer. Carriage returns in the text become newlines. File dialogs print that
 * they were cancelled and return an empty path.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/ConsoleDialogs.h"

namespace vxe {
namespace {

TEST(ConsoleDialogs, PrintsTheBoxAndTakesItsDefaultButton) {
  struct Case {
    MsgButtons buttons;
    int defaultButton;
    MsgAnswer answer;
    const char* line;
  };
  // Default button numbers count from 1 in button order: OKCancel with 2 picks Cancel and prints
  // "OK [Cancel] -> Cancel".
  const Case cases[] = {
      {MsgButtons::OK, 1, MsgAnswer::OK, "[OK] -> OK"},
      {MsgButtons::OKCancel, 1, MsgAnswer::OK, "[OK] Cancel -> OK"},
      {MsgButtons::OKCancel, 2, MsgAnswer::Cancel, "OK [Cancel] -> Cancel"},
      {MsgButtons::YesNo, 1, MsgAnswer::Yes, "[Yes] No -> Yes"},
      {MsgButtons::YesNo, 2, MsgAnswer::No, "Yes [No] -> No"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    ConsoleDialogs dialogs(out);
    EXPECT_EQ(dialogs.message("Overwrite existing file?", c.buttons, MsgIcon::Question, "Varnley Exporter 7.0",
                              c.defaultButton),
              c.answer);
    EXPECT_NE(out.str().find("Varnley Exporter 7.0"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Overwrite existing file?"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(c.line), std::string::npos) << out.str();
  }
}

TEST(ConsoleDialogs, ErrorBoxLinesBecomeConsoleLines) {
  std::ostringstream out;
  ConsoleDialogs dialogs(out);
  // Each \r becomes a newline, so the pair here gives a blank line, and the text is followed by a
  // newline of its own.
  dialogs.message("Line: 12 File not found\r\r(Error #53)", MsgButtons::OK, MsgIcon::Critical,
                  "Error in frmMain: Sub X");
  EXPECT_NE(out.str().find("Line: 12 File not found\n\n(Error #53)\n"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find('\r'), std::string::npos);
}

TEST(ConsoleDialogs, FileDialogsAreCancelled) {
  std::ostringstream out;
  ConsoleDialogs dialogs(out);
  FileDialogRequest request;
  request.title = "Save As";
  request.fileName = "/tmp/out.csv";
  EXPECT_EQ(dialogs.fileDialog(request), "");
  EXPECT_NE(out.str().find("cancelled"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace vxe
