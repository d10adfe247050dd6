// Regular expressions, as the host's script engine matches them.

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "support/script/engine.h"

namespace quelvix {

// In 16-bit units.
struct RegExpMatch {
  int32_t start;
  int32_t length;

  bool operator==(const RegExpMatch&) const = default;
};

// The matches that are not empty, from left to right and in either case. Nothing when the engine
// refuses the pattern or gives up on it. ESHFTInit must have succeeded.
std::optional<std::vector<RegExpMatch>> FindRegExpMatches(HXText pattern, HXText text);

}  // namespace quelvix
