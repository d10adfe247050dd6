/*
 * Turns the live GTK widgets of this process into short texts with a mark and a place on the
 * screen. It starts from the mapped toplevel windows and walks down each widget tree until it
 * meets a widget it can describe or a list, which it reads row by row. The order of the walk is
 * the order of the result, and callers that look for things in sequence depend on it. Nothing is
 * cached, so each call shows the moment at which it runs.
 */
#include "tests/dialogs/support/screen.h"

#include <optional>

#include "host/ui/loop/widgets.h"

namespace harness {
namespace {

using plenavo::GlibString;

// Takes over the list.
template <typename T>
std::vector<T*> Elements(GList* list) {
  std::vector<T*> elements;
  for (const GList* link = list; link; link = link->next) {
    elements.push_back(static_cast<T*>(link->data));
  }
  // Only the links are freed: the GTK calls used here hand out a new list over elements that GTK
  // still owns.
  g_list_free(list);
  return elements;
}

std::vector<GtkWidget*> ChildrenOf(GtkWidget* widget) {
  std::vector<GtkWidget*> children;
  const auto add = [](GtkWidget* child, void* all) {
    static_cast<std::vector<GtkWidget*>*>(all)->push_back(child);
  };
  // Unlike gtk_container_foreach, this also visits the internal children that a composite widget
  // made for itself.
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), add, &children);
  return children;
}

// Joins the texts of all labels below the widget, since a button may hold its label inside boxes
// and beside an icon.
std::string LabelIn(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return gtk_label_get_text(GTK_LABEL(widget));
  std::string text;
  for (GtkWidget* child : ChildrenOf(widget)) text += LabelIn(child);
  return text;
}

std::string Enclosed(GtkWidget* widget, const char* brackets, const std::string& text) {
  // A disabled widget loses its own kind of brackets, so both "[OK]" and "<500>" turn into round
  // ones.
  if (!gtk_widget_is_sensitive(widget)) brackets = "()";
  return brackets[0] + text + brackets[1];
}

std::string TextOf(GtkTextView* view) {
  char* text = nullptr;
  // The property is handed out as a new copy, which GlibString takes over.
  g_object_get(gtk_text_view_get_buffer(view), "text", &text, nullptr);
  return GlibString(text).get();
}

std::optional<std::string> Describe(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return LabelIn(widget);
  if (GTK_IS_TEXT_VIEW(widget)) return TextOf(GTK_TEXT_VIEW(widget));
  if (GTK_IS_ENTRY(widget)) return Enclosed(widget, "<>", gtk_entry_get_text(GTK_ENTRY(widget)));
  // Must come before the test for a button, because a check box is a GtkButton too and would lose
  // its tick.
  if (GTK_IS_CHECK_BUTTON(widget)) {
    const bool ticked = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget));
    return Enclosed(widget, "[]", ticked ? "x" : " ") + ' ' + LabelIn(widget);
  }
  if (GTK_IS_BUTTON(widget)) return Enclosed(widget, "[]", LabelIn(widget));
  if (!GTK_IS_COMBO_BOX(widget)) return std::nullopt;
  // This is a new string, or null when nothing is chosen, which then shows as "<>".
  const GlibString chosen(gtk_combo_box_get_active_text(GTK_COMBO_BOX(widget)));
  return Enclosed(widget, "<>", chosen ? chosen.get() : "");
}

// Goes by one pixel of the box's inside and one where the tick has its corner.
std::string DescribeIcon(GdkPixbuf* icon) {
  const auto red = [icon](int x, int y) {
    return gdk_pixbuf_get_pixels(
        icon)[y * gdk_pixbuf_get_rowstride(icon) + x * gdk_pixbuf_get_n_channels(icon)];
  };
  // The same red value at both points means no tick. With 0xFF at (3, 3) and 0 at (6, 10) the
  // result is "[x]"; with 0xC0 at both it is "( )".
  const std::string tick = red(6, 10) == red(3, 3) ? " " : "x";
  return red(3, 3) == 0xFF ? '[' + tick + ']' : '(' + tick + ')';
}

