// Acquires the host's function tables into their globals. None is ever released.

#pragma once

#include <cstdint>

#include "host/api/call.h"

namespace quelvix {

// On failure the table is null and its version 0.
bool GetRequestedHFT(const char* name, uint32_t minimumVersion, uint32_t& version, HFT& table);

// Both stop at the first table that the plug-in cannot do without and the host does not have.
// Set-up needs the core table in gCoreHFT.
bool AcquireSetUpTables();
bool AcquireImportedTables();

}  // namespace quelvix
