/*
 * Decides for each run of glyphs whether it continues the current line or starts a new one, and
 * moves finished lines into the text. Positions are kept as distances along the line, so runs with
 * different origins can be compared.
 */
#include "host/pdf/page/text_layout.h"

#include <algorithm>
#include <cmath>

namespace plenavo {
namespace {

// In ems: more than a superscript is raised, and less than lines are apart.
constexpr float kLargestShiftInLine = 0.7F;
// The cosine of the sharpest bend that a line of text may take.
constexpr float kSameDirection = 0.95F;

float Along(fz_point direction, fz_point v) { return direction.x * v.x + direction.y * v.y; }
float Across(fz_point direction, fz_point v) { return direction.x * v.y - direction.y * v.x; }
fz_point Between(fz_point from, fz_point to) { return {to.x - from.x, to.y - from.y}; }

}  // namespace

void TextLayout::BeginRun(const GlyphRun& run) {
  if (ContinuesLine(run)) {
    // The new origin is measured along the previous run, and the distances add up from run to run.
    runStart_ += Along(run_.direction, Between(run_.origin, run.origin));
  } else {
    // The line's glyphs may point into replacements_, so it must be emptied first.
    line_.MoveTo(text_);
    replacements_.clear();
    runStart_ = 0;
  }
  run_ = run;
}

bool TextLayout::ContinuesLine(const GlyphRun& run) const {
  const float shift = Across(run_.direction, Between(run_.origin, run.origin));
  // With em heights of 12 and 8, a shift of up to 8.4 stays on the line. The zero direction before
  // the first run never passes.
  return Along(run_.direction, run.direction) > kSameDirection &&
         std::abs(shift) <= kLargestShiftInLine * std::max(run_.emHeight, run.emHeight);
}

void TextLayout::BeginReplacement(std::u16string text) {
  replacementText_ = std::move(text);
  replacement_ = Replacement::kPending;
}

void TextLayout::AddReplaced(PlacedGlyph placed) {
  if (replacement_ == Replacement::kPending) {
    // The first glyph carries the whole text; later ones only widen it.
    placed.glyph = &replacements_.emplace_back(std::move(replacementText_));
    line_.Add(placed);
    replacement_ = Replacement::kPlaced;
  } else if (!line_.IsEmpty()) {
    line_.WidenLast(placed.start, placed.end);
  }
}

TaggedText TextLayout::Finish() {
  line_.MoveTo(text_);
  return std::move(text_);
}

}  // namespace plenavo
