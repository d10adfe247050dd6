#include "host/cli/session.h"

#include <csignal>
#include <cstring>

#include "host/core/errors.h"
#include "host/core/idle.h"
#include "host/core/problems.h"

namespace plenavo {
namespace {

volatile std::sig_atomic_t gStopSignal = 0;

void CatchSignals() {
  struct sigaction action {};
  action.sa_handler = [](int signal) { gStopSignal = signal; };
  // A second signal ends the process at once.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before {};
    sigaction(signal, nullptr, &before);
    if (before.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
  }
  // These show as failed writes instead.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

Session::Session() : application_(std::in_place) {
  CatchSignals();
  SetProblemListener([this](std::string_view subject, std::string_view reason) {
    Problem(subject.empty() ? givenSubject_ : NameFor(subject), reason);
  });
}

Session::~Session() {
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

bool Session::IsCancelled() const { return gStopSignal || terminal_.OutputError(); }

void Session::SetSubject(std::string given, std::string absolute) {
  givenSubject_ = std::move(given);
  absoluteSubject_ = std::move(absolute);
}

std::string Session::NameFor(std::string_view absolute) const {
  if (absoluteSubject_.empty() || !absolute.starts_with(absoluteSubject_)) {
    return std::string(absolute);
  }
  std::string_view rest = absolute.substr(absoluteSubject_.size());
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
  if (gStopSignal) std::raise(gStopSignal);
  return problemCount_ > 0 ? kExitTrouble : status;
}

}  // namespace plenavo
