/*
 * Sets up a display, GTK and a dialog manager for a test, then runs a dialog on the test's own
 * thread while a script plays the user on a second one. Two atomic flags tie the threads together:
 * the script's thread waits for the dialog to end, and the main thread serves GTK's loop until the
 * script has ended. An exception on either side becomes a test failure.
 */
#include "tests/dialogs/support/dialog_test.h"

#include <atomic>
#include <chrono>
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
  // Built here because members are constructed before this body has opened the display.
  manager_.emplace();
}

void DialogTest::Drive(const std::function<void()>& dialog, const std::function<void()>& script) {
  std::atomic<bool> dialogEnded = false;
  std::atomic<bool> scriptEnded = false;
  const std::jthread user([&] {
    try {
      script();
      // A last click or key that did not take would otherwise leave the dialog waiting for ever.
      const auto deadline = std::chrono::steady_clock::now() + kPatience;
      while (!dialogEnded && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      if (!dialogEnded) {
        std::string windows;
        OnGtkThread([&] { windows = DescribeWindows(); });
        throw std::runtime_error("The dialog had not ended " + std::to_string(kPatience.count()) +
                                 " s after the script's last step. It shows:" + windows);
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
      if (plenavo::StopSignal() == 0) std::raise(SIGTERM);
    }
    scriptEnded = true;
    // The main thread may be blocked in the iteration below, where the flag alone would not wake
    // it.
    g_main_context_wakeup(nullptr);
  });
  if (const auto error = plenavo::Try(dialog)) ADD_FAILURE() << error->what();
  // The script may still be waiting for work on GTK's thread, so the loop has to go on.
  dialogEnded = true;
  while (!scriptEnded) g_main_context_iteration(nullptr, true);
}

void DialogTest::Dismiss(const std::string& message, const std::string& button) const {
  alert_.Sees({message});
  alert_.Click(button);
}

}  // namespace harness
