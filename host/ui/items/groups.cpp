/*
 * Builds the boxes that lay out child items. The box itself becomes the item's control, which Box
 * hands out for packing, while a frame or padding around it becomes the widget that the parent
 * packs. The public constructor makes the box first, so that the private one can pass both to the
 * base.
 */
#include "host/ui/items/groups.h"

namespace plenavo {
namespace {

constexpr int kLineSpacing = 6;
constexpr int kWordSpacing = 8;
constexpr int kClusterMargin = 8;

GtkWidget* NewBox(Group::Shape shape) {
  if (shape == Group::kRow) return gtk_hbox_new(false, kWordSpacing);
  if (shape != Group::kButtonRow) return gtk_vbox_new(false, kLineSpacing);
  GtkWidget* const box = gtk_hbutton_box_new();
  gtk_button_box_set_layout(GTK_BUTTON_BOX(box), GTK_BUTTONBOX_END);
  gtk_box_set_spacing(GTK_BOX(box), kWordSpacing);
  return box;
}

GtkWidget* Holding(GtkWidget* container, GtkWidget* box) {
  gtk_container_add(GTK_CONTAINER(container), box);
  return container;
}

GtkWidget* Surround(GtkWidget* box, Group::Shape shape) {
  if (shape == Group::kCluster) {
    gtk_container_set_border_width(GTK_CONTAINER(box), kClusterMargin);
    return Holding(gtk_frame_new(nullptr), box);
  }
  if (shape != Group::kButtonRow) return box;
  // The alignment fills the width but keeps the buttons at the bottom of their space, with 6
  // pixels free above them.
  GtkWidget* const padding = gtk_alignment_new(0, 1, 1, 0);
  gtk_alignment_set_padding(GTK_ALIGNMENT(padding), kLineSpacing, 0, 0, 0);
  return Holding(padding, box);
}

}  // namespace

Group::Group(Shape shape) : Group(NewBox(shape), shape) {}

Group::Group(GtkWidget* box, Shape shape) : Item(Surround(box, shape), box) {}

void Group::SetText(const std::string& text) {
  if (!GTK_IS_FRAME(widget)) return Item::SetText(text);
  // A new frame has no label widget. Setting an empty label creates one, which can then take the
  // markup. The text is escaped, so a heading such as "A & B" is not read as markup.
  gtk_frame_set_label(GTK_FRAME(widget), "");
  const GlibString markup(g_markup_printf_escaped(" <b>%s</b> ", text.c_str()));
  gtk_label_set_markup(GTK_LABEL(gtk_frame_get_label_widget(GTK_FRAME(widget))), markup.get());
}

}  // namespace plenavo
