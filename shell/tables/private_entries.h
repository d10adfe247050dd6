// The procedures behind the private table. host/api/search.h has their contracts.

#pragma once

#include <array>

#include "host/api/search.h"
#include "shell/tables/table_server.h"

namespace quelvix {

// In selector order.
std::array<TableEntry, search::kPrivateEntryCount> PrivateEntries();

}  // namespace quelvix
