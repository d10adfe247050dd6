#pragma once

#include <cstdint>

namespace quelvix {

// The icon of that name as a list view's cell wants it, which `kind` names, or null. The image is
// decoded once and stays the plug-in's.
void* miGetMCLVFriendlyIcon(const char* name, uint32_t& kind);

}  // namespace quelvix
