#pragma once

namespace quelvix {

// Serves the table "Search", through which other plug-ins reach the user's indexes.
bool SetUpSearchHFTServer();

}  // namespace quelvix
