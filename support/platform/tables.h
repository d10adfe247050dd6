#pragma once

#include <cstdint>

#include "host/api/core.h"

namespace quelvix {

// The versions that the plug-in asks of the tables that it acquires after set-up. The support
// library acquires them itself when it is used before that.
inline constexpr uint32_t kCoreToolVersion = 0x80090001;
inline constexpr uint32_t kUserInterfaceVersion = 0x60000;
inline constexpr uint32_t kScriptInterfaceVersion = 0x70000;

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
