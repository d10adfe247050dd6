// What the host knows about characters, in its own byte order.

#pragma once

#include <cstdint>

namespace plenavo {

// What a character is to the rules by which words break.
enum class CharacterRole : uint8_t {
  kLetter,        // Digits too.
  kMark,          // Belongs to the character before it.
  kWordByItself,  // As in Chinese.
  kPunctuation,   // Symbols too.
  kSpace,
  kLineBreak,
  kWordBreak,  // Parts two words without a space.
  kInvisible,  // Such as a soft hyphen: no part of any word.
};

inline constexpr char16_t kSoftHyphen = u'\u00AD';
inline constexpr char16_t kZeroWidthSpace = u'\u200B';

CharacterRole RoleOf(char32_t character);

void ProvideCharacterCalls();

}  // namespace plenavo
