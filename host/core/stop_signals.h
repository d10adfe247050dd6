// The signals that ask a process to end. The host's loops check for one and end in good order, then
// the process ends by the same signal, so that its parent sees why. Where the host does not end in
// a few seconds, stuck where nobody checks, the signal ends it there.

#pragma once

namespace plenavo {

// From here on SIGINT, SIGTERM and SIGHUP are noted instead of ending the process; a second one
// ends it at once. A signal that the process was started with ignored stays ignored, as with
// `nohup`. Broken pipes and oversized files show as failed writes instead of ending the process.
void CatchStopSignals();

// 0 until a stop signal has come.
int StopSignal();

// Ends the process by the stop signal that came, if one did.
void EndByStopSignal();

}  // namespace plenavo
