#include "tests/dialogs/support/user.h"

#include <gdk/gdkx.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "tests/dialogs/support/display.h"

namespace harness {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 90s;
constexpr auto kPollInterval = 5ms;

bool Matches(const Thing& thing, std::string_view name) {
  constexpr std::string_view kEtCetera = "…";
  if (name.ends_with('*')) return thing.isMarked && Matches(thing, name.substr(0, name.size() - 1));
  if (!name.ends_with(kEtCetera)) return thing.text == name;
  return thing.text.starts_with(name.substr(0, name.size() - kEtCetera.size()));
}

template <typename Iterator>
Iterator FindThing(Iterator first, Iterator last, std::string_view name) {
  return std::find_if(first, last, [name](const Thing& thing) { return Matches(thing, name); });
}

// An idle source runs after the input, the resizing and the drawing that are due.
void RunWhenIdle(const std::function<void()>& work) {
  using Task = std::packaged_task<void()>;
  auto* const task = new Task(work);
  std::future<void> done = task->get_future();
  const auto run = [](void* data) -> gboolean {
    (*std::unique_ptr<Task>(static_cast<Task*>(data)))();
    return G_SOURCE_REMOVE;
  };
  g_idle_add(run, task);
  done.get();
}

}  // namespace

void OnGtkThread(const std::function<void()>& work) {
  RunWhenIdle([] { gdk_display_sync(gdk_display_get_default()); });
  RunWhenIdle(work);
}

void User::WaitFor(const std::function<bool(GtkWindow*)>& condition,
                   const std::string& what) const {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    bool met = false;
    OnGtkThread([&] { met = condition(WindowTitled(title_)); });
    if (met) return;
    std::this_thread::sleep_for(kPollInterval);
  }
  std::string complaint = "\"" + title_ + "\" did not show" + what + "\nIt shows:";
  for (const Thing& thing : Things())
    complaint += "\n  " + thing.text + (thing.isMarked ? "*" : "");
  throw std::runtime_error(complaint);
}

std::vector<Thing> User::Things() const {
  std::vector<Thing> things;
  OnGtkThread([&] { things = ThingsIn(WindowTitled(title_)); });
  return things;
}

bool User::CanSee(const std::string& name) const {
  const std::vector<Thing> things = Things();
  return FindThing(things.begin(), things.end(), name) != things.end();
}

void User::Sees(const std::vector<std::string>& names) const {
  std::string all;
  for (const std::string& name : names) all += "\n  " + name;
  const auto showsAll = [&](GtkWindow* window) {
    const std::vector<Thing> things = ThingsIn(window);
    auto next = things.begin();
    for (const std::string& name : names) {
      next = FindThing(next, things.end(), name);
      if (next == things.end()) return false;
      ++next;
    }
    return window != nullptr;
  };
  WaitFor(showsAll, all);
}

void User::Click(const std::string& name, int pixelsRight) const {
  GdkRectangle area{};
  const auto locate = [&](GtkWindow* window) {
    const std::vector<Thing> things = ThingsIn(window);
    const auto thing = FindThing(things.begin(), things.end(), name);
    if (thing != things.end()) area = thing->area;
    return area.width > 1 && area.height > 1;
  };
  WaitFor(locate, " " + name);
  // A button notices the pointer only when it comes in.
  Xdotool({"mousemove", "0", "0", "mousemove",
           std::to_string(area.x + area.width / 2 + pixelsRight),
           std::to_string(area.y + area.height / 2), "mousedown", "1", "mouseup", "1"});
}

std::string User::WindowId() const {
  XID id = 0;
  const auto identify = [&](GtkWindow* window) {
    if (window) id = GDK_WINDOW_XID(gtk_widget_get_window(GTK_WIDGET(window)));
    return window != nullptr;
  };
  WaitFor(identify, " itself");
  OnGtkThread([] {});  // The server has mapped it by now.
  return std::to_string(id);
}

void User::Press(const std::vector<std::string>& keys) const {
  std::vector<std::string> command = {"windowfocus", WindowId(), "key", "--delay", "0"};
  command.insert(command.end(), keys.begin(), keys.end());
  Xdotool(command);
}

void User::Type(const std::string& text) const {
  Xdotool({"windowfocus", WindowId(), "type", "--delay", "0", text});
}

void User::HitCloseBox() const {
  const auto hit = [](GtkWindow* window) {
    if (!window) return false;
    GdkEvent event{.any = {GDK_DELETE, gtk_widget_get_window(GTK_WIDGET(window))}};
    gdk_event_put(&event);
    return true;
  };
  WaitFor(hit, " itself");
}

void User::SeesItClose() const {
  WaitFor([](GtkWindow* window) { return !window; }, " that it closes");
}

}  // namespace harness
