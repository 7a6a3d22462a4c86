/*
 * Looks up custom fields by a linear scan in stored order, with exact, case-sensitive names, so
 * among duplicate names the first wins.
 */
#include "qb/CustomFieldSet.h"

namespace vxe::qb {

const CustomFieldValue* CustomFieldSet::Item(std::string_view fieldName) const {
  for (const CustomFieldValue& v : values_)
    if (v.DataExtName == fieldName) return &v;
  return nullptr;
}

std::optional<std::string> CustomFieldSet::Value(std::string_view fieldName) const {
  if (const CustomFieldValue* v = Item(fieldName)) return v->DataExtValue;
  return std::nullopt;
}

}  // namespace vxe::qb
