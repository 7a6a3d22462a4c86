/*
 * Builds the plain column list by running the shared engine into a ListSink, a vector-backed sink
 * that starts with one empty column as a cleared grid does. columnsFor lays out the type's table
 * when the text names one, appends the "User Defined" columns, then numbers repeated ids so each
 * id occurs once. ColumnList then answers lookups by id and the caption list over the result.
 */
#include "layout/ColumnLayout.h"

#include <map>

#include "layout/ColumnEngine.h"

namespace vxe {

namespace {

// Receives the columns into a list that starts as the cleared grid does:
// one column without a caption.
class ListSink : public column_engine::ColumnSink {
 public:
  // Suppressed mode is given as suppress value 1, and every other mode as 0.
  explicit ListSink(LayoutMode mode) : suppressValue_(mode == LayoutMode::Suppressed ? 1 : 0) {}

  int suppressValue() override { return suppressValue_; }
  int cols() override { return static_cast<int>(columns.size()); }
  // resize keeps the existing columns and fills new slots with default columns until they are
  // written.
  void setCols(int count) override { columns.resize(static_cast<std::size_t>(count)); }
  // at checks the index, so a write past the current count throws instead of growing the list.
  void write(int col, const LayoutColumn& column) override { columns.at(static_cast<std::size_t>(col)) = column; }

  std::vector<LayoutColumn> columns{LayoutColumn{}};

 private:
  int suppressValue_;
};

}  // namespace

// For example, owner "Customer" and name "Color" give "Customer.Color".
std::string customFieldColumnId(const std::string& owner, const std::string& name) { return owner + "." + name; }

int ColumnList::indexOf(std::string_view id) const {
  // The first column with a matching id wins.
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].id == id) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> ColumnList::captions() const {
  std::vector<std::string> all;
  all.reserve(columns.size());
  for (const auto& c : columns) all.push_back(c.caption);
  return all;
}

ColumnList columnsFor(std::string_view exportType, LayoutMode mode, const LayoutContext& context) {
  ListSink sink(mode);
  // An unknown text skips the table and leaves the one empty column, and the user-defined columns
  // are still appended after it.
  if (const LayoutTable* table = findLayoutTable(exportType)) column_engine::layOutColumns(*table, context, sink);
  column_engine::appendUserDefinedColumns(context, sink);

  ColumnList list{std::move(sink.columns)};
  std::map<std::string, int> seen;
  for (auto& column : list.columns) {
    // The first occurrence keeps its id, the second gets "#2", the third "#3"; ids "Class",
    // "Class" become "Class" and "Class#2".
    const int n = ++seen[column.id];
    if (n > 1) column.id.append(1, '#').append(std::to_string(n));
  }
  return list;
}

}  // namespace vxe
