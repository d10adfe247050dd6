// Reads dictionaries that may hold anything.

#pragma once

#include <optional>

#include "host/api/core.h"
#include "host/api/objects.h"

namespace quelvix {

// Nothing unless `dict` is a dictionary whose entry has that type.
inline std::optional<ZamObj> Entry(std::optional<ZamObj> dict, const char* key, ZamType type) {
  if (!dict || host::TypeOfObject(*dict) != kZamDict) return std::nullopt;
  const ZamObj value = host::LookUpKey(*dict, host::AtomFromName(key));
  return host::TypeOfObject(value) == type ? std::optional(value) : std::nullopt;
}

}  // namespace quelvix
