/*
 * Drives two form handlers through FakeForm, which records message boxes, settings and a log of
 * control effects. chkIncludeAcctNo_Click asks a Yes/No question on a tick while the stored
 * WarnSaveIncludeAcctNo value is not exactly "True". Yes stores "True", No unticks the box, and
 * the confirmed flag follows the store. optFilter_Click enables the reference-number or date range
 * controls according to the chosen option index.
 */
#include <gtest/gtest.h>

#include "support/FakeForm.h"

namespace vxe {
namespace {

using test::FakeForm;
using Ctl = LayoutTarget::Ctl;
using Log = std::vector<std::string>;

const char* kQuestion =
    "Do you want to retrieve customer account numbers? If you have a lot of customers this may take a very long "
    "time!";

// The box is ticked before the handler runs, as a click leaves it. A default button of 2 makes No
// the default of the Yes/No pair.
TEST(IncludeAcctNo, AsksOnceWithNoAsTheDefaultAndRemembersYes) {
  FakeForm form;
  form.includeAcctNo = 1;
  form.dialogs.answerNext(MsgAnswer::Yes);
  chkIncludeAcctNo_Click(form, form.context, form.includeAcctNoConfirmed);

  ASSERT_EQ(form.dialogs.boxes().size(), 1u);
  const auto& box = form.dialogs.boxes()[0];
  EXPECT_EQ(box.text, kQuestion);
  EXPECT_EQ(box.buttons, MsgButtons::YesNo);
  EXPECT_EQ(box.icon, MsgIcon::Question);
  EXPECT_EQ(box.defaultButton, 2);
  EXPECT_EQ(box.title, "Varnley Exporter");
  EXPECT_EQ(form.settings.get("Settings", "WarnSaveIncludeAcctNo"), "True");
  EXPECT_TRUE(form.includeAcctNoConfirmed);
  EXPECT_EQ(form.includeAcctNo, 1);

  // A later ticking, in this run or another, asks nothing.
  FakeForm later;
  // The stored "True" alone, in a fresh form, skips the question and sets the confirmed flag.
  later.settings.set("Settings", "WarnSaveIncludeAcctNo", "True");
  later.includeAcctNo = 1;
  chkIncludeAcctNo_Click(later, later.context, later.includeAcctNoConfirmed);
  EXPECT_TRUE(later.dialogs.boxes().empty());
  EXPECT_TRUE(later.includeAcctNoConfirmed);
}

TEST(IncludeAcctNo, NoUnticksTheBoxStoresNothingAndAsksAgainNextTime) {
  FakeForm form;
  form.includeAcctNo = 1;
  form.dialogs.answerNext(MsgAnswer::No);
  chkIncludeAcctNo_Click(form, form.context, form.includeAcctNoConfirmed);
  EXPECT_EQ(form.includeAcctNo, 0);
  EXPECT_EQ(form.dialogs.boxes().size(), 1u);  // the handler raised by unticking asks nothing
  EXPECT_EQ(form.settings.get("Settings", "WarnSaveIncludeAcctNo"), "");
  EXPECT_FALSE(form.includeAcctNoConfirmed);

  // Ticking again asks again, because No stored nothing.
  form.includeAcctNo = 1;
  chkIncludeAcctNo_Click(form, form.context, form.includeAcctNoConfirmed);  // default answer: No
  EXPECT_EQ(form.dialogs.boxes().size(), 2u);
  EXPECT_EQ(form.includeAcctNo, 0);
}

// Only the exact text "True" counts: "true" and "False" still ask on a tick, and an untick (value
// 0) never asks. The confirmed flag ends equal to whether the store holds "True", even on an
// untick.
TEST(IncludeAcctNo, TheStoreDecidesOnEveryClickAndUntickingNeverAsks) {
  struct Case {
    const char* stored;
    int value;
    bool asks;
    bool confirmed;
  };
  const Case cases[] = {{"True", 1, false, true},
                        {"true", 1, true, false},
                        {"False", 1, true, false},
                        {"", 0, false, false},
                        {"True", 0, false, true}};
  for (const auto& c : cases) {
    FakeForm form;
    form.settings.set("Settings", "WarnSaveIncludeAcctNo", c.stored);
    form.includeAcctNoConfirmed = !c.confirmed;  // the flag is overwritten from the store
    form.includeAcctNo = c.value;
    form.dialogs.answerNext(MsgAnswer::No);
    chkIncludeAcctNo_Click(form, form.context, form.includeAcctNoConfirmed);
    EXPECT_EQ(form.dialogs.boxes().size(), c.asks ? 1u : 0u) << c.stored << " " << c.value;
    EXPECT_EQ(form.includeAcctNoConfirmed, c.confirmed) << c.stored << " " << c.value;
  }
}

// Index 0 enables the reference-number boxes with Window back colour and disables the date
// controls, and index 1 does the reverse with ButtonFace. Indexes 2 and 7 alike disable both
// groups. The log order is fixed: boxes, colours, then the date controls.
TEST(SearchOptions, EachOptionEnablesItsOwnRangeControls) {
  struct Case {
    int index;
    Log effects;
  };
  const Case cases[] = {
      {0,
       {"enable txtRefNoFrom", "enable txtRefNoTo", "backcolor txtRefNoFrom=Window", "backcolor txtRefNoTo=Window",
        "disable dtpFrom", "disable dtpTo", "disable chkUseDateModified"}},
      {1,
       {"disable txtRefNoFrom", "disable txtRefNoTo", "backcolor txtRefNoFrom=ButtonFace",
        "backcolor txtRefNoTo=ButtonFace", "enable dtpFrom", "enable dtpTo", "enable chkUseDateModified"}},
      {2,
       {"disable txtRefNoFrom", "disable txtRefNoTo", "backcolor txtRefNoFrom=ButtonFace",
        "backcolor txtRefNoTo=ButtonFace", "disable dtpFrom", "disable dtpTo", "disable chkUseDateModified"}},
      {7,
       {"disable txtRefNoFrom", "disable txtRefNoTo", "backcolor txtRefNoFrom=ButtonFace",
        "backcolor txtRefNoTo=ButtonFace", "disable dtpFrom", "disable dtpTo", "disable chkUseDateModified"}},
  };
  for (const auto& c : cases) {
    FakeForm form;
    optFilter_Click(form, form.context, c.index);
    EXPECT_EQ(form.log, c.effects) << c.index;
  }
}

}  // namespace
}  // namespace vxe
