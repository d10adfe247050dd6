#include "shell/toolkit/utils/item_walks.h"

namespace quelvix::SetHXTextAndResizeHelpers {
namespace {

// Such an edge lies beyond the dialog for good.
constexpr int32_t kFarEdge = 32767;

MWUITRect BoundsOf(const CUITItem& item) {
  MWUITRect rect{};
  item.GetRect(CUITItem::Constants.boundsProperty, &rect);
  return rect;
}

}  // namespace

UITItem GetRootUITItem(UITItem item) {
  while (item) {
    const UITItem parent = host::node::Parent(getUITItemSuite(), item);
    if (!parent) break;
    item = parent;
  }
  return item;
}

void FindNextItemTop::operator()(IKVXItem item) {
  const int32_t top = item.GetBoundsRect().top;
  if (top > oldBottom) bestTop = std::min(bestTop, top);
}

void OldWorldItemMover::Shift(KVXRect& rect) const {
  for (int32_t* const edge : {&rect.top, &rect.bottom}) {
    if (*edge >= oldBottom && *edge != kFarEdge) *edge += delta;
  }
}

void OldWorldItemMover::operator()(IKVXItem item) const {
  if (item.GetID() <= 0) return;
  IKVXRect rect = item.GetBoundsRect();
  Shift(rect);
  item.SetBoundsRect(rect);
}

void ItemArray::operator()(UITItem node) {
  entries_.push_back({node, BoundsOf(CUITItem(node)).top});
}

void ItemArray::Move(const OldWorldItemMover& mover) const {
  for (const Entry& entry : entries_) {
    const CUITItem node(entry.node);
    MWUITRect rect = BoundsOf(node);
    const IKVXItem item = CUITItem::UITItemToKVXItem(entry.node);
    if (!item || item.GetID() == 0 || rect.top != entry.top) continue;
    mover.Shift(rect);
    rect.bottom = std::max(rect.bottom, rect.top);
    node.SetRect(CUITItem::Constants.boundsProperty, &rect);
  }
}

}  // namespace quelvix::SetHXTextAndResizeHelpers
