// Runs real programs, with this process's environment.

#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "host/files/descriptor.h"

namespace harness {

struct Outcome {
  int status;  // The exit status, or 128 plus the signal that ended the program.
  std::string out;
  std::string err;
};

class Process {
 public:
  // `prepare` runs in the child, just before the program does.
  explicit Process(const std::vector<std::string>& command,
                   const std::function<void()>& prepare = {});
  // Kills a program that still runs.
  ~Process();

  pid_t Id() const { return id_; }
  void Signal(int signal) const;
  // Leaves the program to be waited for.
  bool HasEnded() const;
  // A program that has not ended after two minutes is stuck: it is killed, and says so in `err`.
  Outcome Wait();

 private:
  plenavo::Descriptor out_;
  plenavo::Descriptor err_;
  pid_t id_;
};

// For `prepare`: file permissions then bind the program even when the superuser runs the tests.
void DropPrivileges();

// The plenavo of this build, with these arguments.
std::vector<std::string> Plenavo(std::vector<std::string> arguments);

Outcome RunProgram(const std::vector<std::string>& command);
Outcome RunPlenavo(std::vector<std::string> arguments);

}  // namespace harness
