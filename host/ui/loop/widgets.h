// Small helps for talking to GTK.

#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <string_view>

namespace plenavo {

// `handler` is a lambda without captures, whose last argument receives `data`.
template <typename Handler>
void Connect(void* instance, const char* signal, Handler handler, void* data) {
  g_signal_connect_data(instance, signal, reinterpret_cast<GCallback>(+handler), data, nullptr, {});
}

template <auto kFree>
struct GlibDeleter {
  void operator()(auto* object) const { kFree(object); }
};
template <typename T>
using GlibObject = std::unique_ptr<T, GlibDeleter<g_object_unref>>;
using GlibString = std::unique_ptr<char, GlibDeleter<g_free>>;
using TreePath = std::unique_ptr<GtkTreePath, GlibDeleter<gtk_tree_path_free>>;
using OwnedWindow = std::unique_ptr<GtkWidget, GlibDeleter<gtk_widget_destroy>>;

// Valid UTF-8, which is all that GTK takes. A file's name may be anything.
std::string Displayable(std::string_view bytes);

// Turns the '&' before an access key into GTK's mark. "&&" stands for the character itself.
std::string WithMnemonic(std::string_view label);

// In pixels, in the widget's font.
GtkRequisition SizeOfText(GtkWidget* widget, const std::string& text);

// Puts a view into a sunken frame, with scroll bars when it needs them.
GtkWidget* Scrolled(GtkWidget* view);

}  // namespace plenavo
