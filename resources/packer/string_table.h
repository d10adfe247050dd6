#pragma once

#include <filesystem>
#include <string>

namespace quelvix::packer {

// Packs the lines `KEY = "text"` of a source. See docs/formats/string-tables.md.
std::string PackStringTable(const std::filesystem::path& source);

}  // namespace quelvix::packer
