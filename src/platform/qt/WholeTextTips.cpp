/*
 * Gives item views a delegate whose tool tip shows a cell's whole display text only when the cell
 * cuts it off. textCutOff measures the styled text against the style's text rectangle less its
 * margins. helpEvent asks it on each tool-tip request and hides the tip for text that fits.
 * Otherwise it shows the text, shortened and escaped, as rich text.
 */
#include "platform/qt/WholeTextTips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace vxe {

bool WholeTextTips::textCutOff(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QString& text = item.text;
  if (text.isEmpty()) return false;
  // Any line break counts as cut off, because the row shows one line.
  if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) return true;
  const QWidget* widget = item.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
  // The style keeps a margin on either side of the text within that room.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  return item.fontMetrics.horizontalAdvance(text) > room.width() - 2 * margin;
}

bool WholeTextTips::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                              const QModelIndex& index) {
  if (!event || !view || event->type() != QEvent::ToolTip || !index.isValid())
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  // Returning true keeps the base delegate from showing its own tip for text that fits.
  if (!textCutOff(option, index)) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  QString text = index.data(Qt::DisplayRole).toString();
  // Long text is cut to kMaxTipChars characters and ends in an ellipsis.
  if (text.size() > kMaxTipChars) text = text.left(kMaxTipChars) + QChar(0x2026);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // As rich text a tip wraps its long lines; pre-wrap keeps the text's own.
  const QString tip =
      QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
  QToolTip::showText(event->globalPos(), tip, view->viewport(), view->visualRect(index));
  return true;
}

}  // namespace vxe
