/*
 * Exercises form controls set from code: the values each control refuses and the error number each
 * refusal raises, dates typed as text and read through a Locale, the mark a DatePicker keeps on a
 * text that is no date, and the notices observers receive. Refused values must leave the control
 * and its handlers untouched, and accepted values must run the change handler once. In the first
 * test all rows share one set of controls, so the one accepted row changes the date for every row
 * after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/DatePicker.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionGroup.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/values/Locale.h"

namespace vxe {
namespace {

// Returns the number of the RuntimeError that act raises, or 0 when act returns normally; any
// other exception passes through to the test.
int errorNumberOf(const std::function<void()>& act) {
  try {
    act();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(ControlValues, RejectedValuesRaiseTheirErrorAndLeaveTheControlAsItWas) {
  CheckBox check("Suppress Transaction Lines", CheckBox::Checked);
  DatePicker date(Date{2024, 2, 29});
  // Index 1 ("Tab") starts selected; of two options, 2 is one past the last, so select(2) is
  // refused.
  OptionGroup options({"CSV", "Tab"}, 1);
  // A single panel, so panel 2 is out of range and panel 0 is refused as well.
  StatusBar sta(1);
  // One counter serves all three controls' handlers, so only the single accepted row, the zero
  // date, may raise it to 1.
  int handlerRuns = 0;
  check.setClickHandler([&] { ++handlerRuns; });
  date.setChangeHandler([&] { ++handlerRuns; });
  options.setClickHandler([&](int) { ++handlerRuns; });

  struct Case {
    const char* what;
    std::function<void()> act;
    int error;
  };
  const Case cases[] = {
      {"check value 3", [&] { check.setValue(3); }, err::InvalidPropertyValue},
      {"check value -1", [&] { check.setValue(-1); }, err::InvalidPropertyValue},
      {"29 Feb of a common year",
       [&] {
         date.setValue({2023, 2, 29});
       },
       err::InvalidPropertyValue},
      {"29 Feb 1900 (no leap year)",
       [&] {
         date.setValue({1900, 2, 29});
       },
       err::InvalidPropertyValue},
      {"31 April",
       [&] {
         date.setValue({2024, 4, 31});
       },
       err::InvalidPropertyValue},
      {"month 13",
       [&] {
         date.setValue({2024, 13, 1});
       },
       err::InvalidPropertyValue},
      {"day 0",
       [&] {
         date.setValue({2024, 1, 0});
       },
       err::InvalidPropertyValue},
      {"before the first date",
       [&] {
         date.setValue({1600, 12, 31});
       },
       err::InvalidPropertyValue},
      {"after the last date",
       [&] {
         date.setValue({10000, 1, 1});
       },
       err::InvalidPropertyValue},
      {"the zero date is an ordinary date", [&] { date.setValue(Date{}); }, 0},
      {"option 2 of 2", [&] { options.select(2); }, 340},
      {"option -1", [&] { options.select(-1); }, 340},
      {"caption of option 5", [&] { options.setCaption(5, "x"); }, 340},
      {"panel 0", [&] { sta.setPanelText(0, "x"); }, 35600},
      {"panel 2 of 1", [&] { (void)sta.panelText(2); }, 35600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // before is read per row, so once the zero-date row has run, later refused rows are compared
    // against the zero date.
    const Date before = date.value();
    EXPECT_EQ(errorNumberOf(c.act), c.error);
    // Only the date is compared per row; check and options are checked after the loop, which holds
    // because every row that touches them is refused.
    if (c.error != 0) {
      EXPECT_EQ(date.value(), before);
    }
  }
  EXPECT_EQ(check.value(), CheckBox::Checked);
  EXPECT_EQ(options.selected(), 1);
  EXPECT_EQ(handlerRuns, 1) << "only the zero date was accepted";
  // The constructors check their starting value as well: a CheckBox value of 5, and index 1 of a
  // one-entry OptionGroup, raise the same errors as the setters.
  EXPECT_EQ(errorNumberOf([] { CheckBox bad("x", 5); }), err::InvalidPropertyValue);
  EXPECT_EQ(errorNumberOf([] { OptionGroup bad({"a"}, 1); }), 340);
}

TEST(ControlValues, DatePickerAcceptsLeapDaysAndTheWholeRange) {
  DatePicker date;
  // 1601-01-01 and 9999-12-31 are the bounds that the refused 1600-12-31 and 10000-01-01 fall just
  // outside; 2000 is a leap year although it is divisible by 100, unlike 1900 above.
  for (Date d : {Date{2000, 2, 29}, Date{2024, 2, 29}, Date{1601, 1, 1}, Date{9999, 12, 31}, Date{1899, 12, 30}}) {
    EXPECT_NO_THROW(date.setValue(d));
    EXPECT_EQ(date.value(), d);
  }
}

TEST(ControlValues, ATypedDateReplacesTheWholeDateOrNothing) {
  const Locale& us = Locale::enUS();
  // gb reads short dates day first, so the same digits mean something else: "05/01/2023" is 5
  // January, and "12/31/2024" is refused because 31 is no month.
  const Locale gb = Locale::fromRegionalSettings("dd/MM/yyyy", "HH:mm:ss", '.', ',', "am", "pm", "£");
  struct Case {
    const char* typed;
    const Locale& locale;
    std::optional<Date> becomes;  // nullopt: refused, the date stays
  };
  const Case cases[] = {
      {"01/01/2023", us, Date{2023, 1, 1}},
      {"1/1/2023", us, Date{2023, 1, 1}},
      {" 2/29/2024 ", us, Date{2024, 2, 29}},
      {"1/5/23", us, Date{2023, 1, 5}},
      {"Jan 5, 2018", us, Date{2018, 1, 5}},
      {"12/14/2026 3:00 PM", us, Date{2026, 12, 14}},
      {"05/01/2023", gb, Date{2023, 1, 5}},
      {"31/12/2024", gb, Date{2024, 12, 31}},
      {"12/31/2024", gb, std::nullopt},
      {"2/29/2023", us, std::nullopt},
      {"13/1/2023", us, std::nullopt},
      {"1/1", us, std::nullopt},
      {"", us, std::nullopt},
      {"3:00 PM", us, std::nullopt},
      {"12/31/1600", us, std::nullopt},
      {"tomorrow", us, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each row starts from 14 Dec 2026. "12/14/2026 3:00 PM" is accepted, but its time is dropped
    // and it yields that same date, so setText returns true while the change handler does not run.
    DatePicker date(Date{2026, 12, 14});
    int runs = 0;
    date.setChangeHandler([&runs] { ++runs; });
    // setText returns whether the text was accepted, not whether the date changed; the change is
    // derived separately below from the resulting date.
    EXPECT_EQ(date.setText(c.typed, c.locale), c.becomes.has_value());
    const Date expected = c.becomes.value_or(Date{2026, 12, 14});
    EXPECT_EQ(date.value(), expected);
    const bool changed = expected != Date{2026, 12, 14};
    EXPECT_EQ(runs, changed ? 1 : 0);
  }
  // The US pattern drops leading zeros and gives "1/5/2023"; the dd/MM/yyyy pattern keeps them and
  // gives "05/01/2023".
  EXPECT_EQ(DatePicker(Date{2023, 1, 5}).text(us), "1/5/2023");
  EXPECT_EQ(DatePicker(Date{2023, 1, 5}).text(gb), "05/01/2023");
}

TEST(ControlValues, ATypedTextIsTheDateOnceCommittedAndIsNeverSilentlyReplaced) {
  const Locale& us = Locale::enUS();
  const Date before{2026, 12, 14};
  // The four ways a typed text ends: committed by Enter or by leaving the box, given up with Esc,
  // or overridden when code sets the value.
  enum class Then { Enter, Leave, Escape, SetByCode };
  struct Case {
    const char* typed;
    Then then;
    Date value;
    // stillTyped is the text still pending after the step, nullopt once it is committed or
    // dropped; refused holds the notes the refused handler received.
    std::optional<std::string> stillTyped;
    bool marked;
    std::vector<std::string> refused;
  };
  // A refusal is noted as how the user met it and the text: "Enter abc".
  const Case cases[] = {
      {"11/20/2023", Then::Enter, {2023, 11, 20}, std::nullopt, false, {}},
      {"11/20/2023", Then::Leave, {2023, 11, 20}, std::nullopt, false, {}},
      {"12/14/2026", Then::Enter, before, std::nullopt, false, {}},
      {"13/45/2023", Then::Enter, before, "13/45/2023", true, {"Enter 13/45/2023"}},
      {"2/30/2023", Then::Enter, before, "2/30/2023", true, {"Enter 2/30/2023"}},
      {"abc", Then::Leave, before, "abc", true, {"Leave abc"}},
      {"", Then::Leave, before, "", true, {"Leave "}},
      {"abc", Then::Escape, before, std::nullopt, false, {}},
      {"abc", Then::SetByCode, {2020, 2, 2}, std::nullopt, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each row gets a fresh box, so no pending text, mark or refusal carries over from the row
    // before.
    DatePicker date(before);
    int changes = 0;
    std::vector<std::string> refused;
    date.setChangeHandler([&changes] { ++changes; });
    date.setRefusedHandler([&refused](const std::string& typed, DatePicker::Refusal how) {
      refused.push_back((how == DatePicker::Refusal::Enter ? "Enter " : "Leave ") + typed);
    });

    // type only holds the text as pending; the value stays put until enter or leave commits it.
    date.type(c.typed, us);
    // Typing is not yet the date.
    EXPECT_EQ(date.value(), before);
    EXPECT_EQ(date.shownText(us), c.typed);
    EXPECT_EQ(changes, 0);
    switch (c.then) {
      case Then::Enter: date.enter(us); break;
      case Then::Leave: date.leave(us); break;
      case Then::Escape: date.cancelTyped(); break;
      case Then::SetByCode: date.setValue({2020, 2, 2}); break;
    }

    EXPECT_EQ(date.value(), c.value);
    // Rows that commit "12/14/2026", or whose text is refused, keep before and count no change;
    // the SetByCode row moves to 2 Feb 2020 and counts one.
    EXPECT_EQ(changes, c.value == before ? 0 : 1);
    EXPECT_EQ(date.typed(), c.stillTyped);
    // While a text is pending the box shows it; otherwise it shows the value formatted by
    // text(us).
    EXPECT_EQ(date.shownText(us), c.stillTyped.value_or(date.text(us)));
    EXPECT_EQ(date.marked(), c.marked);
    EXPECT_EQ(refused, c.refused);
  }

  // Committing a marked text again marks it again without a word to the
  // handler; Esc gives it up.
  DatePicker date(before);
  int refusals = 0;
  date.setRefusedHandler([&refusals](const std::string&, DatePicker::Refusal) { ++refusals; });
  // Leaving refuses the text and tells the handler once; commitTyped on the same marked text
  // returns false again but does not call the handler again, so refusals stays 1.
  date.type("13/45/2023", us);
  EXPECT_FALSE(date.leave(us));
  EXPECT_FALSE(date.commitTyped(us));
  EXPECT_TRUE(date.marked());
  EXPECT_EQ(refusals, 1);
  // cancelTyped drops the pending text and the mark together, and the value stays what it was
  // before typing.
  date.cancelTyped();
  EXPECT_EQ(date.typed(), std::nullopt);
  EXPECT_FALSE(date.marked());
  EXPECT_EQ(date.value(), before);
}

// The mark says the box holds a text found to be no date: typing on keeps it
// until the text reads as a date, and a disabled box shows none. A view
// hears of every change of the mark (BackColor), so it never shows a stale
// one.
TEST(ControlValues, TheMarkStaysWhileTheTextIsNoDateAndOnlyOnAnEnabledBox) {
  const Locale& us = Locale::enUS();
  enum class Op { Type, Enter, Leave, Escape, Disable, Enable, SetByCode };
  struct Step {
    Op op;
    // text defaults to empty, so steps other than Type need only an op.
    const char* text = "";  // for Type
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    // One character per step, so its length must equal the number of steps.
    const char* marks;  // after each step: '+' marked, '-' not
    int refusals;
  };
  const Case cases[] = {
      {"a half-typed date is no mistake yet",
       {{Op::Type, "2/3"}, {Op::Type, "2/30"}, {Op::Type, "2/30/2023"}},
       "---",
       0},
      {"typing on and back over a wrong text keeps the mark",
       {{Op::Type, "2/30/2023"}, {Op::Enter}, {Op::Type, "2/30/2023X"}, {Op::Type, "2/30/2023"}, {Op::Type, ""}},
       "-++++",
       1},
      {"a text that reads as a date takes it away, before it is committed",
       {{Op::Type, "abc"}, {Op::Leave}, {Op::Type, "2/3/2023"}, {Op::Type, "2/3/2023X"}},
       "-+--",
       1},
      {"typing the box's own date takes it away",
       {{Op::Type, "2/30/2023"}, {Op::Enter}, {Op::Type, "12/14/2026"}},
       "-+-",
       1},
      {"Esc and a date set by code take it away",
       {{Op::Type, "abc"}, {Op::Enter}, {Op::Escape}, {Op::Type, "abc"}, {Op::Leave}, {Op::SetByCode}},
       "-+--+-",
       2},
      {"disabled, the box shows none; enabled again, the same text shows it again",
       {{Op::Type, "abc"}, {Op::Leave}, {Op::Disable}, {Op::Enable}},
       "-+-+",
       1},
      {"a wrong text replaced by code while disabled is no mistake when enabled",
       {{Op::Type, "abc"}, {Op::Leave}, {Op::Disable}, {Op::SetByCode}, {Op::Enable}},
       "-+---",
       1},
      // The focus leaves a box as it is disabled: nobody is told to correct
      // what cannot be corrected there.
      {"leaving a disabled box says nothing", {{Op::Type, "abc"}, {Op::Disable}, {Op::Leave}, {Op::Enable}}, "---+", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DatePicker date(Date{2026, 12, 14});
    int refusals = 0;
    date.setRefusedHandler([&refusals](const std::string&, DatePicker::Refusal) { ++refusals; });
    bool shown = false;  // the mark as a view mirroring BackColor shows it
    // shown is refreshed only on BackColor notices, so any change of the mark without such a
    // notice would leave it stale and fail the check after that step.
    const Subscription view = date.observe([&](const ControlChange& change) {
      if (change.aspect == Aspect::BackColor) shown = date.marked();
    });
    std::string marks;
    for (const Step& step : c.steps) {
      switch (step.op) {
        case Op::Type: date.type(step.text, us); break;
        case Op::Enter: date.enter(us); break;
        case Op::Leave: date.leave(us); break;
        case Op::Escape: date.cancelTyped(); break;
        // Disabling hides the mark but keeps the pending text. In the last row, a Leave while
        // disabled calls no refused handler, yet the text shows as marked once the box is enabled
        // again.
        case Op::Disable: date.setEnabled(false); break;
        case Op::Enable: date.setEnabled(true); break;
        case Op::SetByCode: date.setValue({2020, 2, 2}); break;
      }
      // For "abc", Leave, "2/3/2023", "2/3/2023X" the marks read "-+--". The mark appears on a
      // refused commit and goes as soon as the typed text reads as a date, and a new wrong text
      // does not bring it back before a commit.
      marks += date.marked() ? '+' : '-';
      EXPECT_EQ(shown, date.marked()) << "after step " << marks.size();
    }
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(refusals, c.refusals);
  }
}

TEST(ControlProperties, EachPropertyIsToldOnceWhenItChangesAndNeverWhenItDoesNot) {
  TextBox text;
  Button button("Retrieve &Data");
  Label label;
  StatusBar sta(2);
  OptionGroup format({"CSV", "Tab", "Excel", "Pipe"}, 1);
  Form form("Varnley Exporter 7.0");
  std::vector<std::string> told;
  // Each notice is logged as the control name, the Aspect as an integer and the change's index, so
  // one string fixes control, property and item; whole-control properties carry index -1.
  auto recorder = [&told](const char* who) {
    return [&told, who](const ControlChange& c) {
      told.push_back(std::string(who) + " " + std::to_string(static_cast<int>(c.aspect)) + " " +
                     std::to_string(c.index));
    };
  };
  std::vector<Subscription> subs;
  subs.push_back(text.observe(recorder("text")));
  subs.push_back(button.observe(recorder("button")));
  subs.push_back(label.observe(recorder("label")));
  subs.push_back(sta.observe(recorder("sta")));
  subs.push_back(format.observe(recorder("format")));
  subs.push_back(form.observe(recorder("form")));

  // Builds the Aspect text the same way the recorder writes it. Item indexes pass through as
  // given: status bar panels count from 1 (panel 0 is refused above), option items from 0.
  const auto n = [](Aspect a) { return std::to_string(static_cast<int>(a)); };
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"text " + n(Aspect::BackColor) + " -1", [&] { text.setBackColor(SystemColor::ButtonFace); }},
      {"text " + n(Aspect::Enabled) + " -1", [&] { text.setEnabled(false); }},
      {"button " + n(Aspect::Caption) + " -1", [&] { button.setCaption("Retrieve"); }},
      {"button " + n(Aspect::ToolTip) + " -1", [&] { button.setToolTipText("Retrieves the transactions"); }},
      {"label " + n(Aspect::Caption) + " -1", [&] { label.setCaption("1/2/2024 10:00:00 AM"); }},
      {"label " + n(Aspect::Visible) + " -1", [&] { label.setVisible(false); }},
      {"sta " + n(Aspect::Value) + " -1", [&] { sta.setSimpleText("Idle"); }},
      {"sta " + n(Aspect::PanelText) + " 2", [&] { sta.setPanelText(2, "AutoRun - Loading Data..."); }},
      {"format " + n(Aspect::Visible) + " 3", [&] { format.setVisible(3, false); }},
      {"format " + n(Aspect::Enabled) + " 0", [&] { format.setEnabled(0, false); }},
      {"format " + n(Aspect::Caption) + " 2", [&] { format.setCaption(2, "Excel 2007"); }},
      {"format " + n(Aspect::ToolTip) + " 1", [&] { format.setToolTipText(1, "Tab delimited"); }},
      {"form " + n(Aspect::MousePointer) + " -1", [&] { form.setMousePointer(MousePointer::Hourglass); }},
      {"form " + n(Aspect::Caption) + " -1", [&] { form.setCaption("Varnley Exporter 7.0 Server Edition"); }},
  };
  // Each setter runs twice: the first call must produce exactly its own notice, and the second,
  // which sets the same value again, must produce none.
  for (const auto& [expected, set] : cases) {
    SCOPED_TRACE(expected);
    told.clear();
    set();
    EXPECT_EQ(told, std::vector<std::string>{expected});
    told.clear();
    set();
    EXPECT_TRUE(told.empty());
  }
  told.clear();
  form.repaint();
  form.repaint();
  EXPECT_EQ(told.size(), 2u) << "every repaint request is passed on";

  EXPECT_EQ(text.backColor(), SystemColor::ButtonFace);
  EXPECT_FALSE(format.visible(3));
  EXPECT_FALSE(format.enabled(0));
  EXPECT_EQ(sta.panelText(2), "AutoRun - Loading Data...");
  // Panel 1 exists from construction with StatusBar(2) and reads as empty because it was never
  // set.
  EXPECT_EQ(sta.panelText(1), "");
  EXPECT_EQ(form.mousePointer(), MousePointer::Hourglass);
}

}  // namespace
}  // namespace vxe
