#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/text/characters.h"

namespace plenavo {

constexpr bool IsHyphen(char32_t character) {
  return character == U'-' || character == U'\u2010' || character == kSoftHyphen;
}

// Tells the hyphen that a typesetter put at a line's end ("regres-sion") from the one that belongs
// to its word ("Newton-Raphson", "32-bit"). Where nothing speaks for the second, it is the first.
class Hyphenation {
 public:
  explicit Hyphenation(std::u16string_view text) : text_(text) {}

  // Where the word goes on, if the hyphen at this offset is the typesetter's. That is the text's
  // end when the hyphen is the last thing in it.
  std::optional<size_t> RestOfWord(size_t hyphen);

 private:
  bool BelongsToWord(std::u16string_view head, std::u16string_view tail);
  bool Contains(const std::u16string& word) const;

  std::u16string_view text_;
  size_t lookUps_ = 0;
};

}  // namespace plenavo
