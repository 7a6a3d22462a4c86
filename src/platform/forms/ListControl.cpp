/*
 * Holds the entries and ListIndex shared by list controls. addItem, removeItem and clear keep
 * ListIndex on the same entry or on none, without running the handler; only setListIndex runs it.
 */
#include "platform/forms/ListControl.h"

#include "platform/RuntimeError.h"
#include "platform/forms/HandlerCall.h"

namespace vxe {

namespace {
constexpr int kInvalidPropertyArrayIndex = 381;
}

ListControl::Entry& ListControl::entry(int index) {
  // Raises 381 for any position outside the entries; list, removeItem and subclasses rely on it.
  if (index < 0 || index >= listCount()) throw RuntimeError(kInvalidPropertyArrayIndex, "Invalid property array index");
  return entries_[static_cast<std::size_t>(index)];
}

const ListControl::Entry& ListControl::entry(int index) const {
  if (index < 0 || index >= listCount()) throw RuntimeError(kInvalidPropertyArrayIndex, "Invalid property array index");
  return entries_[static_cast<std::size_t>(index)];
}

const std::string& ListControl::list(int index) const { return entry(index).text; }

void ListControl::setListIndex(int index) {
  // With 3 entries, -1 to 2 are accepted; 3 or -2 raise 380 before anything changes.
  if (index < None || index >= listCount()) raise(err::InvalidPropertyValue);
  if (listIndex_ == index) return;
  listIndex_ = index;
  notify(Aspect::Value);
  runHandler(onClick_);
}

std::string ListControl::text() const { return listIndex_ == None ? std::string() : list(listIndex_); }

int ListControl::insertPosition(const std::string&) const { return listCount(); }

int ListControl::addItem(std::string text) {
  const int at = insertPosition(text);
  entries_.insert(entries_.begin() + at, Entry{std::move(text), false});
  // An insert at or before the current entry pushes it along: ListIndex 2 with a new entry at 1
  // becomes 3.
  if (listIndex_ != None && at <= listIndex_) ++listIndex_;
  notify(Aspect::ItemInserted, at);
  return at;
}

void ListControl::removeItem(int index) {
  // The check has to come before erase, because erasing past the end is undefined behaviour.
  entry(index);  // checks the index
  entries_.erase(entries_.begin() + index);
  const bool lostCurrent = listIndex_ == index;
  if (lostCurrent)
    listIndex_ = None;
  else if (listIndex_ > index)
    --listIndex_;
  notify(Aspect::ItemRemoved, index);
  // Value is announced after ItemRemoved, and only when the current entry went; no click handler
  // runs.
  if (lostCurrent) notify(Aspect::Value);
}

void ListControl::clear() {
  // An empty list with no current entry sends no notice.
  if (entries_.empty() && listIndex_ == None) return;
  entries_.clear();
  listIndex_ = None;
  notify(Aspect::ItemsCleared);
}

}  // namespace vxe
