// Which cell texts a workbook holds as numbers: the forms the program writes
// numbers in, and nothing a number cell would show differently.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/grid/GridNumbers.h"

namespace vxe {
namespace {

TEST(SheetNumber, TheProgramsNumberFormsReadAndNothingElse) {
  const struct {
    const char* text;
    std::optional<double> value;  // nullopt: stays text
    char decimal = '.';
  } cases[] = {
      {"12.5", 12.5},
      {"0", 0.0},
      {"0.25", 0.25},
      {"-3", -3.0},
      {"123456789012345", 123456789012345.0},
      // The exponent form below 0.0001 and from 10^15 on.
      {"5E-05", 5e-05},
      {"1.5E-07", 1.5e-07},
      {"-1E+15", -1e15},
      // A credit with a trailing minus.
      {"245.00-", -245.0},
      {"0.5-", -0.5},
      {"0.00-", 0.0},
      // The decimal separator of the regional settings.
      {"1,5", 1.5, ','},
      {"245,00-", -245.0, ','},
      {"1.5", std::nullopt, ','},
      // Texts a number cell would show differently.
      {"007", std::nullopt},
      {"-01", std::nullopt},
      {"00.5", std::nullopt},
      {"1,000", std::nullopt},
      {"$5", std::nullopt},
      {"(5)", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {"1e5", std::nullopt},
      {"5E5", std::nullopt},
      {"5E-", std::nullopt},
      {"5E-05-", std::nullopt},
      {"-5-", std::nullopt},
      {"12345678901234567", std::nullopt},
      {"1E+400", std::nullopt},
      {"inf", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> value = readSheetNumber(c.text, c.decimal);
    EXPECT_EQ(value, c.value);
    if (value && *value == 0.0) {
      EXPECT_FALSE(std::signbit(*value)) << "a zero credit is no negative zero";
    }
  }
}

}  // namespace
}  // namespace vxe
