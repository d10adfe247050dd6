#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/harness/process.h"

namespace harness {

// An X server for one test, which $DISPLAY names from here on. It has no window manager.
class Display {
 public:
  Display();
  ~Display();

 private:
  std::optional<Process> server_;
};

// Throws when it fails. Answers what it printed.
std::string Xdotool(std::vector<std::string> arguments);

}  // namespace harness
