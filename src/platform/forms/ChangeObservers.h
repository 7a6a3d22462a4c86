#pragma once
// The change observers of one control. A view subscribes to mirror what code
// does to the control; the returned Subscription ends the observation when it
// goes away, and it is safe in either order of destruction (a window that
// closes before the form model, or a model dropped before its window).

#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/ControlChange.h"

namespace vxe {

using ChangeObserver = std::function<void(const ControlChange&)>;

class ChangeObservers;

class Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  // True while the observed control exists and this subscription is live.
  bool active() const;
  void reset();

 private:
  friend class ChangeObservers;
  struct Registry;
  Subscription(std::weak_ptr<Registry> registry, int id) : registry_(std::move(registry)), id_(id) {}
  std::weak_ptr<Registry> registry_;
  int id_ = 0;
};

class ChangeObservers {
 public:
  ChangeObservers();
  ChangeObservers(const ChangeObservers&) = delete;
  ChangeObservers& operator=(const ChangeObservers&) = delete;

  [[nodiscard]] Subscription subscribe(ChangeObserver observer);
  // Tells every observer, in the order they subscribed. An observer may
  // subscribe or unsubscribe others (or itself) while it is being told.
  void notify(const ControlChange& change) const;

 private:
  std::shared_ptr<Subscription::Registry> registry_;
};

}  // namespace vxe
