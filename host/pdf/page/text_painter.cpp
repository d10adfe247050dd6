#include "host/pdf/page/text_painter.h"

#include <cmath>

namespace plenavo {
namespace {

constexpr float kAdjustmentsPerEm = 1000;

// Character spacing makes s p a c e d headings, but some programs also make the gaps between words
// with it, a few letters at a time. Only moderate spacing over a longer stretch is the former.
constexpr size_t kFewestSpacedBytes = 4;
constexpr float kWidestLetterSpacing = 0.5F;  // In ems.

float Length(fz_point v) { return std::sqrt(v.x * v.x + v.y * v.y); }

size_t CountBytes(std::span<const Operand> pieces) {
  size_t count = 0;
  for (const Operand& piece : pieces) count += piece.bytes.size();
  return count;
}

}  // namespace

void TextPainter::Show(std::span<const Operand> pieces, const TextState& state, HXAtom tag) {
  Font& font = *state.font;
  const float size = std::abs(state.fontSize);
  // From here on, forward is the way that the glyphs advance.
  const float forward = (state.fontSize < 0) == font.IsVertical() ? 1 : -1;
  const float spacing = forward * state.characterSpacing;
  const float wordSpacing = forward * state.wordSpacing;
  const float adjustment = (font.IsVertical() ? size : -size) / kAdjustmentsPerEm;
  const bool isSpacedOut = spacing > 0 && CountBytes(pieces) >= kFewestSpacedBytes &&
                           spacing <= kWidestLetterSpacing * size * font.Em();
  const float padding = isSpacedOut ? spacing : 0;
  const float scale = BeginRun(state, tag);

  float travelled = 0;
  for (const Operand& piece : pieces) {
    travelled += piece.number * adjustment;
    if (piece.type != Operand::kString) continue;
    for (std::string_view codes = piece.bytes; !codes.empty();) {
      const Glyph& glyph = font.TakeGlyph(codes);
      const float width = glyph.advance * size;
      layout_.Add(glyph, travelled * scale, (travelled + width + padding) * scale);
      travelled += width + spacing + (glyph.takesWordSpacing ? wordSpacing : 0);
    }
  }

  pen_ = font.IsVertical() ? fz_pre_translate(pen_, 0, forward * travelled)
                           : fz_pre_translate(pen_, forward * travelled * state.stretch, 0);
}

float TextPainter::BeginRun(const TextState& state, HXAtom tag) {
  const fz_matrix m = fz_concat(pen_, state.toPage);
  const fz_point right = {m.a * state.stretch, m.b * state.stretch};
  const fz_point down = {-m.c, -m.d};
  const fz_point along = state.font->IsVertical() ? down : right;
  const fz_point across = state.font->IsVertical() ? right : down;

  const float scale = Length(along);
  const float toUnit = scale > 0 ? std::copysign(1 / scale, state.fontSize) : 0;
  const float em = std::abs(state.fontSize) * state.font->Em();
  layout_.BeginRun({.origin = {m.e, m.f},
                    .direction = {along.x * toUnit, along.y * toUnit},
                    .emWidth = em * scale,
                    .emHeight = em * Length(across),
                    .tag = tag});
  return scale;
}

}  // namespace plenavo
