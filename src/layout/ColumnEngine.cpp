/*
 * Lays out a layout table's columns through a ColumnSink, so the grid and the plain list receive
 * the same sequence of calls. layOutColumns first picks and writes the base columns for the sink's
 * mode and, where needed, the edition, which replaces whatever column count the sink had. It then
 * walks the optional entries in table order and appends each one whose conditions all hold. The
 * sink's cols() is the shared state: every append reads it, grows it with setCols and writes into
 * the new slots. step() is called once per statement, so a sink can move its reported statement
 * number on.
 */
#include "layout/ColumnEngine.h"

#include <algorithm>

namespace vxe::column_engine {

namespace {

// The mode comes from the sink's suppress value through layoutModeOf, and it is read anew on every
// call rather than kept.
bool isLineMode(ColumnSink& sink) { return layoutModeOf(sink.suppressValue()) == LayoutMode::Line; }

// Grows the sink by one and writes the new last index. For example, with 7 columns the count
// becomes 8 and index 7 is written.
void appendOne(ColumnSink& sink, LayoutColumn column) {
  const int n = sink.cols();
  sink.setCols(n + 1);
  sink.write(n, column);
}

// Room for both columns is made with one setCols before either is written: 7 columns become 9,
// then indices 7 and 8 are written.
void appendPair(ColumnSink& sink, LayoutColumn first, LayoutColumn second) {
  const int n = sink.cols();
  sink.setCols(n + 2);
  sink.write(n, first);
  sink.write(n + 1, second);
}

// chosen is the base entry layOutBase picked, or null when no base entry applied; in that case
// WithoutTaxCodes holds.
bool holds(const Condition& c, const BaseColumns* chosen, const LayoutContext& context, ColumnSink& sink) {
  switch (c.kind) {
    case Condition::Kind::LineMode: return isLineMode(sink);
    // A Flag condition names a bool member of the context through a member pointer.
    case Condition::Kind::Flag: return context.*c.flag;
    case Condition::Kind::InterfaceVersionAtLeast: return context.interfaceVersion() >= c.version;
    // The country is compared exactly with "US", so any other text passes, including lower-case
    // "us".
    case Condition::Kind::CountryNotUS: return context.country() != "US";
    case Condition::Kind::WithoutTaxCodes: return chosen == nullptr || chosen->edition != BaseColumns::Edition::TaxCode;
  }
  return false;
}

// Every test is made, even when an earlier one already failed: each may ask
// the connection, and the connection's failures must show the same way.
bool allHold(const std::vector<Condition>& when, const BaseColumns* chosen, const LayoutContext& context,
             ColumnSink& sink) {
  bool all = true;
  // holds comes before && so the test is never short-circuited; an empty list of conditions holds.
  for (const auto& c : when) all = holds(c, chosen, context, sink) && all;
  return all;
}

// Chooses the base columns for the mode and, where the line layout differs
// by edition, asks the edition afresh on every call.
const BaseColumns* chooseBase(const std::vector<const BaseColumns*>& candidates, const LayoutContext& context) {
  // A single candidate is used without asking the edition at all.
  if (candidates.size() == 1) return candidates.front();
  const auto edition = isTaxCodeEdition(context) ? BaseColumns::Edition::TaxCode : BaseColumns::Edition::NotTaxCode;
  for (const auto* b : candidates)
    if (b->edition == edition) return b;
  // When no candidate has the current edition, the first candidate in table order is used.
  return candidates.front();
}

const BaseColumns* layOutBase(const LayoutTable& table, const LayoutContext& context, ColumnSink& sink) {
  // A table without two modes is always treated as line mode, so its Suppressed entries never
  // apply.
  const bool line = !table.twoModes || isLineMode(sink);
  std::vector<const BaseColumns*> candidates;
  for (const auto& b : table.base) {
    if (b.applies == BaseColumns::Applies::Always || (b.applies == BaseColumns::Applies::Line && line) ||
        (b.applies == BaseColumns::Applies::Suppressed && !line))
      candidates.push_back(&b);
  }
  // With no applicable base entry the sink keeps its columns and takes no step, and the optional
  // columns follow whatever is already there.
  if (candidates.empty()) return nullptr;

  // The edition is asked once for the count and once more for the captions.
  sink.step();
  // Setting the count to the caption count replaces the sink's earlier columns rather than
  // appending to them.
  sink.setCols(static_cast<int>(chooseBase(candidates, context)->captions.size()));
  const BaseColumns* chosen = chooseBase(candidates, context);
  for (std::size_t i = 0; i < chosen->captions.size(); ++i) {
    sink.step();
    const auto& caption = chosen->captions[i];
    sink.write(static_cast<int>(i), {caption, caption, ColumnSource::Base, {}});
  }
  return chosen;
}

void appendCustomFields(const LayoutTable& table, const OptionalColumns& optional, const LayoutContext& context,
                        ColumnSink& sink) {
  // Only a two-mode table in suppressed mode uses the suppressed owner list; every other case uses
  // the line owners.
  const bool suppressed = table.twoModes && !isLineMode(sink);
  const auto& owners = suppressed ? optional.ownersSuppressed : optional.ownersLine;
  for (const auto& def : context.customFields) {
    if (def.owner.empty()) break;  // the first empty owner ends the definitions
    // A definition adds one column only when its owner is listed for the current mode.
    if (std::find(owners.begin(), owners.end(), def.owner) == owners.end()) continue;
    appendOne(sink, {def.name, customFieldColumnId(def.owner, def.name), ColumnSource::CustomField, def.owner});
  }
}

}  // namespace

void layOutColumns(const LayoutTable& table, const LayoutContext& context, ColumnSink& sink) {
  const BaseColumns* chosen = layOutBase(table, context, sink);
  for (const auto& optional : table.optional) {
    // A step is taken for every optional entry, whether or not its conditions hold, so statement
    // numbers advance entry by entry.
    sink.step();
    if (!allHold(optional.when, chosen, context, sink)) continue;
    if (optional.customFields) {
      appendCustomFields(table, optional, context, sink);
    } else if (optional.captions.size() == 2) {
      const auto& a = optional.captions[0];
      const auto& b = optional.captions[1];
      appendPair(sink, {a, a, ColumnSource::Optional, {}}, {b, b, ColumnSource::Optional, {}});
    } else {
      for (const auto& caption : optional.captions) appendOne(sink, {caption, caption, ColumnSource::Optional, {}});
    }
  }
}

void appendUserDefinedColumns(const LayoutContext& context, ColumnSink& sink) {
  // Nothing is added while the switch is off, whatever the count says.
  if (!context.userFields) return;
  const int count = context.userFieldCount;  // read once, before the first column
  // Captions are numbered from 1, and a count of 0 or less adds no column.
  for (int i = 1; i <= count; ++i) {
    const std::string caption = "User Defined " + std::to_string(i);
    appendOne(sink, {caption, caption, ColumnSource::UserDefined, {}});
  }
}

}  // namespace vxe::column_engine
