/*
 * Keeps a GTK tree view and its list store in step with the rows and columns that callers name by
 * number. A row's number lives in the store and a column's in `columns_`, so a call first turns
 * its number into an iterator or an index and answers false when that fails. The signal handlers
 * connected by the constructor call no plug-in: they post an event, and the loop looks up its
 * handler and runs it later.
 */
#include "host/ui/items/table.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "host/ui/loop/event_loop.h"

using namespace plenavo;

namespace {

// A store's columns are fixed when it is made: the row's number, then a text and an image for each
// column that the table may get.
constexpr size_t kMaxColumns = 8;
constexpr int kRowSlot = 0;
// Column 0 has its text in slot 1 and its image in slot 2. Column 7, the last possible one, has
// them in 15 and 16, which fills the 17 slots of the store.
constexpr int TextSlot(size_t column) { return static_cast<int>(1 + 2 * column); }
constexpr int ImageSlot(size_t column) { return TextSlot(column) + 1; }

constexpr int kCellMargins = 16;

GtkListStore* NewStore() {
  std::vector<GType> types = {G_TYPE_UINT};
  for (size_t i = 0; i < kMaxColumns; ++i)
    types.insert(types.end(), {G_TYPE_STRING, GDK_TYPE_PIXBUF});
  return gtk_list_store_newv(static_cast<int>(types.size()), types.data());
}

// `index` is the column's position in the table, not the number the caller gave it, because the
// position decides which slot of the store the cells read.
GtkTreeViewColumn* NewColumn(const std::string& title, UITCellKind cells, size_t index,
                             UITAlignment alignment) {
  const bool hasImages = cells == kImageCells;
  GtkCellRenderer* const renderer =
      hasImages ? gtk_cell_renderer_pixbuf_new() : gtk_cell_renderer_text_new();
  g_object_set(renderer, "xalign", alignment == kAlignCentre ? 0.5 : 0.0, nullptr);
  if (!hasImages) g_object_set(renderer, "ellipsize", PANGO_ELLIPSIZE_MIDDLE, nullptr);
  return gtk_tree_view_column_new_with_attributes(
      title.c_str(), renderer, hasImages ? "pixbuf" : "text",
      hasImages ? ImageSlot(index) : TextSlot(index), nullptr);
}

}  // namespace

UITTableRec::UITTableRec(GtkWidget* view) : KVXItemRec(Scrolled(view), view), store_(NewStore()) {
  gtk_tree_view_set_model(View(), Model());
  gtk_tree_view_set_enable_search(View(), false);
  ConnectSignals();
}

// The selection's handler holds this table's address, so it is cut off here, before a later change
// of selection could call into a table that is gone.
UITTableRec::~UITTableRec() {
  g_signal_handlers_disconnect_by_data(gtk_tree_view_get_selection(View()), this);
}

void UITTableRec::ConnectSignals() {
  const auto selected = [](GtkTreeSelection*, UITTableRec* self) {
    self->PostEvent({kSelectionChanged});
  };
  const auto focused = [](GtkWidget*, GdkEvent*, UITTableRec* self) -> gboolean {
    self->PostEvent({kFocusGained});
    return false;
  };
  const auto pressed = [](GtkWidget*, GdkEventButton* press, UITTableRec* self) -> gboolean {
    self->PointerPressed(*press);
    return false;
  };
  const auto typed = [](GtkWidget*, GdkEventKey* key, UITTableRec* self) -> gboolean {
    // With a row selected and a column to press, the space bar becomes a cell event, and true
    // keeps the key from GTK's own handling. In all other cases the key goes on to GTK.
    const std::optional<uint32_t> row = self->SelectedRow();
    if (key->keyval != GDK_KEY_space || !row || self->columns_.empty()) return false;
    self->PostEvent({kCellPressed, *row, self->columns_.front().id});
    return true;
  };
  Connect(gtk_tree_view_get_selection(View()), "changed", selected, this);
  Connect(control, "focus-in-event", focused, this);
  Connect(control, "button-press-event", pressed, this);
  Connect(control, "key-press-event", typed, this);
}

void UITTableRec::PointerPressed(const GdkEventButton& press) {
  // A double click comes as two plain presses and then as itself.
  if (press.type != GDK_BUTTON_PRESS || press.button != 1) return;
  // The position is relative to the window that got the press, and the lookup below expects the
  // one that holds the rows. A press on a header arrives in another window and would be taken for
  // a row.
  if (press.window != gtk_tree_view_get_bin_window(View())) return;
  GtkTreePath* found = nullptr;
  GtkTreeViewColumn* view = nullptr;
  if (!gtk_tree_view_get_path_at_pos(View(), static_cast<int>(press.x), static_cast<int>(press.y),
                                     &found, &view, nullptr, nullptr)) {
    return;
  }
  // The path that GTK hands out belongs to the caller, and this frees it on return.
  const TreePath path(found);
  GtkTreeIter row{};
  gtk_tree_model_get_iter(Model(), &row, path.get());
  // The result of the search is used without a test, which holds as long as the view's columns all
  // come from AddColumn, since that records what it appends.
  PostEvent({kCellPressed, IdOf(row), std::ranges::find(columns_, view, &Column::view)->id});
}

