// Handlers run at once, nested inside the code that set the value, and to
// their end before that code goes on. The logs below record the order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DatePicker.h"
#include "platform/forms/HandlerCall.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionGroup.h"
#include "platform/forms/TextBox.h"

namespace vxe {
namespace {

using Log = std::vector<std::string>;

TEST(HandlerReentry, NestedHandlerRunsToItsEndBeforeTheCallerGoesOn) {
  CheckBox a, b;
  TextBox c;
  Log log;
  a.setClickHandler([&] {
    log.push_back("A begins");
    b.setValue(CheckBox::Checked);
    log.push_back("A sees C = " + c.text());
    log.push_back("A ends");
  });
  b.setClickHandler([&] {
    log.push_back("B begins");
    c.setText("set by B");
    log.push_back("B ends");
  });
  c.setChangeHandler([&] { log.push_back("C runs"); });

  a.setValue(CheckBox::Checked);
  log.push_back("caller goes on");

  EXPECT_EQ(log, (Log{"A begins", "B begins", "C runs", "B ends", "A sees C = set by B", "A ends", "caller goes on"}));
  EXPECT_EQ(nestedHandlerDepth(), 0);
}

TEST(HandlerReentry, OnlyAChangedValueRunsTheHandler) {
  CheckBox check;
  OptionGroup options({"Ref No", "Date", "Since Last Export"}, 0);
  ListBox list;
  ComboBox combo;
  TextBox text;
  DatePicker date(Date{2024, 3, 1});
  for (const char* entry : {"All", "Paid", "Unpaid"}) {
    list.addItem(entry);
    combo.addItem(entry);
  }
  struct Case {
    const char* control;
    std::function<void()> setNew;
    std::function<void()> setSame;
  };
  Log log;
  check.setClickHandler([&] { log.push_back("check"); });
  options.setClickHandler([&](int i) { log.push_back("option " + std::to_string(i)); });
  list.setClickHandler([&] { log.push_back("list"); });
  combo.setClickHandler([&] { log.push_back("combo"); });
  text.setChangeHandler([&] { log.push_back("text"); });
  date.setChangeHandler([&] { log.push_back("date"); });

  const Case cases[] = {
      {"check", [&] { check.setValue(CheckBox::Grayed); }, [&] { check.setValue(CheckBox::Grayed); }},
      {"option 2", [&] { options.select(2); }, [&] { options.select(2); }},
      {"list", [&] { list.setListIndex(1); }, [&] { list.setListIndex(1); }},
      {"combo", [&] { combo.setListIndex(0); }, [&] { combo.setListIndex(0); }},
      {"text", [&] { text.setText("1001"); }, [&] { text.setText("1001"); }},
      {"date",
       [&] {
         date.setValue({2024, 3, 2});
       },
       [&] {
         date.setValue({2024, 3, 2});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    log.clear();
    c.setNew();
    EXPECT_EQ(log, Log{c.control});
    log.clear();
    c.setSame();
    EXPECT_TRUE(log.empty());
  }
}

TEST(HandlerReentry, HandlerThatResetsItsOwnControlReentersOnce) {
  // The "Include Customer Acct No" pattern: the handler unticks its own box
  // when the user declines, which runs the handler once more; that run finds
  // the box clear and stops.
  CheckBox box;
  Log log;
  box.setClickHandler([&] {
    log.push_back("begin, value " + std::to_string(box.value()));
    if (box.value() == CheckBox::Checked) box.setValue(CheckBox::Unchecked);
    log.push_back("end, value " + std::to_string(box.value()));
  });

  box.setValue(CheckBox::Checked);

  EXPECT_EQ(log, (Log{"begin, value 1", "begin, value 0", "end, value 0", "end, value 0"}));
  EXPECT_EQ(box.value(), CheckBox::Unchecked);
}

TEST(HandlerReentry, HandlerReentersItselfThroughAnotherControl) {
  // The nested layout: the layout of a report ticks "Suppress Transaction
  // Lines", whose handler runs the whole layout again before the outer one
  // goes on; the inner run finds the box ticked and nests no further.
  ListBox types;
  types.addItem("Invoice");
  types.addItem("Journal Report");
  CheckBox suppress;
  Log log;
  int runs = 0;
  std::function<void()> layout = [&] {
    const std::string run = "layout " + std::to_string(++runs);
    log.push_back(run + " begins, suppress " + std::to_string(suppress.value()));
    if (types.text() == "Journal Report") suppress.setValue(CheckBox::Checked);
    log.push_back(run + " ends");
  };
  types.setClickHandler(layout);
  suppress.setClickHandler([&] {
    log.push_back("suppress begins");
    layout();
    log.push_back("suppress ends");
  });

  types.setListIndex(1);
  types.setListIndex(0);
  types.setListIndex(1);  // ticked already: one layout only

  EXPECT_EQ(log, (Log{
                     "layout 1 begins, suppress 0",
                     "suppress begins",
                     "layout 2 begins, suppress 1",
                     "layout 2 ends",
                     "suppress ends",
                     "layout 1 ends",
                     "layout 3 begins, suppress 1",
                     "layout 3 ends",
                     "layout 4 begins, suppress 1",
                     "layout 4 ends",
                 }));
}

TEST(HandlerReentry, OptionSelectionSwitchesAndFiresWithTheNewIndex) {
  OptionGroup filter({"Ref No", "Date", "Since Last Export"}, 0);
  Log log;
  filter.setClickHandler([&](int index) {
    std::string state;
    for (int i = 0; i < filter.count(); ++i) state += filter.value(i) ? "1" : "0";
    log.push_back("clicked " + std::to_string(index) + " state " + state);
  });

  filter.select(1);
  filter.select(1);
  filter.select(2);
  filter.select(0);

  EXPECT_EQ(log, (Log{"clicked 1 state 010", "clicked 2 state 001", "clicked 0 state 100"}));
  EXPECT_EQ(filter.selected(), 0);
}

TEST(HandlerReentry, OptionHandlerSelectingAnotherOptionNests) {
  OptionGroup format({"CSV", "Tab", "Excel", "Pipe"}, 1);
  Log log;
  format.setClickHandler([&](int index) {
    log.push_back("begin " + std::to_string(index));
    if (index == 3) format.select(1);
    log.push_back("end " + std::to_string(index) + ", selected " + std::to_string(format.selected()));
  });

  format.select(3);

  EXPECT_EQ(log, (Log{"begin 3", "begin 1", "end 1, selected 1", "end 3, selected 1"}));
}

TEST(HandlerReentry, CodeSetsValuesOfDisabledAndHiddenControlsAndHandlersRun) {
  // The window's code relies on this: "Since Last Export" is selected by a
  // switch while disabled, "Date" by a report layout while disabled, and
  // "Suppress Transaction Lines" is ticked and only then disabled.
  OptionGroup filter({"Ref No", "Date", "Since Last Export"}, 0);
  filter.setEnabled(2, false);
  filter.setEnabled(1, false);
  filter.setVisible(1, false);
  CheckBox check;
  check.setEnabled(false);
  check.setVisible(false);
  ListBox list;
  list.addItem("Invoice");
  list.setEnabled(false);
  TextBox text;
  text.setEnabled(false);
  DatePicker date(Date{2024, 1, 1});
  date.setEnabled(false);
  Button button("E&xit");
  button.setEnabled(false);

  Log log;
  filter.setClickHandler([&](int i) { log.push_back("option " + std::to_string(i)); });
  check.setClickHandler([&] { log.push_back("check"); });
  list.setClickHandler([&] { log.push_back("list"); });
  text.setChangeHandler([&] { log.push_back("text"); });
  date.setChangeHandler([&] { log.push_back("date"); });
  button.setClickHandler([&] { log.push_back("button"); });

  filter.select(2);
  filter.select(1);
  check.setValue(CheckBox::Checked);
  list.setListIndex(0);
  text.setText("ZZZZ");
  date.setValue({2024, 1, 2});
  button.click();

  EXPECT_EQ(log, (Log{"option 2", "option 1", "check", "list", "text", "date", "button"}));
  EXPECT_EQ(filter.selected(), 1);
  EXPECT_EQ(check.value(), CheckBox::Checked);
  EXPECT_EQ(text.text(), "ZZZZ");
}

TEST(HandlerReentry, ErrorInAHandlerReachesTheCodeThatSetTheValue) {
  // A handler without an error report of its own lets the error travel: the
  // value is already set, the nested handlers up the chain end there.
  CheckBox outer;
  TextBox inner;
  Log log;
  outer.setClickHandler([&] {
    log.push_back("outer begins");
    inner.setText("x");
    log.push_back("outer not reached");
  });
  inner.setChangeHandler([&] { raise(err::TypeMismatch); });

  try {
    outer.setValue(CheckBox::Checked);
    ADD_FAILURE() << "error swallowed";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::TypeMismatch);
  }

  EXPECT_EQ(log, Log{"outer begins"});
  EXPECT_EQ(outer.value(), CheckBox::Checked);
  EXPECT_EQ(inner.text(), "x");
  EXPECT_EQ(nestedHandlerDepth(), 0);
}

TEST(HandlerReentry, RunawayChainRaisesOutOfStackSpaceInsteadOfCrashing) {
  // Two boxes that keep flipping each other would never end. The chain is cut
  // with error 28; a handler that traps it ends quietly, and everything
  // afterwards works at full depth again.
  CheckBox ping, pong;
  int runs = 0;
  int trapped = 0;
  ping.setClickHandler([&] {
    ++runs;
    try {
      pong.setValue(1 - pong.value());
    } catch (const RuntimeError& e) {
      if (e.number() != kOutOfStackSpace) throw;
      ++trapped;
    }
  });
  pong.setClickHandler([&] { ping.setValue(1 - ping.value()); });

  ping.setValue(CheckBox::Checked);

  EXPECT_EQ(trapped, 1);
  EXPECT_EQ(runs, kMaxNestedHandlers / 2);
  EXPECT_EQ(nestedHandlerDepth(), 0);

  // Unlimited sequential runs are no chain.
  CheckBox plain;
  int plainRuns = 0;
  plain.setClickHandler([&] { ++plainRuns; });
  for (int i = 0; i < 3 * kMaxNestedHandlers; ++i) plain.setValue(i % 2);
  EXPECT_EQ(plainRuns, 3 * kMaxNestedHandlers - 1);
}

TEST(HandlerReentry, ObserversSeeTheNewValueBeforeTheHandlerRuns) {
  // A view mirrors the new value first; a handler that sets the control again
  // tells the observers once more, nested in the same order.
  CheckBox box;
  Log log;
  Subscription sub = box.observe([&](const ControlChange& c) {
    if (c.aspect == Aspect::Value) log.push_back("view shows " + std::to_string(box.value()));
  });
  box.setClickHandler([&] {
    log.push_back("handler sees " + std::to_string(box.value()));
    if (box.value() == CheckBox::Checked) box.setValue(CheckBox::Unchecked);
  });

  box.setValue(CheckBox::Checked);

  EXPECT_EQ(log, (Log{"view shows 1", "handler sees 1", "view shows 0", "handler sees 0"}));
}

TEST(HandlerReentry, HandlerMayReplaceItsOwnHandlerWhileRunning) {
  Button button;
  Log log;
  button.setClickHandler([&] {
    button.setClickHandler([&] { log.push_back("second"); });
    log.push_back("first still running");
  });
  button.click();
  button.click();
  EXPECT_EQ(log, (Log{"first still running", "second"}));
}

}  // namespace
}  // namespace vxe
