// The fakes stand in for the platform in every other test; these pin down
// the behaviour those tests rely on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/RuntimeError.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeSettingsStore.h"

namespace vxe::test {
namespace {

// Section and key match without regard to case, while values keep their own case. The lower-case
// set replaces the existing entry, so two entries remain, yet writes logs all three calls. An
// empty key throws RuntimeError.
TEST(FakeSettingsStore, NamesCompareWithoutCaseAndValuesKeepTheirs) {
  FakeSettingsStore store;
  store.set("Settings", "Dateto", "1/31/2024");
  store.set("Settings", "PaidStatus", "Paid");
  EXPECT_EQ(store.get("SETTINGS", "DateTo"), "1/31/2024");
  store.set("settings", "paidstatus", "unpaid");
  EXPECT_EQ(store.get("Settings", "PaidStatus"), "unpaid");
  EXPECT_EQ(store.get("Settings", "RefFrom"), "");
  EXPECT_EQ(store.get("Skin", "Dateto"), "");
  EXPECT_EQ(store.entries().size(), 2u);
  ASSERT_EQ(store.writes().size(), 3u);
  EXPECT_EQ(store.writes()[0], (FakeSettingsStore::Write{"Settings", "Dateto", "1/31/2024"}));
  EXPECT_THROW(store.set("Settings", "", "x"), RuntimeError);
}

// The one scripted answer goes to the first box. The second box falls back to its default button
// 2, No, and the third falls back to OK. File dialogs give the scripted path, then an empty one.
TEST(FakeDialogs, ScriptedAnswersFirstThenDefaults) {
  FakeDialogs dialogs;
  dialogs.answerNext(MsgAnswer::No);
  dialogs.chooseFileNext("/tmp/a.csv");
  EXPECT_EQ(dialogs.message("Save?", MsgButtons::YesNo, MsgIcon::Question, "T"), MsgAnswer::No);
  EXPECT_EQ(dialogs.message("Again?", MsgButtons::YesNo, MsgIcon::Question, "T", 2), MsgAnswer::No);
  EXPECT_EQ(dialogs.message("Sure?", MsgButtons::OKCancel, MsgIcon::Question, "T"), MsgAnswer::OK);
  EXPECT_EQ(dialogs.fileDialog({}), "/tmp/a.csv");
  EXPECT_EQ(dialogs.fileDialog({}), "");
  EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Save?", "Again?", "Sure?"}));
  EXPECT_EQ(dialogs.fileRequests().size(), 2u);
  EXPECT_EQ(dialogs.unusedAnswers(), 0u);
}

// A scripted answer that the box has no button for throws, yet the box is still recorded.
TEST(FakeDialogs, AnAnswerTheBoxCannotGiveFailsLoudly) {
  FakeDialogs dialogs;
  dialogs.answerNext(MsgAnswer::Yes);
  EXPECT_THROW(dialogs.message("No data to export!", MsgButtons::OK, MsgIcon::Critical, "T"), std::logic_error);
  EXPECT_EQ(dialogs.lastBox().text, "No data to export!");
  EXPECT_THROW(FakeDialogs().lastBox(), std::logic_error);
}

// Sleeps carry leftover milliseconds: 23:59:59 plus 1500 ms reaches midnight with 500 left, and
// 600 more makes 1100, one more second. Every pause is logged as given, even a negative one.
TEST(FakeClock, PausesMoveTheClockAndAreRecorded) {
  FakeClock clock(DateTime{Date{2024, 12, 31}, 23, 59, 59});
  clock.sleep(1500);
  EXPECT_EQ(clock.now(), (DateTime{Date{2025, 1, 1}, 0, 0, 0}));
  clock.sleep(600);  // parts of a second add up
  EXPECT_EQ(clock.now(), (DateTime{Date{2025, 1, 1}, 0, 0, 1}));
  clock.sleep(-5);
  EXPECT_EQ(clock.pauses(), (std::vector<int>{1500, 600, -5}));
  EXPECT_EQ(clock.today(), (Date{2025, 1, 1}));
}

}  // namespace
}  // namespace vxe::test
