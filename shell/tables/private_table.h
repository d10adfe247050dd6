#pragma once

namespace quelvix {

// Serves the table "QuelvixPrivate", through which the host's search window works.
bool SetUpSearchPrivHFTServer();

}  // namespace quelvix
