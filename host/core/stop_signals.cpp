#include "host/core/stop_signals.h"

#include <unistd.h>

#include <csignal>

namespace plenavo {
namespace {

// Longer than the host takes to end in good order once it has noticed a stop signal.
constexpr unsigned kGraceSeconds = 3;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t gStopSignal = 0;

bool IsIgnored(int signal) {
  struct sigaction before {};
  sigaction(signal, nullptr, &before);
  return before.sa_handler == SIG_IGN;
}

// Async-signal-safe, as all that the handlers do.
void EndBy(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void NoteStopSignal(int signal) {
  if (gStopSignal != 0) return EndBy(signal);
  gStopSignal = signal;
  alarm(kGraceSeconds);
}

// The host is stuck somewhere that does not look for the signal. Every file that it writes takes
// its name whole, so ending it here leaves none half written.
void EndByStopSignalNow(int /*alarm*/) { EndBy(gStopSignal); }

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = NoteStopSignal;
  action.sa_flags = SA_RESTART;
  // One handler at a time, so that a second signal finds the first noted.
  sigemptyset(&action.sa_mask);
  for (const int signal : kStopSignals) sigaddset(&action.sa_mask, signal);
  for (const int signal : kStopSignals) {
    if (!IsIgnored(signal)) sigaction(signal, &action, nullptr);
  }
  action.sa_handler = EndByStopSignalNow;
  sigaction(SIGALRM, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

int StopSignal() { return gStopSignal; }

void EndByStopSignal() {
  if (gStopSignal != 0) EndBy(gStopSignal);
}

}  // namespace plenavo
