/*
 * Converts texts into what GTK accepts, measures them and wraps views, without keeping any state.
 */
#include "host/ui/loop/widgets.h"

namespace plenavo {

std::string Displayable(std::string_view bytes) {
  // A view need not end in a zero, but the length -1 makes GLib look for one. A zero inside the
  // bytes therefore ends the text.
  const std::string terminated(bytes);
  return GlibString(g_utf8_make_valid(terminated.c_str(), -1)).get();
}

// "Save &As_1" becomes "Save _As__1", since GTK would take a single underscore for a mark. "A &&
// B" becomes "A & B", and a '&' at the very end stays as it is.
std::string WithMnemonic(std::string_view label) {
  std::string marked;
  for (size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '&' && i + 1 < label.size()) {
      ++i;
      if (label[i] != '&') marked += '_';
    }
    if (label[i] == '_') marked += '_';
    marked += label[i];
  }
  return Displayable(marked);
}

GtkRequisition SizeOfText(GtkWidget* widget, const std::string& text) {
  const GlibObject<PangoLayout> layout(gtk_widget_create_pango_layout(widget, text.c_str()));
  GtkRequisition size{};
  pango_layout_get_pixel_size(layout.get(), &size.width, &size.height);
  return size;
}

GtkWidget* Scrolled(GtkWidget* view) {
  GtkWidget* const frame = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(frame), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(frame), GTK_SHADOW_IN);
  gtk_container_add(GTK_CONTAINER(frame), view);
  return frame;
}

}  // namespace plenavo
