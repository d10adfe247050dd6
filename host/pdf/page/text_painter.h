#pragma once

#include <span>

#include "host/pdf/page/content_lexer.h"
#include "host/pdf/page/font.h"
#include "host/pdf/page/text_layout.h"

namespace plenavo {

// The part of the graphics state that decides where glyphs land.
struct TextState {
  fz_matrix toPage = fz_identity;
  Font* font = nullptr;
  float fontSize = 1;
  float characterSpacing = 0;
  float wordSpacing = 0;
  float stretch = 1;
  float leading = 0;
};

// Follows the pen through the text operators, and tells the layout where each glyph lands.
class TextPainter {
 public:
  explicit TextPainter(TextLayout& layout) : layout_(layout) {}

  void StartLineAt(const fz_matrix& matrix) { pen_ = lineStart_ = matrix; }
  void StartLineAtOffset(float x, float y) { StartLineAt(fz_pre_translate(lineStart_, x, y)); }

  // Shows the strings, and moves the pen by the numbers between them. The state must have a font.
  void Show(std::span<const Operand> pieces, const TextState& state, HXAtom tag);

 private:
  // Answers the length on the page of one unit of text space.
  float BeginRun(const TextState& state, HXAtom tag);

  TextLayout& layout_;
  fz_matrix pen_ = fz_identity;
  fz_matrix lineStart_ = fz_identity;
};

}  // namespace plenavo
