/*
 * Defines item members, among them those whose result types the header only forward-declares.
 * Setting a text by string ID makes a text first and then takes the same path as any other text.
 */
#include "shell/toolkit/wrappers/item.h"

#include "shell/toolkit/wrappers/dialog.h"
#include "shell/toolkit/wrappers/lists.h"
#include "shell/toolkit/wrappers/text.h"

namespace quelvix {

IKVXDialog IKVXItem::GetDialog() const { return host::item::Dialog(getKVXItem(), ref_); }

IKVXList IKVXItem::GetList() const { return host::item::List(getKVXItem(), ref_); }

IKVXHierarchyList IKVXItem::GetHierarchyList() const {
  return host::item::HierarchyList(getKVXItem(), ref_);
}

IKVXRect IKVXItem::GetBoundsRect() const {
  IKVXRect rect{};
  host::item::Bounds(getKVXItem(), ref_, &rect);
  return rect;
}

void IKVXItem::GetText(HXText text) const { KVXUtils::GetHXText(*this, text); }

void IKVXItem::SetHXText(HXText text) const { KVXUtils::SetHXText(*this, text); }

void IKVXItem::SetText(StrIDS id) const { KVXUtils::SetItemText(*this, id); }

// The temporary CHXText lives until the call ends, and SetHXText works on its own copy.
void KVXUtils::SetItemText(IKVXItem item, StrIDS id) { SetHXText(item, CHXText(id).get()); }

}  // namespace quelvix
