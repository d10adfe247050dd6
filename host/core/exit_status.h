// How the host's programs end. `plenavo dialog` hands its status on from plenavo-dialog, so both
// programs speak the same codes.

#pragma once

namespace plenavo {

enum ExitStatus : int { kExitSuccess = 0, kExitNoHits = 1, kExitTrouble = 2 };

}  // namespace plenavo
