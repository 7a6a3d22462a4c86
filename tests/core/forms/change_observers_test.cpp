/*
 * Checks how the Subscription returned by a control's observe call ties an observation to its
 * handle. Moving the handle carries the observation with it, resetting it ends the observation,
 * and the control may be destroyed before the handle. Observers may drop or add observers,
 * themselves included, while a change is being announced. The expected counts show that a removal
 * takes effect at once, while an addition counts only from the next change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/forms/Label.h"

namespace vxe {
namespace {

TEST(ChangeObservers, EndingTheSubscriptionEndsTheObservation) {
  Label label;
  int told = 0;
  Subscription sub = label.observe([&](const ControlChange&) { ++told; });
  label.setCaption("a");
  Subscription moved = std::move(sub);
  EXPECT_FALSE(sub.active());
  label.setCaption("b");
  moved.reset();
  label.setCaption("c");
  // Captions "a" and "b" reach the observer, first through sub and then through moved; "c" comes
  // after the reset, so the count is 2.
  EXPECT_EQ(told, 2);
}

TEST(ChangeObservers, ControlMayGoFirst) {
  auto label = std::make_unique<Label>();
  Subscription sub = label->observe([](const ControlChange&) {});
  EXPECT_TRUE(sub.active());
  label.reset();
  // Once the control is gone, the handle reports itself inactive, and a later reset must still be
  // allowed on it.
  EXPECT_FALSE(sub.active());
  sub.reset();  // nothing left to unsubscribe from
}

TEST(ChangeObservers, ObserversMayUnsubscribeAndSubscribeWhileBeingTold) {
  Label label;
  std::vector<int> told;
  std::optional<Subscription> second;
  std::optional<Subscription> late;
  Subscription first = label.observe([&](const ControlChange&) {
    told.push_back(1);
    second.reset();  // the next observer is not told any more
    if (!late) late = label.observe([&](const ControlChange&) { told.push_back(3); });
  });
  second = label.observe([&](const ControlChange&) { told.push_back(2); });

  label.setCaption("a");  // 1 only: 2 was removed, 3 came too late for this change
  label.setCaption("b");  // 1, then 3

  EXPECT_EQ(told, (std::vector<int>{1, 1, 3}));
}

TEST(ChangeObservers, ObserverMayEndItsOwnSubscription) {
  Label label;
  int told = 0;
  Subscription self;
  self = label.observe([&](const ControlChange&) {
    ++told;
    self.reset();
  });
  label.setCaption("a");
  label.setCaption("b");
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace vxe
