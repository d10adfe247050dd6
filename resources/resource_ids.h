// The ID of a resource that the code asks for by name, such as an icon: the hash of the name. The
// packer stores it and the plug-in looks it up, so both take it from here.

#pragma once

#include <glib.h>

#include <cstdint>
#include <string>

namespace quelvix {

inline uint32_t ResourceIdOfName(std::string name) {
  const GString string{name.data(), name.size(), name.size() + 1};
  return g_string_hash(&string);
}

}  // namespace quelvix
