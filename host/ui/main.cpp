// plenavo-dialog, the half of the host that has windows. `plenavo dialog` runs it.

#include <functional>
#include <string>
#include <vector>

#include "host/core/errors.h"
#include "host/core/exit_status.h"
#include "host/core/idle.h"
#include "host/core/problems.h"
#include "host/core/stop_signals.h"
#include "host/ui/commands.h"
#include "host/ui/dialog_manager.h"
#include "host/ui/loop/event_loop.h"
#include "host/ui/windows/preferences_window.h"
#include "host/viewer/application.h"

namespace plenavo {
namespace {

// An empty `run` means that the words name no command. `subject` heads the report when `run`
// fails, and is empty unless the command is about a file.
struct Command {
  std::function<void()> run;
  std::string subject;
};

Command CommandFor(const std::vector<std::string>& words) {
  if (words.size() == 1 && words[0] == "indexes") return {SelectIndexes};
  if (words.size() == 1 && words[0] == "preferences") return {RunPreferencesWindow};
  if (words.size() != 2 || words[0] != "embed") return {};
  return {[file = words[1]] { ManageEmbeddedIndex(file); }, words[1]};
}

void RunInHost(const Command& command) {
  // The application is made first and so destroyed last, which keeps it alive for as long as the
  // dialog manager and the command.
  Application application;
  const DialogManager dialogs;
  const auto load = [&] {
    application.LoadPlugin();
    // This first round of idle work is part of loading: if it fails, the failure is reported as
    // one of the plug-in and the command does not run.
    RunIdleProcs();
  };
  if (const auto refusal = Try(load)) {
    ReportProblem("cannot load the search plug-in", refusal->what());
  } else if (const auto error = Try(command.run)) {
    ReportProblem(command.subject, error->what());
  }
}

int Run(const std::vector<std::string>& words) {
  ExitStatus status = kExitSuccess;
  // One reported problem is enough for a failing status, even if the command itself returns
  // normally, as it does when posted work fails.
  SetProblemListener([&status](std::string_view subject, std::string_view reason) {
    PrintProblem(subject, reason);
    status = kExitTrouble;
  });
  const Command command = CommandFor(words);
  if (!command.run) {
    ReportProblem("", "usage: plenavo dialog (indexes | preferences | embed FILE)");
  } else if (!OpenDisplay()) {
    ReportProblem("", "dialogs need a display, and none can be opened (see $DISPLAY)");
  } else {
    CatchStopSignals();
    RunInHost(command);
  }
  // The listener refers to the local `status`, so it has to go before this function returns.
  SetProblemListener(nullptr);
  // RunInHost has returned by now, so the dialogs and the application are already torn down when a
  // stop signal takes effect.
  EndByStopSignal();
  return status;
}

}  // namespace
}  // namespace plenavo

int main(int argc, char** argv) { return plenavo::Run({argv + 1, argv + argc}); }
