#include "run/fieldmap/FieldMapCheck.h"

#include <cctype>
#include <climits>

#include "platform/values/Locale.h"
#include "platform/values/TextCase.h"

namespace vxe {

namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

// A text a map file cannot have meant: a NUL, or U+FFFD, which reading the
// file puts where its bytes were no character (a UTF-16 file with a byte
// added or lost). Written into an export as a caption or a cell, it would
// pass the damage on unseen.
bool holdsDamage(std::string_view text) {
  return text.find('\0') != std::string_view::npos || text.find("\xEF\xBF\xBD") != std::string_view::npos;
}

}  // namespace

std::optional<bool> readIncludeFlag(std::string_view text) {
  const std::string_view flag = trimBlanks(text);
  if (flag.empty() || equalsNoCase(flag, "False")) return false;
  if (equalsNoCase(flag, "True")) return true;
  if (const auto number = Locale::enUS().readNumber(flag)) return *number != 0;
  return std::nullopt;
}

std::optional<int> readFieldOrder(std::string_view text) {
  const std::string_view digits = trimBlanks(text);
  if (digits.empty()) return std::nullopt;
  long long value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
  }
  if (value < 1) return std::nullopt;
  return static_cast<int>(value);
}

FieldMapCheck checkFieldMap(const FieldMapGrid& fg, std::span<const std::string> gridCaptions) {
  FieldMapCheck check;
  std::vector<std::string> badInclude, badOrder, missing, damaged;
  const bool sameShape = gridCaptions.size() == fg.rows().size();
  bool anyIncluded = false;
  bool everyIncludeRead = true;

  for (int r = 1; r < fg.Rows(); ++r) {
    const FieldMapGrid::Row& row = fg.row(r);
    const auto include = readIncludeFlag(row.entry.IncludeField);
    const auto order = readFieldOrder(row.entry.FieldOrder);
    const auto source = static_cast<std::size_t>(row.sourceColumn);
    const bool found = sameShape && source < gridCaptions.size() && gridCaptions[source] == row.sourceCaption;

    // A damaged cell is named for its damage alone: what it should have
    // held is not in it.
    bool rowDamaged = false;
    auto damagedCell = [&](int col) {
      if (!holdsDamage(entryField(row.entry, col))) return false;
      check.badCells.emplace_back(r, col);
      rowDamaged = true;
      return true;
    };
    anyIncluded = anyIncluded || include.value_or(false);
    everyIncludeRead = everyIncludeRead && include;
    if (!damagedCell(mapcol::IncludeField) && !include) {
      check.badCells.emplace_back(r, mapcol::IncludeField);
      badInclude.push_back(row.entry.FieldName);
    }
    damagedCell(mapcol::FieldLabel);
    damagedCell(mapcol::StaticDefault);
    if (!damagedCell(mapcol::FieldOrder) && !order) {
      check.badCells.emplace_back(r, mapcol::FieldOrder);
      badOrder.push_back(row.entry.FieldName);
    }
    if (!found) {
      check.badCells.emplace_back(r, mapcol::FieldName);
      missing.push_back(row.entry.FieldName);
    }
    if (rowDamaged) damaged.push_back(row.entry.FieldName);
    if (include && order && found && !rowDamaged)
      check.rows.push_back({row.sourceColumn, *include, *order, row.entry.FieldLabel, row.entry.StaticDefault});
  }

  // A map that keeps no column would write a file of empty lines.
  const bool noneIncluded = everyIncludeRead && fg.Rows() > 1 && !anyIncluded;
  if (noneIncluded)
    for (int r = 1; r < fg.Rows(); ++r) check.badCells.emplace_back(r, mapcol::IncludeField);

  if (check.passed()) return check;
  check.rows.clear();
  if (!badInclude.empty()) check.details += "\r\n\r\nInclude Field must be True or False: " + joined(badInclude);
  if (noneIncluded) check.details += "\r\n\r\nInclude Field must be True for at least one field.";
  if (!badOrder.empty()) check.details += "\r\n\r\nField Order must be a whole number from 1: " + joined(badOrder);
  if (!damaged.empty())
    check.details +=
        "\r\n\r\nA field cannot hold a NUL or U+FFFD (what a map file in UTF-16 with a byte added or lost reads "
        "as): " +
        joined(damaged);
  if (!missing.empty())
    check.details +=
        "\r\n\r\nThe grid no longer has these columns; retrieve the records and select the fields again: " +
        joined(missing);
  check.message =
      "The field map cannot be applied. Please correct the cells in yellow or click cancel to keep the current "
      "selection of fields." +
      check.details;
  return check;
}

}  // namespace vxe
