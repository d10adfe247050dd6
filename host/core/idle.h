// The host's idle time, in which plug-ins do all their long work.

#pragma once

#include <functional>

namespace plenavo {

// Calls each idle procedure once. An error that one raises goes on to the caller as HostError.
// Answers whether any of them asked something of the host.
bool RunIdleProcs();

// Idles until `done` says so, or until there is no work left. Answers what `done` said last.
// No work is left when idle calls have stopped asking for anything and no further thread runs.
bool IdleUntil(const std::function<bool()>& done);
void IdleUntilQuiet();

void ProvideIdleCalls();

}  // namespace plenavo
