#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "host/ui/dialog_manager.h"
#include "tests/dialogs/support/display.h"
#include "tests/dialogs/support/user.h"
#include "tests/harness/plugin_test.h"

namespace harness {

// The host with its dialog manager, on a display of its own, working in the test's folder. A
// critical warning from GTK ends the test.
class DialogTest : public LatePluginTest {
 protected:
  DialogTest();

  // Runs `dialog` on this thread and `script` on another, until both have ended. A script that
  // throws, or after whose last step the dialog does not end, fails the test and closes the
  // windows.
  static void Drive(const std::function<void()>& dialog, const std::function<void()>& script);

  // Waits for an alert with that message, and dismisses it.
  void Dismiss(const std::string& message, const std::string& button = "[OK]") const;

  const User alert_{"Plenavo"};

 private:
  Display display_;
  std::optional<plenavo::DialogManager> manager_;
};

}  // namespace harness
