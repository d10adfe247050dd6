#include "tests/dialogs/support/dialog_test.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "host/core/errors.h"
#include "host/core/stop_signals.h"
#include "host/ui/loop/event_loop.h"

namespace harness {

DialogTest::DialogTest() {
  std::filesystem::current_path(PathOf(""));
  setenv("XDG_DATA_HOME", PathOf("data").c_str(), 1);
  std::filesystem::create_directory(PathOf("data"));
  if (!plenavo::OpenDisplay()) throw std::runtime_error("cannot open the display");
  g_log_set_always_fatal(G_LOG_LEVEL_CRITICAL);
  plenavo::CatchStopSignals();
  manager_.emplace();
}

void DialogTest::Drive(const std::function<void()>& dialog, const std::function<void()>& script) {
  std::atomic<bool> scriptEnded = false;
  const std::jthread user([&] {
    try {
      script();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
      if (plenavo::StopSignal() == 0) std::raise(SIGTERM);
    }
    scriptEnded = true;
    g_main_context_wakeup(nullptr);
  });
  if (const auto error = plenavo::Try(dialog)) ADD_FAILURE() << error->what();
  while (!scriptEnded) g_main_context_iteration(nullptr, true);
}

void DialogTest::Dismiss(const std::string& message, const std::string& button) const {
  alert_.Sees({message});
  alert_.Click(button);
}

}  // namespace harness