std::string DescribeCell(GtkCellRenderer* renderer) {
  if (GTK_IS_CELL_RENDERER_TEXT(renderer)) {
    const char* const text = GTK_CELL_RENDERER_TEXT(renderer)->text;
    return text ? text : "";
  }
  GdkPixbuf* const icon = GTK_CELL_RENDERER_PIXBUF(renderer)->pixbuf;
  return icon ? DescribeIcon(icon) : "";
}

GdkRectangle OnScreen(GdkWindow* window, GdkRectangle area) {
  gdk_window_get_root_coords(window, area.x, area.y, &area.x, &area.y);
  return area;
}

Thing DescribeRow(GtkTreeView* view, GtkTreeIter& row) {
  GtkTreeModel* const model = gtk_tree_view_get_model(view);
  std::string text;
  for (auto* column : Elements<GtkTreeViewColumn>(gtk_tree_view_get_columns(view))) {
    // The renderers are shared by all rows, so they must be loaded with this row's values before
    // their text or icon is read.
    gtk_tree_view_column_cell_set_cell_data(column, model, &row, false, false);
    const auto cells =
        Elements<GtkCellRenderer>(gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column)));
    // Only the last cell of a column counts. Cells "a" and "b" give "a | b", while empty cells at
    // the front add no bar.
    text += (text.empty() ? "" : " | ") + DescribeCell(cells.back());
  }
  const plenavo::TreePath path(gtk_tree_model_get_path(model, &row));
  GdkRectangle area{};
  // The area is relative to the bin window, which scrolls with the rows, so the same window must
  // convert it.
  gtk_tree_view_get_cell_area(view, path.get(), gtk_tree_view_get_column(view, 0), &area);
  return {text, gtk_tree_selection_iter_is_selected(gtk_tree_view_get_selection(view), &row) != 0,
          OnScreen(gtk_tree_view_get_bin_window(view), area)};
}

void Collect(GtkWidget* widget, std::vector<Thing>& things) {
  // A hidden widget hides all that is below it, such as the pages of a notebook that are not in
  // front.
  if (!gtk_widget_get_mapped(widget)) return;
  // A described widget is not searched further; otherwise a button's label would be listed a
  // second time.
  if (const std::optional<std::string> text = Describe(widget)) {
    things.push_back({*text, GTK_IS_BUTTON(widget) && gtk_widget_is_focus(widget),
                      OnScreen(gtk_widget_get_parent_window(widget), widget->allocation)});
  } else if (GTK_IS_TREE_VIEW(widget)) {
    GtkTreeModel* const model = gtk_tree_view_get_model(GTK_TREE_VIEW(widget));
    GtkTreeIter row{};
    // With a null parent this counts the top-level rows only, and it ends when no row has the
    // index.
    for (int i = 0; model && gtk_tree_model_iter_nth_child(model, &row, nullptr, i); ++i) {
      things.push_back(DescribeRow(GTK_TREE_VIEW(widget), row));
    }
  } else {
    for (GtkWidget* child : ChildrenOf(widget)) Collect(child, things);
  }
}

}  // namespace

GtkWindow* WindowTitled(const std::string& title) {
  for (GtkWindow* window : Elements<GtkWindow>(gtk_window_list_toplevels())) {
    const char* const own = gtk_window_get_title(window);
    if (own && own == title && gtk_widget_get_mapped(GTK_WIDGET(window))) return window;
  }
  return nullptr;
}

std::vector<Thing> ThingsIn(GtkWindow* window) {
  std::vector<Thing> things;
  if (window) Collect(GTK_WIDGET(window), things);
  return things;
}

std::string DescribeWindows() {
  std::string description;
  for (GtkWindow* window : Elements<GtkWindow>(gtk_window_list_toplevels())) {
    if (!gtk_widget_get_mapped(GTK_WIDGET(window))) continue;
    const char* const title = gtk_window_get_title(window);
    description += std::string("\n\"") + (title ? title : "") + "\":";
    for (const Thing& thing : ThingsIn(window)) {
      description += "\n  " + thing.text + (thing.isMarked ? "*" : "");
    }
  }
  return description;
}

}  // namespace harness
