// The two ways through a dialog's items, and what SetTextAndResize does on them.

#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "shell/toolkit/wrappers/dialog.h"
#include "shell/toolkit/wrappers/toolkit_item.h"

namespace quelvix::SetHXTextAndResizeHelpers {

UITItem GetRootUITItem(UITItem item);

template <typename Visitor>
void old_world_item_walk(IKVXDialog dialog, const Visitor& visit) {
  if (!dialog) return;
  for (IKVXItem item = dialog.GetItem(kFirstItem); item; item = dialog.GetNextItem(item)) {
    visit(item);
  }
}

// A node comes before its children, and they come last to first.
template <typename Visitor>
void preorder_uit_tree_walk(UITItem node, const Visitor& visit) {
  visit(node);
  for (int32_t index = host::node::CountChildren(getUITItemSuite(), node); index-- > 0;) {
    preorder_uit_tree_walk(host::node::ChildAt(getUITItemSuite(), node, index), visit);
  }
}

// Lets through the items that may be moved.
template <typename Functor>
struct ItemFilter {
  bool shouldIgnore(int32_t id) const {
    return id == ownID || std::ranges::find(ignoreIDs, id) != ignoreIDs.end();
  }

  void operator()(IKVXItem item) const {
    const int32_t id = item.GetID();
    if (id <= 0 || std::string_view(item.GetItemType()) == kItemGroupType) return;
    if (!shouldIgnore(id)) functor(item);
  }

  void operator()(UITItem node) const {
    const IKVXItem item = CUITItem::UITItemToKVXItem(node);
    if (item && !shouldIgnore(item.GetID())) functor(node);
  }

  int32_t ownID;
  std::span<const int32_t> ignoreIDs;
  Functor& functor;
};

// Finds the nearest top edge below oldBottom.
struct FindNextItemTop {
  static constexpr int32_t kNoItem = 100000;

  void operator()(IKVXItem item);
  void operator()(UITItem node) { (*this)(CUITItem::UITItemToKVXItem(node)); }

  int32_t oldBottom;
  int32_t bestTop = kNoItem;
};

// Moves the edges from oldBottom down by delta.
struct OldWorldItemMover {
  void operator()(IKVXItem item) const;
  void Shift(KVXRect& rect) const;

  int32_t oldBottom;
  int32_t delta;
};

struct ItemCounter {
  void operator()(UITItem /*node*/) { ++count; }

  uint32_t count = 0;
};

// Notes where each node is before any is moved, since moving one may carry others along.
class ItemArray {
 public:
  explicit ItemArray(uint32_t capacity) { entries_.reserve(capacity); }

  void operator()(UITItem node);
  // Moves the nodes that are still where they were.
  void Move(const OldWorldItemMover& mover) const;

 private:
  struct Entry {
    UITItem node;
    int32_t top;
  };

  miVector<Entry> entries_;
};

}  // namespace quelvix::SetHXTextAndResizeHelpers
