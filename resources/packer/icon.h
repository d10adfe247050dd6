#pragma once

#include <filesystem>
#include <string>

namespace quelvix::packer {

// Makes a PNG of a drawing in letters: lines `x = RRGGBBAA` give each letter a colour, and every
// other line is a row of pixels.
std::string PackIcon(const std::filesystem::path& source);

}  // namespace quelvix::packer
