/*
 * Popups and list boxes over one shared base. The base keeps each entry twice, as an object in
 * entries_ and as a row in a GTK store, and the same index must mean the same entry in both.
 * Insert and Remove therefore change the two together, and Refresh copies an entry's text and
 * state to its row. The subclasses add the view and the selection.
 */
#include "host/ui/items/lists.h"

#include <algorithm>

#include "host/ui/loop/event_loop.h"

namespace plenavo {
namespace {

// The order must match the column types given to gtk_list_store_new. The last name is their count.
enum StoreColumn : int { kText, kIsEnabled, kStoreColumns };

class Popup : public KVXListRec {
 public:
  Popup() : KVXListRec(gtk_combo_box_new(), nullptr) {
    ShowIn(GTK_CELL_LAYOUT(control));
    const auto changed = [](GtkComboBox*, Item* self) { self->PostUserChange(); };
    Connect(control, "changed", changed, static_cast<Item*>(this));
  }

  const char* Type() const override { return kPopupType; }
  int32_t Selected() const override { return gtk_combo_box_get_active(GTK_COMBO_BOX(control)); }
  void Select(int32_t index) override {
    // GTK emits "changed" for a selection made in code as well, and this one is not the user's.
    const Unnoticed unnoticed;
    gtk_combo_box_set_active(GTK_COMBO_BOX(control), index);
  }
};

class ListBox : public KVXListRec {
 public:
  explicit ListBox(GtkWidget* view) : KVXListRec(Scrolled(view), view) {
    GtkTreeViewColumn* const column = gtk_tree_view_column_new();
    ShowIn(GTK_CELL_LAYOUT(column));
    gtk_tree_view_append_column(GTK_TREE_VIEW(control), column);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(control), false);
    const auto changed = [](GtkTreeView*, Item* self) { self->PostUserChange(); };
    // This signal follows the cursor. Select changes the selection alone, so it needs no
    // Unnoticed.
    Connect(control, "cursor-changed", changed, static_cast<Item*>(this));
  }

  const char* Type() const override { return kListBoxType; }

  int32_t Selected() const override {
    // The selection knows rows and not indexes, so each row is asked in turn.
    for (int32_t index = 0; index < Count(); ++index) {
      GtkTreeIter row = RowAt(index);
      if (gtk_tree_selection_iter_is_selected(Selection(), &row)) return index;
    }
    return kNone;
  }

  void Select(int32_t index) override {
    if (index == kNone) return gtk_tree_selection_unselect_all(Selection());
    GtkTreeIter row = RowAt(index);
    gtk_tree_selection_select_iter(Selection(), &row);
  }

 private:
  GtkTreeSelection* Selection() const {
    return gtk_tree_view_get_selection(GTK_TREE_VIEW(control));
  }
};

}  // namespace

std::unique_ptr<Item> MakePopup() { return std::make_unique<Popup>(); }

std::unique_ptr<Item> MakeListBox() { return std::make_unique<ListBox>(gtk_tree_view_new()); }

}  // namespace plenavo

using namespace plenavo;

KVXListRec::KVXListRec(GtkWidget* outer, GtkWidget* view)
    : KVXItemRec(outer, view),
      store_(gtk_list_store_new(kStoreColumns, G_TYPE_STRING, G_TYPE_BOOLEAN)) {
  // Combo boxes and tree views both have a "model" property, so one line serves either view.
  g_object_set(control, "model", store_.get(), nullptr);
}

void KVXListRec::ShowIn(GtkCellLayout* cells) {
  GtkCellRenderer* const renderer = gtk_cell_renderer_text_new();
  gtk_cell_layout_pack_start(cells, renderer, true);
  // Binding "sensitive" to the second column grays the text of a disabled entry.
  gtk_cell_layout_set_attributes(cells, renderer, "text", kText, "sensitive", kIsEnabled, nullptr);
}

// The index must be that of an existing row; for another one GTK leaves the iterator invalid.
GtkTreeIter KVXListRec::RowAt(int32_t index) const {
  GtkTreeIter row{};
  gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(store_.get()), &row, nullptr, index);
  return row;
}

// Null for an index out of range, which Insert and Remove use as their range test.
KVXEntryRef KVXListRec::At(int32_t index) const {
  return index >= 0 && index < Count() ? entries_[static_cast<size_t>(index)].get() : nullptr;
}

// An entry that is not in the list gives the index after the last.
int32_t KVXListRec::IndexOf(KVXEntryRef entry) const {
  const auto found = std::ranges::find(entries_, entry, &std::unique_ptr<KVXEntryRec>::get);
  return static_cast<int32_t>(found - entries_.begin());
}

KVXEntryRef KVXListRec::Insert(int32_t index) {
  // An index out of range appends: with three entries, -1 and 9 both become 3.
  if (!At(index)) index = Count();
  entries_.insert(entries_.begin() + index, std::make_unique<KVXEntryRec>(KVXEntryRec{this}));
  // The row starts enabled and without text, which it gets at the next Refresh.
  gtk_list_store_insert_with_values(store_.get(), nullptr, index, kIsEnabled, TRUE, -1);
  return At(index);
}

void KVXListRec::Remove(int32_t index) {
  if (!At(index)) return;
  // Removing the chosen row changes a popup's selection, which would otherwise look like the
  // user's doing.
  const Unnoticed unnoticed;
  GtkTreeIter row = RowAt(index);
  gtk_list_store_remove(store_.get(), &row);
  // This deletes the entry, so references to it end here.
  entries_.erase(entries_.begin() + index);
}

// Changes to an entry show only after this call. The entry must belong to this list, since its
// index picks the row.
void KVXListRec::Refresh(KVXEntryRef entry) {
  GtkTreeIter row = RowAt(IndexOf(entry));
  gtk_list_store_set(store_.get(), &row, kText, entry->text.c_str(), kIsEnabled,
                     gboolean{entry->isEnabled}, -1);
}
