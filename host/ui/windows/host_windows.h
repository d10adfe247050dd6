#pragma once

#include <gtk/gtk.h>

#include "host/api/ui/windows.h"

namespace plenavo {

inline PlatformWindow AsPlatformWindow(GtkWindow* window) {
  return reinterpret_cast<PlatformWindow>(window);
}
inline GtkWindow* AsGtkWindow(PlatformWindow window) {
  return reinterpret_cast<GtkWindow*>(window);
}

// The frame of a window on the screen, or where it will be when it is shown.
HXRect BoundsOf(GtkWindow* window);

// Over its parent, or else on the monitor that the pointer is on.
void Centre(GtkWindow* window);

void ProvideWindowCalls();

}  // namespace plenavo
