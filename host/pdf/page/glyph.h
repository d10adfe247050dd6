#pragma once

#include <string>

namespace plenavo {

// What a character code stands for in a font.
struct Glyph {
  Glyph() = default;
  explicit Glyph(std::u16string meaning, float width = 0);

  std::u16string text;
  float advance = 0;  // At font size 1.
  // The combining mark that it is, should it be drawn over a letter. 0 for most glyphs.
  char16_t accent = 0;
  bool isRightToLeft = false;
  bool takesWordSpacing = false;
};

}  // namespace plenavo
