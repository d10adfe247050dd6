#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace plenavo {

// Gives a file new contents, all or nothing: `write` fills a new file in the same folder through
// its descriptor, and that file then takes the old one's name and mode. A symbolic link to the
// file stays. Raises on failure, and leaves nothing behind.
void ReplaceFile(const std::filesystem::path& path, const std::function<void(int file)>& write);

// Raises unless every byte was written.
void WriteAll(int file, std::string_view bytes);

}  // namespace plenavo
