// Flat lists with their entries, and nested lists with theirs.

#pragma once

#include "host/api/ui/lists.h"
#include "shell/toolkit/wrappers/item.h"
#include "shell/toolkit/wrappers/text.h"

namespace quelvix {

// One entry of a flat list. It has the text members that TextHolder asks for, so the KVXUtils
// helpers can read it. Entries of nested lists have another handle type and do not convert to this
// one.
class IKVXEntry : public KVXHandle<KVXEntryRef> {
 public:
  using KVXHandle::KVXHandle;

  int32_t GetIndex() const { return host::entry::Index(getKVXEntry(), ref_); }
  // Only declared here, since IKVXList is not yet defined; the body follows at the end of the
  // header.
  IKVXList GetList() const;

  void Select(bool on = true) const { host::entry::SetSelected(getKVXEntry(), ref_, on); }
  void Deselect() const { Select(false); }
  void Enable(bool on = true) const { host::entry::SetEnabled(getKVXEntry(), ref_, on); }
  // Separate from selection: the list counts its selected entries but answers a single active one.
  void Activate(bool on = true) const { host::entry::SetActive(getKVXEntry(), ref_, on); }
  void MakeSeparator(bool on = true) const { host::entry::SetSeparator(getKVXEntry(), ref_, on); }
  void SetPictureID(int32_t id, const char* name) const {
    host::entry::SetPicture(getKVXEntry(), ref_, id, name);
  }

  int32_t GetTextLengthW() const { return host::entry::TextLength(getKVXEntry(), ref_); }
  void GetTextW(char16_t* buffer, int32_t room) const {
    host::entry::ReadText(getKVXEntry(), ref_, buffer, room);
  }
  void SetTextW(const char16_t* text) const { host::entry::SetText(getKVXEntry(), ref_, text); }
  void ClearText() const { SetTextW(u""); }
  // Fills a text that the caller has, emptying it first; a null entry leaves it untouched.
  void GetText(HXText text) const { KVXUtils::GetHXText(*this, text); }
  CHXText GetHXText() const { return KVXUtils::GetHXText(*this); }
};

// A flat list. Entries come back as handles, while removal takes an index; IKVXEntry::GetIndex
// leads from the one to the other.
class IKVXList : public KVXHandle<KVXListRef> {
 public:
  using KVXHandle::KVXHandle;

  IKVXItem GetItem() const { return host::list::Item(getKVXList(), ref_); }
  IKVXEntry InsertEntry(int32_t index) const {
    return host::list::Insert(getKVXList(), ref_, index);
  }
  void RemoveEntry(int32_t index) const { host::list::Remove(getKVXList(), ref_, index); }
  IKVXEntry IndexEntry(int32_t index) const {
    return host::list::EntryAt(getKVXList(), ref_, index);
  }
  IKVXEntry GetActiveEntry() const { return host::list::ActiveEntry(getKVXList(), ref_); }
  // index counts among the selected entries only. With two of ten entries selected,
  // NumberOfSelectedEntries() is 2, so a loop covers 2 places and not 10.
  IKVXEntry IndexSelectedEntry(int32_t index) const {
    return host::list::SelectedEntryAt(getKVXList(), ref_, index);
  }
  int32_t NumberOfEntries() const { return host::list::Count(getKVXList(), ref_); }
  int32_t NumberOfSelectedEntries() const { return host::list::CountSelected(getKVXList(), ref_); }
};

// One entry of a nested list. For whole texts it offers only SetHXText, yet GetTextLengthW and
// GetTextW must stay, because TextHolder demands them even of an object that is only written to.
class IKVXListEntry : public KVXHandle<KVXListEntryRef> {
 public:
  using KVXHandle::KVXHandle;

  IKVXHierarchyList GetList() const;

  void Select(bool on = true) const { host::list_entry::SetSelected(getKVXListEntry(), ref_, on); }
  void Deselect() const { Select(false); }
  void Enable(bool on = true) const { host::list_entry::SetEnabled(getKVXListEntry(), ref_, on); }

  int32_t GetTextLengthW() const { return host::list_entry::TextLength(getKVXListEntry(), ref_); }
  void GetTextW(char16_t* buffer, int32_t room) const {
    host::list_entry::ReadText(getKVXListEntry(), ref_, buffer, room);
  }
  void SetTextW(const char16_t* text) const {
    host::list_entry::SetText(getKVXListEntry(), ref_, text);
  }
  void ClearText() const { SetTextW(u""); }
  void SetHXText(HXText text) const { KVXUtils::SetHXText(*this, text); }
};

// A nested list. An entry leads to a list through IKVXListEntry::GetList, and GetParentEntry leads
// from a list to its parent entry.
class IKVXHierarchyList : public KVXHandle<KVXHierarchyListRef> {
 public:
  using KVXHandle::KVXHandle;

  IKVXItem GetItem() const { return host::hierarchy::Item(getKVXHierarchyList(), ref_); }
  IKVXListEntry InsertEntry(int32_t index) const {
    return host::hierarchy::Insert(getKVXHierarchyList(), ref_, index);
  }
  void RemoveEntry(int32_t index) const {
    host::hierarchy::Remove(getKVXHierarchyList(), ref_, index);
  }
  int32_t NumberOfEntries() const { return host::hierarchy::Count(getKVXHierarchyList(), ref_); }
  IKVXListEntry GetParentEntry() const {
    return host::hierarchy::Parent(getKVXHierarchyList(), ref_);
  }
  // Counts among selected entries, so NumberOfAllSelectedEntriesInHierarchy() is the bound and not
  // NumberOfEntries().
  IKVXListEntry IndexAllSelectedEntriesInHierarchy(int32_t index) const {
    return host::hierarchy::SelectedEntryAt(getKVXHierarchyList(), ref_, index);
  }
  int32_t NumberOfAllSelectedEntriesInHierarchy() const {
    return host::hierarchy::CountSelected(getKVXHierarchyList(), ref_);
  }
};

// Both types are complete from here on. The function is inline because several sources may include
// the header, and the linker would otherwise meet it more than once.
inline IKVXList IKVXEntry::GetList() const { return host::entry::List(getKVXEntry(), ref_); }

inline IKVXHierarchyList IKVXListEntry::GetList() const {
  return host::list_entry::List(getKVXListEntry(), ref_);
}

}  // namespace quelvix
