// Fills lists and chooses their entries. A null item, or one without a list, is left alone and
// gives a null entry.

#pragma once

#include "shell/toolkit/wrappers/lists.h"

namespace quelvix::KVXUtils {

enum class ListKind { kNone = 0, kPopup = 1, kListBox = 2, kEditPopup = 3 };
ListKind GetItemListKind(IKVXItem item);

IKVXEntry AddStringToItemList(IKVXItem item, HXText text, bool select, bool enable);
IKVXEntry AddStringToItemList(IKVXItem item, const char16_t* text, bool select, bool enable);
IKVXEntry AddStringToItemList(IKVXItem item, StrIDS text, bool select, bool enable);

// These keep a sorted list sorted. A text goes behind its equals, and a null one first.
IKVXEntry InsertStringToItemList(IKVXItem item, HXText text, bool select, bool enable);
IKVXEntry InsertStringToItemList(IKVXItem item, const char16_t* text, bool select, bool enable);
IKVXEntry InsertStringToItemList(IKVXItem item, StrIDS text, bool select, bool enable);

IKVXListEntry AddStringToItemHierarchyList(IKVXHierarchyList list, HXText text, bool select,
                                           bool enable);
IKVXEntry AddSeparatorToItemList(IKVXItem item);
void AddPictureToItem(IKVXEntry entry, int32_t pictureID, const char* name);

void RemoveAllEntries(IKVXItem item);
void RemoveAllEntriesFromHierarchy(IKVXHierarchyList list);

void SelectAllEntries(IKVXItem item, bool on);
// In a list that takes one selection, selecting an entry deselects the others.
void SmartSelect(IKVXEntry entry, bool on);
void SmartSelect(IKVXListEntry entry, bool on);

// The chosen entry is the selected one of a list box and the active one of a popup.
void SetSelectedEntryByIndex(IKVXItem item, int32_t index);
void SetSelectedEntryByText(IKVXItem item, HXText text);
IKVXEntry GetSelectedEntry(IKVXItem item);
inline constexpr int32_t kNoEntry = -1;
int32_t GetIndexOfSelectedEntry(IKVXItem item);  // kNoEntry when there is none.
// Without a chosen entry an editable popup gives what was typed, and other items leave the text.
void GetTextOfSelectedEntry(IKVXItem item, HXText text);

}  // namespace quelvix::KVXUtils
