#pragma once
// One row of the field map: what happens to one column of the result grid at
// export time, and one line of a map file. All five fields are texts, as the
// user typed them or a map file gave them; they are read as a flag and a
// number only when the map is applied.

#include <string>

namespace vxe {

struct FieldMapEntry {
  std::string FieldName;      // caption of the column ("Class1" for the second "Class")
  std::string IncludeField;   // "True" or "False"
  std::string FieldLabel;     // the caption the column will carry
  std::string StaticDefault;  // empty, or the text every data cell gets
  std::string FieldOrder;     // target position, from 1

  bool operator==(const FieldMapEntry&) const = default;
};

// The columns of the field-map grid, in the order of the entry's fields.
namespace mapcol {
inline constexpr int FieldName = 0;
inline constexpr int IncludeField = 1;
inline constexpr int FieldLabel = 2;
inline constexpr int StaticDefault = 3;
inline constexpr int FieldOrder = 4;
inline constexpr int Count = 5;
}  // namespace mapcol

// The field of an entry by its grid column (mapcol); any other column raises
// the grid's invalid-column error.
const std::string& entryField(const FieldMapEntry& entry, int col);
std::string& entryField(FieldMapEntry& entry, int col);

}  // namespace vxe
