#include "shell/toolkit/utils/lists.h"

#include <string_view>

namespace quelvix::KVXUtils {
namespace {

IKVXList ListOf(IKVXItem item) { return item ? item.GetList() : IKVXList(); }

CHXText TextOf(const char16_t* units) {
  return CHXText::Adopt(units ? host::NewTextFromUnicode(units, kUtf16HostEndian) : nullptr);
}

bool TakesOneSelection(IKVXItem item) {
  return (item.GetItemStyle() & kStyleMultipleSelection) == 0;
}

template <typename List>
auto Insert(List list, int32_t index, HXText text, bool select, bool enable) {
  const auto entry = list.InsertEntry(index);
  entry.Enable(enable);
  SetHXText(entry, text);
  if (select) SmartSelect(entry, true);
  return entry;
}

// The index of the first entry whose comparison with the text passes `test`, or kEndOfList.
int32_t FindEntry(IKVXList list, HXText text, bool (*test)(int32_t order)) {
  const int32_t count = list.NumberOfEntries();
  for (int32_t index = 0; index < count; ++index) {
    if (test(host::CompareTexts(list.IndexEntry(index).GetHXText().get(), text))) return index;
  }
  return kEndOfList;
}

template <typename List>
void Empty(List list) {
  if (!list) return;
  for (int32_t left = list.NumberOfEntries(); left > 0; --left) list.RemoveEntry(0);
}

IKVXHierarchyList TopOf(IKVXHierarchyList list) {
  while (const IKVXListEntry parent = list.GetParentEntry()) list = parent.GetList();
  return list;
}

}  // namespace

ListKind GetItemListKind(IKVXItem item) {
  if (!item) return ListKind::kNone;
  const std::string_view type = item.GetItemType();
  if (type == kListBoxType) return ListKind::kListBox;
  if (type == kEditPopupType || type == kEditScrollingPopupType) return ListKind::kEditPopup;
  return ListKind::kPopup;
}

IKVXEntry AddStringToItemList(IKVXItem item, HXText text, bool select, bool enable) {
  const IKVXList list = ListOf(item);
  return list ? Insert(list, kEndOfList, text, select, enable) : IKVXEntry();
}

IKVXEntry AddStringToItemList(IKVXItem item, const char16_t* text, bool select, bool enable) {
  return AddStringToItemList(item, TextOf(text).get(), select, enable);
}

IKVXEntry AddStringToItemList(IKVXItem item, StrIDS text, bool select, bool enable) {
  return AddStringToItemList(item, CHXText(text).get(), select, enable);
}

IKVXEntry InsertStringToItemList(IKVXItem item, HXText text, bool select, bool enable) {
  const IKVXList list = ListOf(item);
  if (!list) return {};
  const int32_t index = text ? FindEntry(list, text, [](int32_t order) { return order > 0; }) : 0;
  return Insert(list, index, text, select, enable);
}

IKVXEntry InsertStringToItemList(IKVXItem item, const char16_t* text, bool select, bool enable) {
  return InsertStringToItemList(item, TextOf(text).get(), select, enable);
}

IKVXEntry InsertStringToItemList(IKVXItem item, StrIDS text, bool select, bool enable) {
  return InsertStringToItemList(item, CHXText(text).get(), select, enable);
}

IKVXListEntry AddStringToItemHierarchyList(IKVXHierarchyList list, HXText text, bool select,
                                           bool enable) {
  return list ? Insert(list, kEndOfList, text, select, enable) : IKVXListEntry();
}

IKVXEntry AddSeparatorToItemList(IKVXItem item) {
  const IKVXList list = ListOf(item);
  if (!list) return {};
  const IKVXEntry entry = list.InsertEntry(kEndOfList);
  entry.MakeSeparator();
  return entry;
}

void AddPictureToItem(IKVXEntry entry, int32_t pictureID, const char* name) {
  if (entry && (pictureID != 0 || name)) entry.SetPictureID(pictureID, name);
}

void RemoveAllEntries(IKVXItem item) {
  if (!item) return;
  Empty(item.GetList());
  RemoveAllEntriesFromHierarchy(item.GetHierarchyList());
}

void RemoveAllEntriesFromHierarchy(IKVXHierarchyList list) { Empty(list); }

void SelectAllEntries(IKVXItem item, bool on) {
  const IKVXList list = ListOf(item);
  const int32_t count = list ? list.NumberOfEntries() : 0;
  for (int32_t index = 0; index < count; ++index) list.IndexEntry(index).Select(on);
}

void SmartSelect(IKVXEntry entry, bool on) {
  if (!entry) return;
  if (const IKVXList list = entry.GetList(); on && TakesOneSelection(list.GetItem())) {
    for (int32_t left = list.NumberOfSelectedEntries(); left > 0; --left) {
      list.IndexSelectedEntry(0).Deselect();
    }
  }
  entry.Select(on);
}

void SmartSelect(IKVXListEntry entry, bool on) {
  if (!entry) return;
  if (const IKVXHierarchyList top = TopOf(entry.GetList());
      on && TakesOneSelection(top.GetItem())) {
    while (top.NumberOfAllSelectedEntriesInHierarchy() > 0) {
      top.IndexAllSelectedEntriesInHierarchy(0).Deselect();
    }
  }
  entry.Select(on);
}

void SetSelectedEntryByIndex(IKVXItem item, int32_t index) {
  const IKVXList list = ListOf(item);
  const IKVXEntry entry = list ? list.IndexEntry(index) : IKVXEntry();
  if (!entry) return;
  if (GetItemListKind(item) == ListKind::kListBox) {
    SmartSelect(entry, true);
  } else {
    entry.Activate();
  }
}

void SetSelectedEntryByText(IKVXItem item, HXText text) {
  const IKVXList list = ListOf(item);
  if (!list) return;
  const int32_t index = FindEntry(list, text, [](int32_t order) { return order == 0; });
  if (index != kEndOfList) SetSelectedEntryByIndex(item, index);
}

IKVXEntry GetSelectedEntry(IKVXItem item) {
  const IKVXList list = ListOf(item);
  if (!list) return {};
  return GetItemListKind(item) == ListKind::kListBox ? list.IndexSelectedEntry(0)
                                                     : list.GetActiveEntry();
}

int32_t GetIndexOfSelectedEntry(IKVXItem item) {
  const IKVXEntry entry = GetSelectedEntry(item);
  return entry ? entry.GetIndex() : kNoEntry;
}

void GetTextOfSelectedEntry(IKVXItem item, HXText text) {
  if (const IKVXEntry entry = GetSelectedEntry(item)) {
    entry.GetText(text);
  } else if (GetItemListKind(item) == ListKind::kEditPopup) {
    item.GetText(text);
  }
}

}  // namespace quelvix::KVXUtils
