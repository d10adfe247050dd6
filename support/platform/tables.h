#pragma once

#include <cstdint>

#include "host/api/core.h"

namespace quelvix {

// Acquires a table through `find` unless it is held. Answers whether it is held now.
template <typename Find>
bool EnsureTable(const host::Table& table, uint32_t version, const Find& find) {
  if (*table.held) return true;
  *table.held = find(host::AtomFromName(table.name), version);
  if (*table.held) *table.version = version;
  return *table.held != nullptr;
}

inline bool EnsureTable(const host::Table& table, uint32_t version) {
  return EnsureTable(table, version, host::FindTable);
}

}  // namespace quelvix
