#pragma once
// A date picker (dtpFrom, dtpTo): its value is a calendar date without a
// time of day. A new date, picked or typed by the user or set by code, runs
// the change handler at once; setting the date it already has runs nothing.

#include <functional>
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
  void setValue(Date value);

  // The date as the box shows it: the locale's short date ("1/5/2023").
  std::string text(const Locale& locale) const;
  // What the user typed over the box: a text that reads as a calendar day in
  // the locale ("01/01/2023", "1/1/23", "Jan 1, 2023") becomes the whole new
  // date, as setValue; any other text, or a day outside MinDate to MaxDate,
  // changes nothing and gives false.
  bool setText(std::string_view typed, const Locale& locale);

  void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

 private:
  Date value_{};
  std::function<void()> onChange_;
};

}  // namespace vxe
