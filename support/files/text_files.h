// Reading lines and tagged parts of text files.

#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>

#include "host/api/types.h"
#include "support/encoded/record.h"

namespace quelvix {

// Reads the first line that is not empty from `position` on, and answers the position just after
// the byte that ends it. -1 when there is none, or when the host cannot read it.
int32_t HXFileGetLine(HXFile file, EStr& line, int32_t position);

// Copies what stands between the next two tags, as far as it fits. White space inside a tag does
// not count. False when the stream ends first, which a byte FF also does.
bool miFfind(std::FILE* stream, std::string_view startTag, std::string_view endTag,
             std::span<char> out);

}  // namespace quelvix
