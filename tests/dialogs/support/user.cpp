#include "tests/dialogs/support/user.h"

#include <execinfo.h>
#include <gdk/gdkx.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "tests/dialogs/support/display.h"

namespace harness {
namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 5ms;
constexpr int kWhereSignal = SIGUSR1;

std::atomic<pthread_t> gGtkThread{};

void WriteWhereThisThreadIs(int /*signal*/) {
  constexpr char kHeading[] = "GTK's thread is stuck here:\n";
  write(STDERR_FILENO, kHeading, sizeof kHeading - 1);
  void* frames[64];
  backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), STDERR_FILENO);
}

// Has GTK's thread write where it is to standard error.
void ShowWhereGtkIsStuck() {
  static std::once_flag prepared;
  std::call_once(prepared, [] {
    void* frame = nullptr;
    backtrace(&frame, 1);  // Loads what it needs now, outside the signal handler.
    std::signal(kWhereSignal, WriteWhereThisThreadIs);
  });
  if (const pthread_t thread = gGtkThread.load(); thread != pthread_t{}) {
    pthread_kill(thread, kWhereSignal);
    std::this_thread::sleep_for(100ms);
  }
}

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

// Work for GTK's thread. Work that its caller gave up waiting for is not done, since what it
// refers to may be gone.
struct Errand {
  std::mutex mutex;
  std::condition_variable ended;
  std::function<void()> work;
  std::exception_ptr error;
  bool isDone = false;
};

gboolean RunErrand(void* data) {
  Errand& errand = **static_cast<std::shared_ptr<Errand>*>(data);
  gGtkThread = pthread_self();
  const std::lock_guard lock(errand.mutex);
  try {
    if (errand.work) errand.work();
  } catch (...) {
    errand.error = std::current_exception();
  }
  errand.isDone = true;
  errand.ended.notify_all();
  return G_SOURCE_REMOVE;
}

// An idle source runs after the input, the resizing and the drawing that are due. GTK's thread
// that does not come to it in time is stuck where no test can go on.
void RunWhenIdle(const std::function<void()>& work) {
  const auto errand = std::make_shared<Errand>();
  errand->work = work;
  const auto forget = [](void* data) { delete static_cast<std::shared_ptr<Errand>*>(data); };
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, RunErrand, new std::shared_ptr<Errand>(errand), forget);
  std::unique_lock lock(errand->mutex);
  if (!errand->ended.wait_for(lock, kPatience, [&] { return errand->isDone; })) {
    errand->work = nullptr;
    lock.unlock();
    ShowWhereGtkIsStuck();
    throw std::runtime_error("GTK's thread has not come to the test's work for " +
                             std::to_string(kPatience.count()) + " s");
  }
  if (errand->error) std::rethrow_exception(errand->error);
}

bool SameArea(const GdkRectangle& one, const GdkRectangle& other) {
  return one.x == other.x && one.y == other.y && one.width == other.width &&
         one.height == other.height;
}

// Drawn where GTK has placed it, with no change of size asked and none on the way.
bool HasSettled(GtkWindow* window) {
  return window && gdk_window_is_viewable(GTK_WIDGET(window)->window) &&
         window->configure_request_count == 0 && !GTK_CONTAINER(window)->need_resize;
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
  // A window that is still being laid out may move the thing before the pointer gets there.
  GdkRectangle area{};
  const auto locate = [&](GtkWindow* window) {
    const std::vector<Thing> things = ThingsIn(window);
    const auto thing = FindThing(things.begin(), things.end(), name);
    const GdkRectangle before = std::exchange(area, thing != things.end() ? thing->area : area);
    return HasSettled(window) && SameArea(before, area) && area.width > 1 && area.height > 1;
  };
  WaitFor(locate, " " + name + " where it stays");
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

// Keys go to the window that has the focus when the server takes them, which may not be this one
// yet when it has only just been asked for.
void User::TakeFocus() const {
  Xdotool({"windowfocus", WindowId()});
  const auto focused = [](GtkWindow* window) {
    return HasSettled(window) && gtk_window_has_toplevel_focus(window);
  };
  WaitFor(focused, " with the keyboard's focus");
}

void User::Press(const std::vector<std::string>& keys) const {
  TakeFocus();
  std::vector<std::string> command = {"key", "--delay", "0"};
  command.insert(command.end(), keys.begin(), keys.end());
  Xdotool(command);
}

void User::Type(const std::string& text) const {
  TakeFocus();
  Xdotool({"type", "--delay", "0", text});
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
