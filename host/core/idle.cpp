#include "host/core/idle.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "host/core/lasting.h"
#include "host/core/notifications.h"
#include "host/core/tables.h"

namespace plenavo {
namespace {

// A plug-in may take a few steps in a row that need nothing of the host.
constexpr int kQuietCallsAtEnd = 16;
constexpr std::chrono::microseconds kThreadPollInterval{100};

#ifdef __SANITIZE_THREAD__
constexpr nlink_t kOwnThreads = 2;  // The sanitizer keeps one.
#else
constexpr nlink_t kOwnThreads = 1;
#endif

struct IdleProcs : std::vector<Subscription> {};

bool FurtherThreadsRun() {
  // The folder has a subfolder for each thread, and two links besides theirs.
  struct stat tasks {};
  return stat("/proc/self/task", &tasks) == 0 && tasks.st_nlink > kOwnThreads + 2;
}

}  // namespace

bool RunIdleProcs() {
  const uint64_t callsBefore = CountServiceCalls();
  const IdleProcs& registered = Lasting<IdleProcs>();
  const ErrorFrame frame;
  for (const Subscription& idle : IdleProcs(registered)) {
    const bool wasRemoved = std::ranges::find(registered, idle) == registered.end();
    if (!wasRemoved) reinterpret_cast<host::IdleProc>(idle.procedure)(idle.data);
  }
  return CountServiceCalls() != callsBefore;
}

bool IdleUntil(const std::function<bool()>& done) {
  for (int quietCalls = 0; quietCalls < kQuietCallsAtEnd;) {
    if (done()) return true;
    if (RunIdleProcs()) {
      quietCalls = 0;
    } else if (FurtherThreadsRun()) {
      quietCalls = 0;
      std::this_thread::sleep_for(kThreadPollInterval);
    } else {
      ++quietCalls;
    }
  }
  return done();
}

void IdleUntilQuiet() {
  IdleUntil([] { return false; });
}

void ProvideIdleCalls() {
  Provide(host::AddIdleProc, [](host::IdleProc procedure, void* data, uint32_t) {
    Lasting<IdleProcs>().push_back({host::AsEntry(procedure), data});
  });
  Provide(host::RemoveIdleProc, [](host::IdleProc procedure, void* data) {
    std::erase(Lasting<IdleProcs>(), Subscription{host::AsEntry(procedure), data});
  });
}

}  // namespace plenavo
