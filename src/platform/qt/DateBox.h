#pragma once
// A date box: the date as text in the program's short date form, with a
// button that drops a calendar down. The user types over the text freely
// (selecting it all and typing "01/01/2023" gives that whole date, not the
// old month with the new day); the text counts when Enter is pressed or the
// box loses the focus. Up and Down step a day.
//
// The box only reports what the user did; bindControl(DatePicker&,
// DateBox*) takes it to the form's control, which decides whether the text
// is a date, and shows the control's date again.

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace vxe {

class DateBox : public QWidget {
  Q_OBJECT

 public:
  explicit DateBox(QWidget* parent = nullptr);

  QLineEdit* lineEdit() const { return edit_; }
  QToolButton* dropButton() const { return drop_; }
  // The date shown, as text; the calendar opens on `date`.
  void showDate(const QString& text, QDate date);
  void setDateRange(QDate first, QDate last);

 signals:
  // The user's text, when Enter was pressed or the box left with an edit.
  void textTyped(const QString& text);
  // Up (+1) or Down (-1).
  void stepped(int days);
  // A day picked on the calendar.
  void datePicked(QDate date);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void commit();
  void dropCalendar();

  QLineEdit* edit_;
  QToolButton* drop_;
  QDate date_;
  QDate first_;
  QDate last_;
  QString shown_;
};

}  // namespace vxe
