#include "host/ui/windows/host_windows.h"

#include <algorithm>
#include <vector>

#include "host/core/errors.h"
#include "host/core/tables.h"
#include "host/ui/loop/event_loop.h"
#include "host/ui/windows/dialog.h"

struct QVWindowRec {
  GtkWindow* window;
};

namespace plenavo {
namespace {

// The windows that block a document, the latest last.
std::vector<QVBaseWindow> gBlockers;

HXRect MonitorOf(GtkWindow* window) {
  GdkScreen* const screen = gtk_window_get_screen(window);
  int x = 0;
  int y = 0;
  gdk_display_get_pointer(gdk_screen_get_display(screen), nullptr, &x, &y, nullptr);
  GdkRectangle area{};
  gdk_screen_get_monitor_geometry(screen, gdk_screen_get_monitor_at_point(screen, x, y), &area);
  return {area.x, area.y, area.x + area.width, area.y + area.height};
}

void KeepOnScreen(QVBaseWindow handle) {
  GdkScreen* const screen = gtk_window_get_screen(handle->window);
  const HXRect bounds = BoundsOf(handle->window);
  const int32_t tooFarRight = std::max(0, bounds.right - gdk_screen_get_width(screen));
  const int32_t tooFarDown = std::max(0, bounds.bottom - gdk_screen_get_height(screen));
  gtk_window_move(handle->window, std::max(0, bounds.left - tooFarRight),
                  std::max(0, bounds.top - tooFarDown));
}

QVBaseWindow NewWindow(QVWindowLayer layer, uint32_t flags, void* /*handler*/,
                       HXExtension /*owner*/, PlatformWindow platformWindow) {
  GtkWindow* const window = AsGtkWindow(platformWindow);
  gtk_window_set_keep_above(window, layer == kFloatingLayer);
  gtk_window_set_decorated(window, (flags & kWindowTitled) != 0);
  gtk_window_set_resizable(window, (flags & kWindowResizable) != 0);
  return new QVWindowRec{window};
}

void DestroyWindow(QVBaseWindow window) {
  std::erase(gBlockers, window);
  delete window;
}

// Documents have no windows here, so to block one is to block every other window.
void Block(QVBaseWindow handle, QVDoc /*doc*/) {
  gtk_window_set_modal(handle->window, true);
  gBlockers.push_back(handle);
}

void Unblock(QVDoc /*doc*/) {
  if (gBlockers.empty()) Raise(kErrorBadParameter, "the document is not blocked");
  gtk_window_set_modal(gBlockers.back()->window, false);
  gBlockers.pop_back();
}

}  // namespace

HXRect BoundsOf(GtkWindow* window) {
  HXRect bounds{};
  gtk_window_get_position(window, &bounds.left, &bounds.top);
  gtk_window_get_size(window, &bounds.right, &bounds.bottom);
  bounds.right += bounds.left;
  bounds.bottom += bounds.top;
  return bounds;
}

void Centre(GtkWindow* window) {
  GtkWindow* const parent = gtk_window_get_transient_for(window);
  const HXRect around = parent ? BoundsOf(parent) : MonitorOf(window);
  const HXRect own = BoundsOf(window);
  gtk_window_move(window, (around.left + around.right - (own.right - own.left)) / 2,
                  (around.top + around.bottom - (own.bottom - own.top)) / 2);
}

void ProvideWindowCalls() {
  Provide(host::WindowOfDocument, [](QVDoc) { return AsPlatformWindow(FrontWindow()); });
  Provide(host::ApplicationWindow, [] { return AsPlatformWindow(FrontWindow()); });
  Provide(host::NewWindow, NewWindow);
  Provide(host::DestroyWindow, DestroyWindow);
  Provide(host::ShowWindow,
          [](QVBaseWindow handle) { gtk_widget_show(GTK_WIDGET(handle->window)); });
  Provide(host::HideWindow,
          [](QVBaseWindow handle) { gtk_widget_hide(GTK_WIDGET(handle->window)); });
  Provide(host::CentreWindow, [](QVBaseWindow handle) { Centre(handle->window); });
  Provide(host::KeepWindowOnScreen, KeepOnScreen);
  Provide(host::BlockDocument, Block);
  Provide(host::UnblockDocument, Unblock);
  Provide(host::HandlePendingEvents, [](PlatformWindow) { HandlePendingEvents(); });
  Provide(host::CallWhenIdle, [](void (*procedure)(void*), void* data) {
    CallWhenIdle([procedure, data] { procedure(data); });
  });
}

}  // namespace plenavo
