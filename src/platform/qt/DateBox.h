#pragma once
// A date box: the date as text in the program's short date form, with a
// button that drops a calendar down. The user types over the text freely
// (selecting it all and typing "01/01/2023" gives that whole date, not the
// old month with the new day). Enter commits the text, and so does leaving
// the box for another control; a text that is no date stays, marked. Esc
// gives up what was typed. Up and Down step a day. The calendar starts its weeks
// on the first day of the user's locale.
//
// The box only reports what the user did; bindControl(DatePicker&,
// DateBox*) takes it to the form's control, which keeps the typed text,
// decides whether it is a date, and has the box show the result.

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
  // The text shown (a date, or what the user is typing), and the date the
  // calendar opens on. A text the box already shows is left alone, cursor
  // and selection included.
  void showDate(const QString& text, QDate date, bool typing);
  void setDateRange(QDate first, QDate last);
  // Marks a typed text that is no date.
  void setMarked(bool marked);
  bool marked() const { return marked_; }

 signals:
  // The text as the user changes it.
  void edited(const QString& text);
  // Enter was pressed.
  void committed();
  // The focus moved on to another control of the window.
  void left();
  // Esc while a typed text stands in the box.
  void escaped();
  // Up (+1) or Down (-1).
  void stepped(int days);
  // A day picked on the calendar.
  void datePicked(QDate date);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void dropCalendar();

  QLineEdit* edit_;
  QToolButton* drop_;
  QDate date_;
  QDate first_;
  QDate last_;
  bool typing_ = false;
  bool marked_ = false;
};

}  // namespace vxe
