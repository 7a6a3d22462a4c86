/*
 * Checks how errors turn into message boxes. A Procedure remembers the last statement number
 * passed to at(), and report() shows it in a critical box with the error text and number under the
 * procedure's title. Exceptions of other types are mapped onto runtime error numbers, and
 * defaultAnswer picks the answer of the default button.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ErrorBox.h"

namespace vxe {
namespace {

// Records each box and answers as its default button would; the using-declaration keeps the base
// class's other message overloads visible, which the override would otherwise hide.
struct RecordingDialogs : Dialogs {
  std::vector<MessageBoxRequest> boxes;
  MsgAnswer message(const MessageBoxRequest& box) override {
    boxes.push_back(box);
    return defaultAnswer(box);
  }
  std::string fileDialog(const FileDialogRequest&) override { return ""; }
  using Dialogs::message;
};

// Only the last at() before the throw is reported: 6257, not 6256.
TEST(ErrorBox, ReportsTheLastStatementPassedWithNumberAndTitle) {
  RecordingDialogs dialogs;
  Procedure proc("Error in frmMain: Sub cmdExportTxns_Click");
  try {
    proc.at(6256);
    proc.at(6257);
    raise(err::FileNotFound);
  } catch (...) {
    proc.report(dialogs);
  }
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "Line: 6257 File not found\r\r(Error #53)");
  EXPECT_EQ(dialogs.boxes[0].title, "Error in frmMain: Sub cmdExportTxns_Click");
  EXPECT_EQ(dialogs.boxes[0].icon, MsgIcon::Critical);
}

TEST(ErrorBox, ForeignExceptionsBecomeRuntimeErrors) {
  struct Case {
    std::exception_ptr error;
    int number;
  };
  const Case cases[] = {
      {std::make_exception_ptr(RuntimeError(3170, "Company file not open")), 3170},
      {std::make_exception_ptr(std::out_of_range("x")), err::SubscriptOutOfRange},
      {std::make_exception_ptr(std::bad_alloc()), err::OutOfMemory},
      {std::make_exception_ptr(std::logic_error("odd")), err::InvalidProcedureCall},
  };
  for (const auto& c : cases) EXPECT_EQ(asRuntimeError(c.error).number(), c.number);
  EXPECT_EQ(asRuntimeError(std::make_exception_ptr(RuntimeError(3170, "Company file not open"))).description(),
            "Company file not open");
}

// The default button is counted from 1, so 2 picks the second button: No for YesNo, Cancel for
// OKCancel.
TEST(Dialogs, DefaultAnswerFollowsTheDefaultButton) {
  EXPECT_EQ(defaultAnswer({"", MsgButtons::OK, MsgIcon::None, 1, ""}), MsgAnswer::OK);
  EXPECT_EQ(defaultAnswer({"", MsgButtons::YesNo, MsgIcon::None, 1, ""}), MsgAnswer::Yes);
  EXPECT_EQ(defaultAnswer({"", MsgButtons::YesNo, MsgIcon::None, 2, ""}), MsgAnswer::No);
  EXPECT_EQ(defaultAnswer({"", MsgButtons::OKCancel, MsgIcon::None, 2, ""}), MsgAnswer::Cancel);
}

}  // namespace
}  // namespace vxe
