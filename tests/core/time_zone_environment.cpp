// The companies of these tests write their times at -05:00, the offset of
// the eastern United States in winter, and a run reads the bounds it asks
// for (a last-export time, the present, a day of the date pickers) as the
// machine's local time. The suite therefore runs in that zone, whatever the
// machine's, so that a record and a bound on the same clock reading are the
// same instant; a test about another zone sets its own (ScopedTimeZone).

#include <memory>

#include <gtest/gtest.h>

#include "support/ScopedTimeZone.h"

namespace vxe::test {
namespace {

class EasternZone : public testing::Environment {
 public:
  void SetUp() override { zone_ = std::make_unique<ScopedTimeZone>(kEasternZone); }
  void TearDown() override { zone_.reset(); }

 private:
  std::unique_ptr<ScopedTimeZone> zone_;
};

[[maybe_unused]] testing::Environment* const kEasternZoneEnvironment =
    testing::AddGlobalTestEnvironment(new EasternZone);

}  // namespace
}  // namespace vxe::test
