#pragma once
// The column layout of every export type, written down as data.
//
// One `LayoutTable` per export type says everything its layout does: the base
// captions of each mode (and, for checks, bills and credit cards, of each
// edition), the optional columns in the order they are appended with the
// tests that gate them, the custom-field owners per mode, and the search-panel
// steps in order. One engine (ColumnLayout.h, GridLayout.h) runs any table, so
// the grid a layout builds and the column list a retrieval asks for come from
// the same lines.

#include <string>
#include <string_view>
#include <vector>

#include "layout/LayoutContext.h"
#include "layout/LayoutTarget.h"

namespace vxe {

// Transaction types with line columns have two layouts: the value 1 of
// "Suppress Transaction Lines" gives one row per transaction, any other
// value one row per transaction line.
enum class LayoutMode { Line, Suppressed };
LayoutMode layoutModeOf(int suppressValue);

// A test an optional column must pass. All tests of a column are evaluated,
// in order (each may ask the connection), and must all hold.
struct Condition {
  enum class Kind {
    LineMode,                 // "Suppress Transaction Lines" is not 1, read again
    Flag,                     // a flag of the context is True
    InterfaceVersionAtLeast,  // the connection's interface version, inclusive
    CountryNotUS,             // the country rule yields anything but "US"
    WithoutTaxCodes,          // the base captions chosen were those without sales-tax codes
  };
  Kind kind;
  bool LayoutContext::*flag = nullptr;
  float version = 0.0f;
};

inline Condition lineOnly() { return {Condition::Kind::LineMode}; }
inline Condition flag(bool LayoutContext::*f) { return {Condition::Kind::Flag, f}; }
inline Condition versionAtLeast(float v) { return {Condition::Kind::InterfaceVersionAtLeast, nullptr, v}; }
inline Condition countryNotUS() { return {Condition::Kind::CountryNotUS}; }
inline Condition withoutTaxCodes() { return {Condition::Kind::WithoutTaxCodes}; }

// The base captions of one mode. Checks, bills and credit cards have two
// line layouts, told apart by `isTaxCodeEdition`.
struct BaseColumns {
  enum class Applies { Always, Line, Suppressed };
  enum class Edition { Any, TaxCode, NotTaxCode };
  Applies applies = Applies::Always;
  Edition edition = Edition::Any;
  std::vector<std::string> captions;
};

// One optional column, a pair appended together, or the custom-field walk.
struct OptionalColumns {
  std::vector<std::string> captions;  // one or two; empty for the custom-field walk
  std::vector<Condition> when;
  bool customFields = false;
  std::vector<std::string> ownersSuppressed;  // custom-field owners per mode;
  std::vector<std::string> ownersLine;        // single-mode types use ownersLine
};

inline OptionalColumns column(std::string caption, std::vector<Condition> when) {
  OptionalColumns c;
  c.captions = {std::move(caption)};
  c.when = std::move(when);
  return c;
}
inline OptionalColumns pair(std::string first, std::string second, std::vector<Condition> when) {
  OptionalColumns c;
  c.captions = {std::move(first), std::move(second)};
  c.when = std::move(when);
  return c;
}
// One column per custom-field definition whose owner word is named for the
// current mode, captioned with the field's name as stored, in table order.
inline OptionalColumns customFieldColumns(std::vector<std::string> ownersSuppressed,
                                          std::vector<std::string> ownersLine) {
  OptionalColumns c;
  c.when = {flag(&LayoutContext::customFieldsLoaded)};
  c.customFields = true;
  c.ownersSuppressed = std::move(ownersSuppressed);
  c.ownersLine = std::move(ownersLine);
  return c;
}

// One step of the search panel that a layout sets after (or, for the reports
// that tick "Suppress Transaction Lines", before) its columns.
struct PanelStep {
  // DateUnlessSinceLastExport selects "Date" unless "Since Last Export" is
  // the option selected, which then stays.
  enum class Kind { Enable, Disable, SelectDate, DateUnlessSinceLastExport, TickSuppress };
  Kind kind;
  LayoutTarget::Ctl control = LayoutTarget::Ctl::optFilter1;
};

inline PanelStep enable(LayoutTarget::Ctl c) { return {PanelStep::Kind::Enable, c}; }
inline PanelStep disable(LayoutTarget::Ctl c) { return {PanelStep::Kind::Disable, c}; }
inline PanelStep selectDate() { return {PanelStep::Kind::SelectDate}; }
inline PanelStep selectDateUnlessSinceLastExport() { return {PanelStep::Kind::DateUnlessSinceLastExport}; }
inline PanelStep tickSuppress() { return {PanelStep::Kind::TickSuppress}; }

struct LayoutTable {
  std::string exportType;
  bool twoModes = false;
  std::vector<BaseColumns> base;
  std::vector<OptionalColumns> optional;
  std::vector<PanelStep> panel;
  // The reports that tick "Suppress Transaction Lines" do so before their
  // columns: the nested layout it raises then leaves nothing the outer one
  // has to undo, and the "User Defined" columns stand once.
  bool panelBeforeColumns = false;
  // Laid out by `lstTxnTooLarge`, which has no statement numbers of its own:
  // an error inside it is reported at the number of the statement calling it.
  bool inTooLarge = false;
  // The type's retrieval searches from the stored last-export time. One
  // that reads no such time keeps "Since Last Export" disabled whatever is
  // stored, and a selection of it is put on "Date", so the window never
  // shows an option the export does not follow.
  bool offersSinceLastExport = true;
  // The statement numbers of the block, reported by the error box.
  int firstLine = 0;
  int lastLine = 0;
};

// The table of an export type, or nullptr when no layout has that exact text.
const LayoutTable* findLayoutTable(std::string_view exportType);

// Whether "Since Last Export" is offered for the type: true for a text
// without a layout, which keeps the option as the tail leaves it.
bool offersSinceLastExport(std::string_view exportType);

// Whether the type's layout ticks "Suppress Transaction Lines" (the journal
// and transaction detail reports): false for a text without a layout.
bool layoutTicksSuppress(std::string_view exportType);

// Every table, in catalogue order.
const std::vector<LayoutTable>& layoutTables();

}  // namespace vxe
