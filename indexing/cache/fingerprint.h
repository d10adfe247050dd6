// What tells one state of one document from all others. Its identifier alone does not: different
// documents can carry the same one, and some editors keep it.

#pragma once

#include <string>
#include <string_view>

#include "support/files/path_name.h"

namespace quelvix {

// 32 lower-case hexadecimal digits that change with `identity`, with the file's size and
// modification time, and with the generation of the word keys. An attachment goes by its place in
// the outermost file, and by that file.
std::string FingerprintOf(std::string_view identity, const CHXPathName& file);

}  // namespace quelvix
