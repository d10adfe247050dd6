// The window system. Only the functions that are not inline need the toolkit.

#pragma once

#include <cstdint>

#include "host/api/types.h"

// The toolkit's and the X library's own names, which spares the includers their macros.
using GtkWidget = struct _GtkWidget;
struct _XDisplay;

namespace quelvix {

// The hidden window that serves as a parent. Null until mdInitUtils has made it.
inline GtkWidget* gpParentWindow = nullptr;
GtkWidget* mdInitUtils();

// These realise the widget when it is not. A layout answers for the window that it draws in.
unsigned long gtk_widget_get_xwindow(GtkWidget* widget);
_XDisplay* gtk_widget_get_xdisplay(GtkWidget* widget);
int gtk_widget_get_xscreen(GtkWidget* widget);  // Its number on the display.

struct SystemColor {
  int32_t space;
  HXFixed components[4];
};

inline void mdGetSystemHighlightColor(SystemColor& color, bool white) {
  constexpr int32_t kRgb = 1;
  const HXFixed level = white ? kHXFixedOne : 0;
  color = {kRgb, {level, level, level, 0}};
}

inline int32_t mdGetSystemScrollWidth() {
  constexpr int32_t kScrollBarWidth = 15;
  return kScrollBarWidth;
}
inline bool mdIsInsideBrowser() { return true; }

// This platform has no native bitmaps or icon bundles.
inline void* mdGetBitmap(int32_t /*id*/) { return nullptr; }
inline int32_t mdGetBitmapSize(void* /*bitmap*/) { return 0; }
inline void mdReleaseBitmap(void* /*bitmap*/) {}
inline void* mdGetIconBundle(int32_t /*id*/) { return nullptr; }
inline void mdReleaseIconBundle(void* /*bundle*/) {}
inline HXStm mdGetIconDataFromID(int32_t /*id*/) { return nullptr; }
inline void mdFillWindowRect(GtkWidget* /*window*/, const HXRect& /*area*/) {}

}  // namespace quelvix
