#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace plenavo {

// The contents of the regular file `name` in the open folder, or none when the folder holds no
// such name. Raises, in words fit to follow the file's name, when the name holds anything else, a
// symbolic link among them, which is not followed, and when the file holds more than `largest`
// bytes, which are then not read. Nothing is opened that could make the caller wait, such as a
// pipe.
std::optional<std::string> ReadWholeFile(int folder, const std::filesystem::path& name,
                                         size_t largest);

}  // namespace plenavo
