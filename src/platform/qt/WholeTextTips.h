#pragma once
// Item views whose columns are narrower than some of their texts: a cell that
// shows only part of its text (cut off at the column's edge, or a second
// line below the row's one line) shows the whole text as its tool tip.

#include <QStyledItemDelegate>

namespace vxe {

class WholeTextTips : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // No more of a text than this many characters goes into a tip: a memo of
  // megabytes would make a window larger than any screen.
  static constexpr int kMaxTipChars = 4000;

  using QStyledItemDelegate::QStyledItemDelegate;

  // Whether the cell's text is wider or taller than the room it has.
  bool textCutOff(const QStyleOptionViewItem& option, const QModelIndex& index) const;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;
};

}  // namespace vxe
