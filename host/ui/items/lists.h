// Popups and list boxes. Both take one selection, and the selected entry is the active one.

#pragma once

#include "host/ui/items/item.h"

struct KVXEntryRec {
  KVXListRef list;
  std::string text;
  bool isEnabled = true;
};

struct KVXListRec : KVXItemRec {
  KVXListRef List() override { return this; }

  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  KVXEntryRef At(int32_t index) const;  // Null when there is none.
  int32_t IndexOf(KVXEntryRef entry) const;
  // An index outside the list stands for its end.
  KVXEntryRef Insert(int32_t index);
  void Remove(int32_t index);
  // Shows what has been changed in the entry.
  void Refresh(KVXEntryRef entry);

  static constexpr int32_t kNone = -1;
  virtual int32_t Selected() const = 0;
  virtual void Select(int32_t index) = 0;

 protected:
  KVXListRec(GtkWidget* outer, GtkWidget* view);

  // Makes `cells` show the entries.
  void ShowIn(GtkCellLayout* cells);
  GtkTreeIter RowAt(int32_t index) const;

 private:
  plenavo::GlibObject<GtkListStore> store_;
  std::vector<std::unique_ptr<KVXEntryRec>> entries_;
};

namespace plenavo {

std::unique_ptr<Item> MakePopup();
std::unique_ptr<Item> MakeListBox();

}  // namespace plenavo
