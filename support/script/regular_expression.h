// Regular expressions, as the host's script engine matches them.

#pragma once

#include <cstdint>
#include <vector>

#include "support/script/engine.h"

namespace quelvix {

// In 16-bit units.
struct RegExpMatch {
  int32_t start;
  int32_t length;

  bool operator==(const RegExpMatch&) const = default;
};

// The matches that are not empty, from left to right and in either case. A pattern that the engine
// refuses or gives up on ends the list. ESHFTInit must have succeeded.
std::vector<RegExpMatch> FindRegExpMatches(HXText pattern, HXText text);

}  // namespace quelvix
