#pragma once
// The options a connection needs to open a Simple Start company: four
// settings, written before the alternate open. The library does not read
// their values; a Simple Start company opens once all four were written.

#include <array>
#include <cstdint>

namespace vxe::qb {

class SimpleStartOpenOptions {
 public:
  // setting: 1 to 4. The first is a colour (0x8000000F, the system
  // button-face colour, is the usual one).
  void Set(int setting, std::int32_t value);
  std::int32_t Get(int setting) const;
  bool Complete() const;

 private:
  std::array<std::int32_t, 4> values_{};
  std::array<bool, 4> written_{};
};

}  // namespace vxe::qb
