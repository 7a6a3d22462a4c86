#include "platform/forms/ChangeObservers.h"

#include <algorithm>

namespace vxe {

struct Subscription::Registry {
  struct Entry {
    int id;
    ChangeObserver observer;  // empty once unsubscribed
  };
  std::vector<Entry> entries;
  int nextId = 1;
  int notifying = 0;  // nesting depth of notify(); entries are only erased at 0

  void remove(int id) {
    auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries.end()) return;
    if (notifying > 0)
      it->observer = nullptr;
    else
      entries.erase(it);
  }

  void compact() {
    std::erase_if(entries, [](const Entry& e) { return !e.observer; });
  }
};

Subscription::Subscription(Subscription&& other) noexcept : registry_(std::move(other.registry_)), id_(other.id_) {
  other.id_ = 0;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    reset();
    registry_ = std::move(other.registry_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

Subscription::~Subscription() { reset(); }

bool Subscription::active() const { return id_ != 0 && !registry_.expired(); }

void Subscription::reset() {
  if (auto registry = registry_.lock()) registry->remove(id_);
  registry_.reset();
  id_ = 0;
}

ChangeObservers::ChangeObservers() : registry_(std::make_shared<Subscription::Registry>()) {}

Subscription ChangeObservers::subscribe(ChangeObserver observer) {
  if (registry_->notifying == 0) registry_->compact();
  const int id = registry_->nextId++;
  registry_->entries.push_back({id, std::move(observer)});
  return Subscription(registry_, id);
}

void ChangeObservers::notify(const ControlChange& change) const {
  // Keep the registry alive even if an observer destroys the control.
  const std::shared_ptr<Subscription::Registry> registry = registry_;
  struct Depth {
    int& n;
    explicit Depth(int& counter) : n(counter) { ++n; }
    ~Depth() { --n; }
  } depth(registry->notifying);
  // Observers added while telling are not told this change; the size is
  // taken once. Entries are never erased while notifying, so indexes hold.
  const std::size_t count = registry->entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!registry->entries[i].observer) continue;
    ChangeObserver observer = registry->entries[i].observer;  // survives its own unsubscribe
    observer(change);
  }
}

}  // namespace vxe
