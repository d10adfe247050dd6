// The plug-in's main loop: searches first, and background indexing when there are none.

#pragma once

namespace quelvix {

void StartIdleWork();
void StopIdleWork();

}  // namespace quelvix
