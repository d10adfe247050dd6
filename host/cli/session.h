// What every command shares: the host with its plug-in, the terminal, and the way it all ends.

#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "host/cli/terminal.h"
#include "host/core/exit_status.h"
#include "host/viewer/application.h"

namespace plenavo {

class Session {
 public:
  Session();
  ~Session();

  // False, after saying why, when the plug-in cannot be loaded.
  bool Start();

  Terminal& Console() { return terminal_; }

  // Whether the user has asked to stop, or nobody reads the output any more.
  bool IsCancelled() const;

  // Names what is being worked on, as the user wrote it. Problems without a subject are its own,
  // and what lies in or below it is shown under that name.
  void SetSubject(std::string given, std::string absolute);
  std::string NameFor(std::string_view absolute) const;

  // Both print one line, but only a problem makes the exit status kExitTrouble.
  void Problem(std::string_view subject, std::string_view reason);
  void Note(std::string_view subject, std::string_view remark);
  int CountProblems() const { return problemCount_; }
  bool HasProblemWith(std::string_view subject) const { return troubled_.contains(subject); }

  // Ends the host. Answers `status` unless there were problems, and does not return after a signal.
  ExitStatus Finish(ExitStatus status);

 private:
  Terminal terminal_;
  std::optional<Application> application_;
  std::string givenSubject_;
  std::string absoluteSubject_;
  int problemCount_ = 0;
  std::set<std::string, std::less<>> troubled_;
};

}  // namespace plenavo
