/*
 * Holds four option values by 1-based setting number and tracks which were written. Set and Get
 * raise SubscriptOutOfRange outside 1 to 4. Complete is true only once each setting was set at
 * least once, even to 0.
 */
#include "qb/SimpleStartOpenOptions.h"

#include "platform/RuntimeError.h"

namespace vxe::qb {

void SimpleStartOpenOptions::Set(int setting, std::int32_t value) {
  if (setting < 1 || setting > 4) raise(err::SubscriptOutOfRange);
  values_[static_cast<std::size_t>(setting - 1)] = value;
  written_[static_cast<std::size_t>(setting - 1)] = true;
}

std::int32_t SimpleStartOpenOptions::Get(int setting) const {
  if (setting < 1 || setting > 4) raise(err::SubscriptOutOfRange);
  return values_[static_cast<std::size_t>(setting - 1)];
}

bool SimpleStartOpenOptions::Complete() const {
  for (bool w : written_)
    if (!w) return false;
  return true;
}

}  // namespace vxe::qb
