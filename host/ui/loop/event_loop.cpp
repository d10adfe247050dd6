/*
 * Takes turns between posted work, GTK's events and idle work, one step at a time. Posted work
 * goes before the next GTK event, idle work gets its turn when neither is waiting, and the loop
 * naps when the plug-ins had nothing to do either. The queues are plain globals without locks, so
 * they belong to one thread.
 */
#include "host/ui/loop/event_loop.h"

#include <glib.h>

#include <deque>
#include <utility>

#include "host/core/errors.h"
#include "host/core/idle.h"
#include "host/core/problems.h"
#include "host/core/stop_signals.h"

namespace plenavo {
namespace {

// How long the loop sleeps when nobody has work. Plug-ins poll their threads at this pace.
constexpr guint kNapMilliseconds = 20;

struct Posted {
  const void* owner;
  std::function<void()> work;
};

std::deque<Posted> gPosted;
std::deque<std::function<void()>> gIdleCalls;
int gUnnoticedDepth = 0;

void Attempt(const std::function<void()>& work) {
  if (const auto error = Try(work)) ReportProblem("", error->what());
}

bool DoPostedWork() {
  if (gPosted.empty()) return false;
  // The work leaves the queue before it runs, because it may itself post or forget posts and so
  // change the queue.
  const Posted next = std::move(gPosted.front());
  gPosted.pop_front();
  Attempt(next.work);
  return true;
}

bool HandleOneEvent() { return DoPostedWork() || g_main_context_iteration(nullptr, false); }

void Nap() {
  // The callback does nothing: its firing is what ends the blocking wait below. It keeps the timer
  // alive so that g_source_remove still finds it.
  const auto wake = [](void*) -> gboolean { return G_SOURCE_CONTINUE; };
  const guint timer = g_timeout_add(kNapMilliseconds, wake, nullptr);
  g_main_context_iteration(nullptr, true);
  g_source_remove(timer);
}

bool LetPluginsWork() {
  RunIdleCalls();
  bool worked = false;
  Attempt([&] { worked = RunIdleProcs(); });
  return worked;
}

}  // namespace

void Post(const void* owner, std::function<void()> work) {
  // Work that comes while the depth is above 0 is dropped, not kept for later. A count lets such
  // scopes nest.
  if (gUnnoticedDepth == 0) gPosted.push_back({owner, std::move(work)});
}

void ForgetPosts(const void* owner) {
  std::erase_if(gPosted, [owner](const Posted& posted) { return posted.owner == owner; });
}

Unnoticed::Unnoticed() { ++gUnnoticedDepth; }

Unnoticed::~Unnoticed() { --gUnnoticedDepth; }

void LetToolkitWork() {
  while (g_main_context_iteration(nullptr, false)) {
  }
}

void HandlePendingEvents() {
  while (HandleOneEvent()) {
  }
}

void RunUntil(const std::function<bool()>& done) {
  while (!done() && StopSignal() == 0) {
    if (!HandleOneEvent() && !LetPluginsWork()) Nap();
  }
}

void WaitUntil(const std::function<bool()>& done) {
  while (!done() && StopSignal() == 0) Nap();
}

void CallWhenIdle(std::function<void()> work) { gIdleCalls.push_back(std::move(work)); }

void RunIdleCalls() {
  // The list is emptied before the calls run, so a call added by one of them waits for the next
  // round.
  for (const std::function<void()>& work : std::exchange(gIdleCalls, {})) Attempt(work);
}

}  // namespace plenavo
