#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plenavo {

// Looks a key up in a packed string table. A damaged table holds no key.
std::optional<std::u16string> FindInStringTable(std::string_view bytes, std::string_view key);

}  // namespace plenavo
