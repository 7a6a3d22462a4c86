#pragma once
// Table rows one line of text high, as the original's grids drew them: the
// style's default row is nearly twice that and shows half as many rows.

class QTableView;

namespace vxe {

void setTextHighRows(QTableView& view);

}  // namespace vxe
