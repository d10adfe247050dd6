#pragma once

namespace quelvix {

// From now on, opening a definition file in the viewer selects its index for searching, and the
// application may not quit while an index is being embedded.
void ReplaceHostEntries();

}  // namespace quelvix
