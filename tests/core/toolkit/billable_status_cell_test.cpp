// A line's billable status is written as its position in the protocol's
// list; a line without one gives an empty cell, and a text the protocol
// does not have stops the routine rather than turn into a wrong code.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/RuntimeError.h"
#include "toolkit/CellText.h"

namespace vxe {
namespace {

TEST(BillableStatusCell, IsThePositionInTheProtocolsList) {
  const struct {
    std::optional<std::string> status;
    const char* cell;
  } cases[] = {{"Billable", "0"}, {"NotBillable", "1"}, {"HasBeenBilled", "2"}, {std::nullopt, ""}};
  for (const auto& c : cases) EXPECT_EQ(billableStatusCell(c.status), c.cell) << c.status.value_or("(absent)");
}

TEST(BillableStatusCell, AnUnknownStatusIsATypeMismatch) {
  for (const char* status : {"billable", "", "Billed"}) {
    try {
      billableStatusCell(std::string(status));
      ADD_FAILURE() << status;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::TypeMismatch) << status;
    }
  }
}

}  // namespace
}  // namespace vxe
