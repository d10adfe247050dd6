#include "support/platform/windows.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdlib>

namespace quelvix {
namespace {

GdkWindow* RealizedWindow(GtkWidget* widget) {
  if (!gtk_widget_get_realized(widget)) gtk_widget_realize(widget);
  return GTK_IS_LAYOUT(widget) ? gtk_layout_get_bin_window(GTK_LAYOUT(widget))
                               : gtk_widget_get_window(widget);
}

}  // namespace

GtkWidget* mdInitUtils() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  gtk_window_set_default_size(GTK_WINDOW(window), 1, 1);
  GdkWindow* realized = RealizedWindow(window);
  if (!std::getenv("PLEN_PLUGIN_PARENTLESS_ROOT")) {
    gdk_window_set_decorations(realized, GdkWMDecoration{});
  }
  return gpParentWindow = window;
}

unsigned long gtk_widget_get_xwindow(GtkWidget* widget) {
  return gdk_x11_drawable_get_xid(RealizedWindow(widget));
}

_XDisplay* gtk_widget_get_xdisplay(GtkWidget* widget) {
  return gdk_x11_drawable_get_xdisplay(RealizedWindow(widget));
}

int gtk_widget_get_xscreen(GtkWidget* widget) {
  return gdk_x11_screen_get_screen_number(gdk_window_get_screen(RealizedWindow(widget)));
}

}  // namespace quelvix
