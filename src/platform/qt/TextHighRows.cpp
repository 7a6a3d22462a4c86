/*
 * Makes a table's rows its font's line height plus 4 pixels, as minimum and default.
 */
#include "platform/qt/TextHighRows.h"

#include <QHeaderView>
#include <QTableView>

namespace vxe {

void setTextHighRows(QTableView& view) {
  const int height = view.fontMetrics().height() + 4;
  QHeaderView* rows = view.verticalHeader();
  rows->setMinimumSectionSize(height);
  rows->setDefaultSectionSize(height);
}

}  // namespace vxe
