#pragma once

#include <algorithm>
#include <string_view>

namespace zephrel {

// Copies a text and a NUL to a caller's buffer, whose size is the caller's business.
template <typename Char>
void CopyOut(std::string_view text, Char* out) {
  *std::ranges::copy(text, out).out = 0;
}

}  // namespace zephrel
