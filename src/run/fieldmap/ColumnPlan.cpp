#include "run/fieldmap/ColumnPlan.h"

#include <algorithm>

#include "platform/grid/Grid.h"

namespace vxe {

namespace {

constexpr std::string_view kStaticMark = "~Static:";

}  // namespace

std::vector<PlannedColumn> planColumns(std::vector<MappedRow> rows, int columnCount) {
  std::stable_sort(rows.begin(), rows.end(), [](const MappedRow& a, const MappedRow& b) { return a.order < b.order; });

  std::vector<PlannedColumn> columns(static_cast<std::size_t>(columnCount));
  for (int c = 0; c < columnCount; ++c) columns[static_cast<std::size_t>(c)].source = c;

  bool staticSeen = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const MappedRow& row = rows[i];
    const auto at = std::find_if(columns.begin(), columns.end(),
                                 [&](const PlannedColumn& c) { return c.source == row.sourceColumn; });
    if (at == columns.end()) continue;
    PlannedColumn column = std::move(*at);
    columns.erase(at);
    if (!row.include) continue;

    // The caption carries the static text behind a mark until every row has
    // been placed; the mark is what the fill below looks for.
    const bool hasStatic = row.staticValue.find_first_not_of(' ') != std::string::npos;
    column.caption = hasStatic ? row.label + std::string(kStaticMark) + row.staticValue : row.label;
    staticSeen = staticSeen || hasStatic;
    column.key = row.label + std::to_string(i + 1);

    const auto remaining = static_cast<int>(columns.size()) + 1;
    const int position = row.order > remaining ? remaining - 1 : row.order - 1;
    columns.insert(columns.begin() + position, std::move(column));
  }

  // Every caption holding the mark gives the text after it to its cells; a
  // label that itself holds the mark is split the same way.
  if (staticSeen) {
    for (PlannedColumn& column : columns) {
      const auto mark = column.caption.find(kStaticMark);
      if (mark == std::string::npos) continue;
      column.fill = column.caption.substr(mark + kStaticMark.size());
      column.caption.erase(mark);
    }
  }
  return columns;
}

void applyColumnPlan(Grid& grid, const std::vector<PlannedColumn>& plan) {
  std::vector<int> from;
  std::vector<std::optional<std::string>> fill;
  for (const PlannedColumn& column : plan) {
    from.push_back(column.source);
    fill.push_back(column.fill);
  }
  // Drawing stays off while the rows are rebuilt: a view painting half-way
  // would show rows of the old and the new shape side by side.
  struct RedrawOff {
    Grid& grid;
    bool was;
    ~RedrawOff() { grid.setRedraw(was); }
  } redrawOff{grid, grid.Redraw()};
  grid.setRedraw(false);
  grid.arrangeColumns(from, fill);
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const int col = static_cast<int>(i);
    grid.setTextMatrix(0, col, plan[i].caption);
    grid.setColKey(col, plan[i].key);
  }
}

}  // namespace vxe
