#pragma once
// The custom-field values of a record or line: its DataExtRet aggregates,
// looked up by field name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vxe::qb {

struct CustomFieldValue {
  std::string OwnerID;  // "0" for the fields defined in QuickBooks itself
  std::string DataExtName;
  std::string DataExtType;  // STR255TYPE, AMTTYPE, ...
  std::string DataExtValue;
};

class CustomFieldSet {
 public:
  CustomFieldSet() = default;
  explicit CustomFieldSet(std::vector<CustomFieldValue> values) : values_(std::move(values)) {}

  int Count() const { return static_cast<int>(values_.size()); }
  // The field of that exact name; nullptr when the record carries none.
  const CustomFieldValue* Item(std::string_view fieldName) const;
  // Its value; Null when the record carries no such field.
  std::optional<std::string> Value(std::string_view fieldName) const;
  const std::vector<CustomFieldValue>& values() const { return values_; }

 private:
  std::vector<CustomFieldValue> values_;
};

}  // namespace vxe::qb
