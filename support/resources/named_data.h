// Icons ("name.png") and bundles ("name.bundle") among the resources of the interface language.

#pragma once

#include <cstdint>

#include "support/memory/alloc.h"
#include "support/memory/handles.h"

namespace quelvix {

// A copy of the resource's bytes, or null when there is no such resource.
HostBlock<char> mdGetDataFromName(const char* name, uint32_t& size);

// A stream that loads the bytes when it is first read, or null when there is no such resource.
OwnedStream mdGetIconDataFromName(const char* name);

}  // namespace quelvix