// The handler is looked up when the work runs, not when it is posted, so one that was set in
// between is used, and without one the event is dropped. ForgetPosts compares owners by address,
// so whoever drops this table's posts must pass the same `Item` pointer.
void UITTableRec::PostEvent(UITEventRec event) {
  Post(static_cast<Item*>(this), [this, event]() mutable {
    const auto handler = handlers.find(event.kind);
    if (handler == handlers.end()) return;
    event.target = this;
    event.userData = handler->second.data;
    handler->second.procedure(&event);
  });
}

// The number 0 is refused because it stands for no column in events and answers. A ninth column is
// refused because the store has no slots for it.
bool UITTableRec::AddColumn(uint32_t column, const std::string& title, const ColumnShape& shape) {
  if (column == 0 || columns_.size() == kMaxColumns) return false;
  GtkTreeViewColumn* const view = NewColumn(title, shape.cells, columns_.size(), shape.alignment);
  // Fixed sizing lets Widen set the width later. A column with a minimum of 40 and a maximum of
  // 200 can be dragged, while one with 80 for both cannot.
  g_object_set(view, "sizing", GTK_TREE_VIEW_COLUMN_FIXED, "fixed-width", shape.width, "min-width",
               shape.minWidth, "max-width", shape.maxWidth, "resizable",
               gboolean{shape.minWidth < shape.maxWidth}, nullptr);
  gtk_tree_view_append_column(View(), view);
  columns_.push_back({column, view, shape.cells});
  return true;
}

// Numbers start at 1, which leaves 0 to mean no row, and removing a row does not free its number.
// The position G_MAXINT lies past the end, so the row is appended.
uint32_t UITTableRec::AddRow() {
  gtk_list_store_insert_with_values(store_.get(), nullptr, G_MAXINT, kRowSlot, ++lastRow_, -1);
  return lastRow_;
}

bool UITTableRec::RemoveRow(uint32_t row) {
  std::optional<GtkTreeIter> found = FindRow(row);
  if (found) gtk_list_store_remove(store_.get(), &*found);
  return found.has_value();
}

bool UITTableRec::SetCellText(uint32_t column, uint32_t row, const std::string& text) {
  std::optional<GtkTreeIter> found = FindRow(row);
  const std::optional<size_t> index = FindColumn(column, kTextCells);
  if (!found || !index) return false;
  gtk_list_store_set(store_.get(), &*found, TextSlot(*index), text.c_str(), -1);
  // The last column takes whatever room is left.
  if (*index + 1 < columns_.size()) Widen(columns_[*index], text);
  return true;
}

// Columns grow but never shrink here: a text of 90 pixels needs 106, so a column of 100 becomes
// 106 and one of 120 stays.
void UITTableRec::Widen(const Column& column, const std::string& text) const {
  const int width = SizeOfText(control, text).width + kCellMargins;
  if (width <= gtk_tree_view_column_get_fixed_width(column.view)) return;
  gtk_tree_view_column_set_fixed_width(column.view, width);
}

bool UITTableRec::SetCellImage(uint32_t column, uint32_t row, uint32_t state) {
  std::optional<GtkTreeIter> found = FindRow(row);
  const std::optional<size_t> index = FindColumn(column, kImageCells);
  // `images` is asked with contains() first, because indexing it with an unknown state would add a
  // null image.
  if (!found || !index || !images.contains(state)) return false;
  // The store takes its own reference to the image, so a filled cell keeps it after `images` is
  // cleared.
  gtk_list_store_set(store_.get(), &*found, ImageSlot(*index), images[state], -1);
  return true;
}

bool UITTableRec::SelectRow(uint32_t row) {
  std::optional<GtkTreeIter> found = FindRow(row);
  if (!found) return false;
  const TreePath path(gtk_tree_model_get_path(Model(), &*found));
  // Setting the cursor also selects the row, and the arrow keys go on from there. A change of
  // selection made this way is posted like the user's own, unless an Unnoticed lives.
  gtk_tree_view_set_cursor(View(), path.get(), nullptr, false);
  return true;
}

std::optional<uint32_t> UITTableRec::SelectedRow() const {
  GtkTreeIter row{};
  if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(View()), nullptr, &row)) {
    return std::nullopt;
  }
  return IdOf(row);
}

uint32_t UITTableRec::IdOf(GtkTreeIter& row) const {
  guint number = 0;
  gtk_tree_model_get(Model(), &row, kRowSlot, &number, -1);
  return number;
}

// A number is not a position: after rows 1, 2 and 3 are added and 2 is removed, number 3 is at
// position 1. So the rows are searched from the first, which takes longer as the table grows.
std::optional<GtkTreeIter> UITTableRec::FindRow(uint32_t row) const {
  GtkTreeIter each{};
  for (bool more = gtk_tree_model_get_iter_first(Model(), &each); more;
       more = gtk_tree_model_iter_next(Model(), &each)) {
    if (IdOf(each) == row) return each;
  }
  return std::nullopt;
}

std::optional<size_t> UITTableRec::FindColumn(uint32_t column, UITCellKind cells) const {
  const auto found = std::ranges::find(columns_, column, &Column::id);
  // A column shows just one of its two slots, so a text for an image column, or the reverse,
  // counts as not found.
  if (found == columns_.end() || found->cells != cells) return std::nullopt;
  return found - columns_.begin();
}
