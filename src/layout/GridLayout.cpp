/*
 * Lays out the main window's grid and search panel when an export type is chosen, and reports a
 * failure in an error box with the statement number last reached. lstTxn_Click resets the frame,
 * then runs the type's table block through a GridSink that writes captions into the grid and moves
 * the statement number on. It finishes with the tail: user-defined columns, the last-export date,
 * column keys, data types from the field-type rows and the final refresh. One Procedure carries
 * the current statement number through all of these, so each proc.at must come before the
 * statement it labels.
 */
#include "layout/GridLayout.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "layout/ColumnEngine.h"
#include "layout/ExportTypes.h"
#include "layout/LayoutTable.h"
#include "platform/ErrorBox.h"
#include "platform/values/TextCase.h"

namespace vxe {

namespace {

using Ctl = LayoutTarget::Ctl;

// An error with this number ends the handler without any box being shown.
constexpr int kOutOfStackSpace = 28;

// Statement numbers of lstTxn_Click that the error box reports. The blocks
// carry their own (see the layout tables).
namespace line {
constexpr int Clear = 801;
constexpr int PanelGroup = 802;
constexpr int IncludeAcctNo = 803;
constexpr int CustAcctNoNote = 804;
constexpr int FilterCaption = 805;
constexpr int RangeLabels = 806;
constexpr int FilterTab = 808;
constexpr int Repaint = 809;
constexpr int Dispatch = 810;
constexpr int TooLarge = 836;
constexpr int UserDefinedFirst = 2172;
constexpr int UserDefinedLast = 2174;
constexpr int LastExport = 2175;
constexpr int LastExportShown = 2176;
constexpr int LastExportNone = 2179;
constexpr int Keys = 2182;
constexpr int DataTypes = 2185;
constexpr int AutoSize = 2190;
constexpr int Redraw = 2191;
constexpr int Refresh = 2192;
constexpr int Idle = 2193;
}  // namespace line

// The grid as the engine sees it; each statement of a block moves the
// reported statement number on, within the block's numbers.
class GridSink : public column_engine::ColumnSink {
 public:
  // proc may be null, in which case steps report no number.
  GridSink(LayoutTarget& target, Procedure* proc, int firstLine, int lastLine)
      : target_(target), proc_(proc), line_(firstLine), last_(lastLine) {}

  int suppressValue() override { return target_.suppressValue(); }
  int cols() override { return target_.cols(); }
  void setCols(int count) override { target_.setCols(count); }
  // Only the caption reaches the grid; the id, source and owner are dropped.
  void write(int col, const LayoutColumn& column) override { target_.setColumnCaption(col, column.caption); }
  void step() override {
    if (proc_ == nullptr) return;
    proc_->at(line_);
    // The number stops at the block's last number, so further steps repeat it: with 2172 to 2174,
    // four steps report 2172, 2173, 2174, 2174.
    if (line_ < last_) ++line_;
  }

