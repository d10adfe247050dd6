/*
 * Runs an Xvfb server for the life of one object, and xdotool commands against it. The server
 * reports its number through a pipe, and only then is DISPLAY set, so the object must exist before
 * GTK opens a display. Programs started later inherit the environment set here.
 */
#include "tests/dialogs/support/display.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace harness {

Display::Display() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  // The server picks a free number, and writes it to the pipe when it is ready.
  server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen",
                                           "0", "1280x900x24", "-dpi", "96", "-noreset",
                                           "-nolisten", "unix", "-extension", "GLX"},
                  [] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  // With this copy open, the read below would never meet the end of the pipe if the server died.
  close(ends[1]);
  std::string name = ":";
  // A server that writes "57" and a newline gives ":57"; one that ends without writing leaves ":".
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  close(ends[0]);
  if (name == ":") throw std::runtime_error("Xvfb did not start: " + server_->Wait().err);

  setenv("DISPLAY", name.c_str(), 1);
  // Nothing of the user's desktop may take part.
  setenv("GTK2_RC_FILES", "", 1);
  setenv("GIO_USE_VFS", "local", 1);
  setenv("GIO_USE_VOLUME_MONITOR", "unix", 1);
  setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
  unsetenv("GTK_MODULES");
}

Display::~Display() {
  server_->Signal(SIGTERM);
  server_->Wait();
}

std::string Xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  const Outcome outcome = RunProgram(arguments);
  if (outcome.status != 0) throw std::runtime_error("xdotool failed: " + outcome.err);
  return outcome.out;
}

}  // namespace harness
