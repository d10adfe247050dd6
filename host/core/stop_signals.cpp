#include "host/core/stop_signals.h"

#include <csignal>
#include <initializer_list>

namespace plenavo {
namespace {

volatile std::sig_atomic_t gStopSignal = 0;

bool IsIgnored(int signal) {
  struct sigaction before {};
  sigaction(signal, nullptr, &before);
  return before.sa_handler == SIG_IGN;
}

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = [](int signal) { gStopSignal = signal; };
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    if (!IsIgnored(signal)) sigaction(signal, &action, nullptr);
  }
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

int StopSignal() { return gStopSignal; }

void EndByStopSignal() {
  if (gStopSignal != 0) std::raise(gStopSignal);
}

}  // namespace plenavo
