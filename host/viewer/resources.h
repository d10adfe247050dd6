// Reads the resources of plug-ins and their language libraries.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/api/resources.h"

namespace plenavo {

// The bytes last as long as the module does.
std::optional<std::string_view> ResourceBytes(void* module, uint32_t id, const char* type);

// From the module's string tables or, failing that, from the strings that plug-ins added.
std::optional<std::u16string> LookUpString(void* module, std::string_view key);

void ProvideResourceCalls();

}  // namespace plenavo
