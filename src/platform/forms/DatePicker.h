#pragma once
// A date picker (dtpFrom, dtpTo): its value is a calendar date without a
// time of day. A new date, picked or typed by the user or set by code, runs
// the change handler at once; setting the date it already has runs nothing.
//
// The user may type over the box. The typed text stands in the box, and
// stands for the date once it is committed: Enter commits it, and so does
// leaving the box or any action that reads the date (the action commits
// first), so the date used is always the one the box shows. A text that is
// no date is never replaced: it stays in the box, marked, and the refused
// handler is told, until the user corrects it, gives it up with Esc, or a
// date is picked or set. The mark stays while the user types on and the
// text is still no date. An action that reads the date stops while it is
// there.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/forms/Control.h"

namespace vxe {

struct Locale;

class DatePicker : public Control {
 public:
  // The dates a picker accepts.
  static constexpr Date MinDate{1601, 1, 1};
  static constexpr Date MaxDate{9999, 12, 31};

  DatePicker() = default;
  explicit DatePicker(Date value);

  Date value() const { return value_; }
  // A date that does not exist (30 February) or lies outside MinDate to
  // MaxDate raises error 380 (invalid property value) and changes nothing.
  // A new value ends the user's typing: the box shows the date.
  void setValue(Date value);

  // The date as the box shows it: the locale's short date ("1/5/2023").
  std::string text(const Locale& locale) const;
  // A text that reads as a calendar day in the locale ("01/01/2023",
  // "1/1/23", "Jan 1, 2023") becomes the whole new date, as setValue; any
  // other text, or a day outside MinDate to MaxDate, changes nothing and
  // gives false.
  bool setText(std::string_view typed, const Locale& locale);

  // ---- what the user types over the box ----------------------------------
  // The box's text as the user types it; the value stays as it was. A
  // marked text keeps its mark until the text reads as a date: a half-typed
  // date is not marked, but one found wrong is not forgiven by a keystroke.
  void type(std::string text, const Locale& locale);
  // The typed text not yet committed, if any.
  const std::optional<std::string>& typed() const { return typed_; }
  // What the box shows: the typed text, else the date.
  std::string shownText(const Locale& locale) const;
  // Commits the typed text without a word: a text that is a date becomes
  // the value (as setText) and the box shows it in the short date form; one
  // that is no date stays in the box, marked, and false is returned.
  // Nothing typed: true.
  bool commitTyped(const Locale& locale);
  // Enter, and the user leaving the box: as commitTyped, and a text that is
  // no date in an enabled box is reported to the refused handler, with how
  // the user met it.
  enum class Refusal { Enter, Leave };
  bool enter(const Locale& locale) { return commitOrReport(locale, Refusal::Enter); }
  bool leave(const Locale& locale) { return commitOrReport(locale, Refusal::Leave); }
  // Esc: the typed text is given up without a word.
  void cancelTyped();
  // The box holds a typed text found to be no date. A disabled box shows no
  // mark: the user cannot correct it there, and no action reads it; enabled
  // again while the text is still there, the box is marked again.
  bool marked() const { return marked_ && enabled(); }

  void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
  using RefusedHandler = std::function<void(const std::string& typed, Refusal how)>;
  void setRefusedHandler(RefusedHandler handler) { onRefused_ = std::move(handler); }

 protected:
  void enabledChanged() override;

 private:
  bool commitOrReport(const Locale& locale, Refusal how);
  void endTyping();
  void setMarked(bool marked);

  Date value_{};
  std::optional<std::string> typed_;
  bool marked_ = false;  // the text was found to be no date; shown only while enabled
  std::function<void()> onChange_;
  RefusedHandler onRefused_;
};

}  // namespace vxe
