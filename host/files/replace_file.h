#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace plenavo {

// Raises unless the file at the path is still the one that the caller read.
using OldFileCheck = std::function<void(const std::filesystem::path& old)>;

// Gives a file new contents, all or nothing: `write` fills a new file in the same folder through
// its descriptor, and that file then takes the old one's name and mode. A symbolic link to the
// file stays. Raises on failure, and leaves nothing behind.
//
// `check`, when given, is asked of the old file just before the new one takes its place, and again
// of the file that the new one replaced, which it puts back when the check then fails. Another
// program's change can then be lost unnoticed only while the replacement itself runs.
void ReplaceFile(const std::filesystem::path& path, const std::function<void(int file)>& write,
                 const OldFileCheck& check = {});

// Gives the item `name` of the open folder new contents, all or nothing, as ReplaceFile does, in a
// file that the user alone may read and write. Whatever had the name is replaced, a symbolic link
// included, and never written through.
void ReplacePrivateFile(int folder, const std::filesystem::path& name,
                        const std::function<void(int file)>& write);

// Raises unless every byte was written.
void WriteAll(int file, std::string_view bytes);

}  // namespace plenavo
