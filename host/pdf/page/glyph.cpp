/*
 * Works out what text layout needs to know of a glyph from its text: whether it can serve as an
 * accent, and whether it runs from right to left. The constructor does this once, so later changes
 * to the text would not update these fields.
 */
#include "host/pdf/page/glyph.h"

#include <unicode/uchar.h>

#include <string_view>

#include "host/text/characters.h"

namespace plenavo {
namespace {

constexpr char16_t kFirstCombiningMark = u'\u0300';
constexpr char16_t kFirstRightToLeft = u'\u0590';

char16_t AccentOf(char16_t unit) {
  constexpr std::u16string_view kSpacing = u"`´ˆ^˜~¯ˉ˘˙¨˚˝ˇ¸˛";
  constexpr std::u16string_view kCombining =
      u"\u0300\u0301\u0302\u0302\u0303\u0303\u0304\u0304"
      u"\u0306\u0307\u0308\u030A\u030B\u030C\u0327\u0328";
  static_assert(kSpacing.size() == kCombining.size());
  const size_t index = kSpacing.find(unit);
  // The strings pair by position: the spacing acute at index 1 gives U+0301.
  if (index != std::u16string_view::npos) return kCombining[index];
  return unit >= kFirstCombiningMark && u_charType(unit) == U_NON_SPACING_MARK ? unit : 0;
}

bool IsRightToLeft(char16_t unit) {
  if (unit < kFirstRightToLeft) return false;
  const UCharDirection direction = u_charDirection(unit);
  return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

}  // namespace

Glyph::Glyph(std::u16string meaning, float width) : text(std::move(meaning)), advance(width) {
  if (text.empty()) return;
  // Many fonts give their ordinary hyphen this code. One that takes room is there to be seen.
  if (text[0] == kSoftHyphen && advance != 0) text[0] = u'-';
  // Only a lone character can be an accent; a ligature or surrogate pair keeps 0.
  if (text.size() == 1) accent = AccentOf(text[0]);
  isRightToLeft = IsRightToLeft(text[0]);
}

}  // namespace plenavo
