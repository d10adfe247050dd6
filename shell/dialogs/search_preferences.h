// The "Search" panel of the host's preferences window.

#pragma once

namespace quelvix {

// Makes the panel and registers it with the host, which loads it only when the user opens it.
bool Init_KVX_SrchPrefs();
void Term_KVX_SrchPrefs();

}  // namespace quelvix
