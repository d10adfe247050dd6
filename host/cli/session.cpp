/*
 * Carries a command from loading the plug-in to the exit status. What the host reports arrives
 * through the listener set in the constructor, gets its name from NameFor and is counted by
 * Problem, and that count decides in Finish whether the caller's status stands. SetSubject has to
 * precede the work on a subject, or its paths are shown in full.
 */
#include "host/cli/session.h"

#include <cstring>

#include "host/core/errors.h"
#include "host/core/idle.h"
#include "host/core/problems.h"
#include "host/core/stop_signals.h"

namespace plenavo {

Session::Session() : application_(std::in_place) {
  CatchStopSignals();
  SetProblemListener([this](std::string_view subject, std::string_view reason) {
    Problem(subject.empty() ? givenSubject_ : NameFor(subject), reason);
  });
}

Session::~Session() {
  // The host goes first, so that what it reports while ending still finds the listener, which
  // holds `this`.
  application_.reset();
  SetProblemListener(nullptr);
}

bool Session::Start() {
  const auto error = Try([this] {
    application_->LoadPlugin();
    // The plug-in tidies its cache in its first idle moment.
    RunIdleProcs();
  });
  if (error) Problem("cannot load the search plug-in", error->what());
  return !error;
}

bool Session::IsCancelled() const { return StopSignal() != 0 || terminal_.OutputError(); }

void Session::SetSubject(std::string given, std::string absolute) {
  givenSubject_ = std::move(given);
  absoluteSubject_ = std::move(absolute);
}

std::string Session::NameFor(std::string_view absolute) const {
  if (absoluteSubject_.empty() || !absolute.starts_with(absoluteSubject_)) {
    return std::string(absolute);
  }
  std::string_view rest = absolute.substr(absoluteSubject_.size());
  // A common prefix is not enough. With /a/docs given as docs, /a/docs/x.pdf becomes docs/x.pdf,
  // but /a/docs2/x.pdf leaves 2/x.pdf and stays absolute.
  if (!rest.empty() && rest.front() != '/' && rest.front() != '!') return std::string(absolute);
  const bool hasSlash = givenSubject_.empty() || givenSubject_.ends_with('/');
  if (hasSlash && rest.starts_with('/')) rest.remove_prefix(1);
  return givenSubject_ + std::string(rest);
}

void Session::Problem(std::string_view subject, std::string_view reason) {
  ++problemCount_;
  troubled_.emplace(subject);
  Note(subject, reason);
}

void Session::Note(std::string_view subject, std::string_view remark) {
  // Held results go out first, so that the remark comes after the lines printed before it.
  terminal_.Flush();
  terminal_.HideProgress();
  PrintProblem(subject, remark);
}

ExitStatus Session::Finish(ExitStatus status) {
  terminal_.CloseOutput();
  terminal_.HideProgress();
  if (const int error = terminal_.OutputError(); error && error != EPIPE) {
    Problem("standard output", std::strerror(error));
  }
  application_.reset();
  EndByStopSignal();
  return problemCount_ > 0 ? kExitTrouble : status;
}

}  // namespace plenavo
