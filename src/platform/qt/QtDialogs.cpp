/*
 * Dialog calls are carried out with Qt windows. A message request becomes a plain-text QMessageBox
 * with LF line breaks and one or two buttons, whose click is mapped back to an answer. A file
 * request becomes a QFileDialog whose name filters are parsed from the '|'-separated filter
 * string. When saving, its default suffix follows the selected filter. The folder of the chosen
 * file is kept in lastFolder_ for the next dialog that names no folder.
 */
#include "platform/qt/QtDialogs.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace vxe {
namespace {

// Message texts separate lines by CR, CR LF or LF; Qt wants LF.
QString displayText(const std::string& text) {
  QString s = QString::fromStdString(text);
  // CR LF is replaced first so that it becomes one LF, not two.
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QMessageBox::Icon qtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
  }
  // This is reached only for a value outside the enumeration.
  return QMessageBox::NoIcon;
}

QString patternsOf(const QString& pattern) {
  QStringList patterns;
  for (const QString& p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = p.trimmed();
    // Blank pieces of a ';' list are dropped, so "*.a; ;*.b" gives "*.a *.b". A pattern with no
    // pieces lists everything as "*".
    if (!trimmed.isEmpty()) patterns << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
  }
  return patterns.isEmpty() ? QStringLiteral("*") : patterns.join(QLatin1Char(' '));
}

// A box with a short text would be narrower than its title, which the window
// manager then cuts ("Varni… r 7.0"): the box is made wide enough for the
// title in a bold face and the title bar's buttons beside it.
void keepTitleWhole(QMessageBox& box) {
  constexpr int kTitleBarButtons = 140;
  QFont title = box.font();
  title.setBold(true);
  const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  // The spacer spans every column in a new last row, so the layout cannot be narrower than that
  // width.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

QStringList QtDialogs::nameFilters(const std::string& filter) {
  QStringList out;
  if (filter.empty()) return out;
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  // The parts alternate name and pattern. A trailing name without a pattern still yields a filter.
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString name = parts[i].trimmed();
    QString pattern = i + 1 < parts.size() ? parts[i + 1] : QString();
    // The parenthesised patterns in the name are only for show; the pattern
    // part decides. Without a pattern part they are all there is.
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    if (name.endsWith(QLatin1Char(')')) && open >= 0) {
      // For "Text (*.txt)" with an empty pattern, open is 5 and the text inside the parentheses,
      // "*.txt", becomes the pattern. The name becomes "Text", giving "Text (*.txt)".
      if (pattern.trimmed().isEmpty()) pattern = name.mid(open + 1, name.size() - open - 2);
      name = name.left(open).trimmed();
    }
    const QString patterns = patternsOf(pattern);
    // A blank name shows the patterns themselves in its place.
    out << (name.isEmpty() ? patterns : name) + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return out;
}

MsgAnswer QtDialogs::message(const MessageBoxRequest& request) {
  QMessageBox box(parent_);
  box.setWindowTitle(QString::fromStdString(request.title));
  box.setTextFormat(Qt::PlainText);
  box.setText(displayText(request.text));
  box.setIcon(qtIcon(request.icon));

  QPushButton* first = nullptr;
  QPushButton* second = nullptr;
  switch (request.buttons) {
    case MsgButtons::OK: first = box.addButton(QMessageBox::Ok); break;
    case MsgButtons::OKCancel:
      first = box.addButton(QMessageBox::Ok);
      second = box.addButton(QMessageBox::Cancel);
      break;
    case MsgButtons::YesNo:
      first = box.addButton(QMessageBox::Yes);
      second = box.addButton(QMessageBox::No);
      break;
  }
  // A default of 2 picks the second button only when there is one; any other value picks the
  // first.
  box.setDefaultButton(request.defaultButton == 2 && second ? second : first);
  // Escape maps to Cancel or No, or to the only button of an OK box.
  box.setEscapeButton(second ? second : first);
  keepTitleWhole(box);
  box.exec();

  const bool yesNo = request.buttons == MsgButtons::YesNo;
  // With only an OK button, closing the box (no clicked button) also counts as OK.
  if (box.clickedButton() == first || (!second && box.clickedButton() == nullptr))
    return yesNo ? MsgAnswer::Yes : MsgAnswer::OK;
  return yesNo ? MsgAnswer::No : MsgAnswer::Cancel;  // the second button, or the box was closed
}

void QtDialogs::beep() { QApplication::beep(); }

QString QtDialogs::defaultSuffix(const QString& nameFilter) {
  const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
  const qsizetype close = nameFilter.lastIndexOf(QLatin1Char(')'));
  // Without a parenthesised list, or with the last ')' before the last '(', there is no suffix.
  if (open < 0 || close < open) return {};
  const QString first =
      nameFilter.mid(open + 1, close - open - 1).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
  if (!first.startsWith(QLatin1String("*."))) return {};
  const QString extension = first.mid(2);
  // "*.xls*" gives "xls*", which holds a wildcard and so yields no suffix.
  const bool plain = !extension.isEmpty() && !extension.contains(QLatin1Char('*')) &&
                     !extension.contains(QLatin1Char('?')) && !extension.contains(QLatin1Char('['));
  return plain ? extension : QString();
}

std::string QtDialogs::fileDialog(const FileDialogRequest& request) {
  const bool save = request.kind == FileDialogKind::Save;
  QString folder = QString::fromStdString(request.initialDir);
  if (folder.isEmpty()) folder = lastFolder_.isEmpty() ? startFolder_ : lastFolder_;
  QFileDialog dialog(parent_, QString::fromStdString(request.title), folder);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);

  const QStringList filters = nameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // filterIndex counts from 1. Clamping makes 0 select the first filter and a value past the end
    // select the last.
    const qsizetype index = std::clamp<qsizetype>(request.filterIndex - 1, 0, filters.size() - 1);
    dialog.selectNameFilter(filters[index]);
  }
  if (save) {
    // "inv" under "Comma Delimited Text" is inv.csv, as users expect.
    dialog.setDefaultSuffix(defaultSuffix(dialog.selectedNameFilter()));
    // The suffix is redone whenever the user picks another filter. The dialog is the connection's
    // context, so the lambda's reference never outlives it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(defaultSuffix(filter)); });
  }
  if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));

  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return {};
  // Only the folder of the first chosen file is kept for the next dialog.
  lastFolder_ = QFileInfo(chosen.first()).absolutePath();
  return QDir::toNativeSeparators(chosen.first()).toStdString();
}

}  // namespace vxe
