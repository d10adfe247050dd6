#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/text/wildcard_pattern.h"

namespace zephrel {

// Tells which words of a text the terms of a query would find.
class WordHighlighterT {
 public:
  void AddWildcard(std::string_view pattern) { patterns_.emplace_back(pattern); }

  // True if any of the patterns matches the whole word.
  bool Match(std::string_view word) const {
    return std::any_of(patterns_.rbegin(), patterns_.rend(),
                       [&](const WildcardPattern& pattern) { return pattern.Matches(word); });
  }

 private:
  std::vector<WildcardPattern> patterns_;
};

}  // namespace zephrel