 private:
  LayoutTarget& target_;
  Procedure* proc_;
  int line_;
  int last_;
};

// Each panel step takes one statement number from the same sink as the columns.
void applyPanel(const std::vector<PanelStep>& panel, LayoutTarget& target, GridSink& sink) {
  for (const auto& s : panel) {
    sink.step();
    switch (s.kind) {
      case PanelStep::Kind::Enable: target.setEnabled(s.control, true); break;
      case PanelStep::Kind::Disable: target.setEnabled(s.control, false); break;
      case PanelStep::Kind::SelectDate: target.selectDateOption(); break;
      case PanelStep::Kind::DateUnlessSinceLastExport:
        // A selected option 2 is left alone; any other selection moves to the date option.
        if (target.selectedSearchOption() != 2) target.selectDateOption();
        break;
      case PanelStep::Kind::TickSuppress: target.tickSuppress(); break;
    }
  }
}

void runBlock(const LayoutTable& table, LayoutTarget& target, const LayoutContext& context, Procedure* proc) {
  GridSink sink(target, proc, table.firstLine, table.lastLine);
  // Putting the panel before or after the columns decides which statement numbers the panel steps
  // report, since both draw from one sink.
  if (table.panelBeforeColumns) applyPanel(table.panel, target, sink);
  column_engine::layOutColumns(table, context, sink);
  if (!table.panelBeforeColumns) applyPanel(table.panel, target, sink);
}

void layOutFrame(LayoutTarget& target, Procedure& proc) {
  // Each statement gets its number first, so a failure reports the step that threw.
  proc.at(line::Clear);
  target.clearGrid();
  proc.at(line::PanelGroup);
  const PanelGroup group = panelGroupOf(target.selectedExportType());
  const bool accountNumbers = group == PanelGroup::AccountNumber;
  proc.at(line::IncludeAcctNo);
  target.setVisible(Ctl::chkIncludeAcctNo, accountNumbers);
  proc.at(line::CustAcctNoNote);
  target.setVisible(Ctl::lblCustAcctNo, accountNumbers);
  proc.at(line::FilterCaption);
  const bool byName = group == PanelGroup::Report || group == PanelGroup::NameRange;
  target.setCaption(Ctl::optFilter0, byName ? "Name" : "Ref No");
  proc.at(line::RangeLabels);
  target.setCaption(Ctl::lblRefNoFrom, "From");
  // The "To" label takes the number after the "From" label.
  proc.at(line::RangeLabels + 1);
  target.setCaption(Ctl::lblRefNoTo, "To");
  proc.at(line::FilterTab);
  target.showFirstFilterTab();
  proc.at(line::Repaint);
  target.repaintForm();
}

// A data-type code as the grid takes it: a number rounded to a whole 16-bit
// value (halves to even); anything else is the type-mismatch error, a value
// outside the range the overflow error.
int dataTypeCode(const std::string& code) {
  // Blanks are trimmed and one leading '+' is skipped, because from_chars takes only '-'. " +2.5 "
  // reads 2.5 and rounds to 2, "3.5" rounds to 4, and "2abc" is a type mismatch.
  const std::string_view text = trimBlanks(code);
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  double value = 0;
  const auto [stop, ec] = std::from_chars(begin, end, value);
  if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(value)) raise(err::TypeMismatch);
  const double whole = std::nearbyint(value);
  // The range is checked on the rounded value, so 32767.4 passes as 32767 while 32767.6 overflows.
  if (whole < -32768.0 || whole > 32767.0) raise(err::Overflow);
  return static_cast<int>(whole);
}

void layOutTail(LayoutTarget& target, const LayoutContext& context, Procedure& proc) {
  GridSink userDefined(target, &proc, line::UserDefinedFirst, line::UserDefinedLast);
  // One step is taken before the columns, whether or not any are added.
  userDefined.step();
  column_engine::appendUserDefinedColumns(context, userDefined);

  proc.at(line::LastExport);
  // Without settings the last export counts as absent.
  const std::string lastExport =
      context.settings ? context.settings->get("FilterLastDate", target.selectedExportType()) : std::string();
  const bool offered = offersSinceLastExport(target.selectedExportType());
  if (!lastExport.empty()) {
    proc.at(line::LastExportShown);
    target.setCaption(Ctl::lblLastDate, lastExport);
    proc.at(line::LastExportShown + 1);
    target.setEnabled(Ctl::optFilter2, offered);
  } else {
    proc.at(line::LastExportNone);
    target.setCaption(Ctl::lblLastDate, "");
    proc.at(line::LastExportNone + 1);
    target.setEnabled(Ctl::optFilter2, false);
  }
  // When the type does not offer this option but option 2 is selected, the selection moves to the
  // date option.
  if (!offered && target.selectedSearchOption() == 2) target.selectDateOption();

  proc.at(line::Keys);
  const int cols = target.cols();
  std::vector<std::string> keys;
  keys.reserve(static_cast<std::size_t>(cols));
  for (int c = 0; c < cols; ++c) {
    // Keys are the trimmed captions; the data-type match below compares them upper-cased.
    keys.emplace_back(trimBlanks(target.columnCaption(c)));
    target.setColKey(c, keys.back());
  }

  // Rows of the selected type, in file order up to the first row without a
  // type; for every column each matching row sets the type, so the last wins.
  proc.at(line::DataTypes);
  if (!context.fieldTypes) raise(err::SubscriptOutOfRange);  // the field-type file was never read
  const std::string exportType = target.selectedExportType();
  std::vector<std::pair<std::string, const FieldTypeRow*>> rows;
  for (const auto& row : *context.fieldTypes) {
    if (row.exportType.empty()) break;
    // Captions are upper-cased once here, so the match ignores case on both sides.
    if (row.exportType == exportType) rows.emplace_back(upperCase(row.caption), &row);
  }
  for (int c = 0; c < cols; ++c) {
    const std::string key = upperCase(keys[static_cast<std::size_t>(c)]);
    for (const auto& [caption, row] : rows)
      if (caption == key) target.setColDataType(c, dataTypeCode(row->code));
  }

  proc.at(line::AutoSize);
  target.autoSize();
  proc.at(line::Redraw);
  target.redrawOn();
  proc.at(line::Refresh);
  target.refreshGrid();
  proc.at(line::Idle);
  target.setStatus("Idle");
}

}  // namespace

void lstTxnTooLarge(LayoutTarget& target, const LayoutContext& context, const std::string& exportType) {
  const LayoutTable* table = findLayoutTable(exportType);
  // Does nothing for an unknown type or a table not marked inTooLarge.
  if (table == nullptr || !table->inTooLarge) return;
  // With no Procedure the block's steps report nothing, and a failure keeps the number set before
  // the call.
  runBlock(*table, target, context, nullptr);
}

void lstTxn_Click(LayoutTarget& target, const LayoutContext& context) {
  Procedure proc("Error in frmMain: Sub lstTxn_Click");
  try {
    layOutFrame(target, proc);
    proc.at(line::Dispatch);
    const std::string exportType = target.selectedExportType();
    // With no table for the type the grid keeps what clearing left, and the tail still runs.
    if (const LayoutTable* table = findLayoutTable(exportType)) {
      if (table->inTooLarge) {
        proc.at(line::TooLarge);
        lstTxnTooLarge(target, context, exportType);
      } else {
        runBlock(*table, target, context, &proc);
      }
    }
    layOutTail(target, context, proc);
  } catch (...) {
    // Every exception, of any kind, is converted; without dialogs the error is dropped.
    const RuntimeError error = asRuntimeError(std::current_exception());
    if (error.number() == kOutOfStackSpace) return;
    if (context.dialogs) proc.report(*context.dialogs, error);
  }
}

void chkSuppress_Click(LayoutTarget& target, const LayoutContext& context) {
  Procedure proc("Error in frmMain: Sub chkSuppress_Click");
  try {
    // lstTxn_Click reports its own errors, so this handler sees only what escapes that one.
    lstTxn_Click(target, context);
  } catch (...) {
    const RuntimeError error = asRuntimeError(std::current_exception());
    if (error.number() == kOutOfStackSpace) return;
    if (context.dialogs) proc.report(*context.dialogs, error);
  }
}

}  // namespace vxe
