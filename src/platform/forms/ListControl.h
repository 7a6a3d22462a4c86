#pragma once
// What a list box and a drop-down list share: entries addressed by position
// from 0, and the current entry `ListIndex` (-1: none). Setting a new
// ListIndex, by code or by the user's click, runs the click handler at once;
// setting the one it already has runs nothing.
//
// Adding or removing entries never runs the handler. An entry added or
// removed before the current one moves ListIndex with its entry; removing
// the current entry, or clearing the list, leaves no current entry.

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace vxe {

class ListControl : public Control {
 public:
  static constexpr int None = -1;

  int listCount() const { return static_cast<int>(entries_.size()); }
  // The text of the entry at `index`; an index outside the list raises error
  // 381 (invalid property array index).
  const std::string& list(int index) const;
  int listIndex() const { return listIndex_; }
  // -1 to ListCount - 1; anything else raises error 380 (invalid property value).
  void setListIndex(int index);
  // The current entry's text, or "" when there is none.
  std::string text() const;

  // Adds an entry at the end (a sorted list box: at its sorted place) and
  // returns its position.
  int addItem(std::string text);
  void removeItem(int index);
  void clear();

  void setClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }

 protected:
  struct Entry {
    std::string text;
    bool checked = false;
  };
  // Where a new entry goes; plain lists append.
  virtual int insertPosition(const std::string& text) const;
  Entry& entry(int index);
  const Entry& entry(int index) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  int listIndex_ = None;
  std::function<void()> onClick_;
};

}  // namespace vxe
