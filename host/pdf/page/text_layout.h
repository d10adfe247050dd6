#pragma once

#include <deque>
#include <optional>
#include <string>

#include "host/pdf/page/line.h"
#include "host/pdf/syntax/bridge.h"

namespace plenavo {

// Glyphs that are shown together, on one baseline and at one size. In the page's units.
struct GlyphRun {
  fz_point origin;
  fz_point direction;  // Of length 1.
  float emWidth;
  float emHeight;
  HXAtom tag;
};

// Gathers a page's glyphs into lines. The order in which they are drawn is taken for the reading
// order: programs draw column by column, and they know their columns better than a guess would.
class TextLayout {
 public:
  void BeginRun(const GlyphRun& run);

  // The distances are from the run's origin.
  void Add(const Glyph& glyph, float start, float end) {
    const PlacedGlyph placed{&glyph, runStart_ + start, runStart_ + end, run_.emWidth, run_.tag};
    if (replacement_ == Replacement::kNone) [[likely]] {
      line_.Add(placed);
    } else {
      AddReplaced(placed);
    }
  }

  // The glyphs between these two calls stand for the given text, whatever their font says.
  void BeginReplacement(std::u16string text);
  void EndReplacement() { replacement_ = Replacement::kNone; }

  TaggedText Finish();

 private:
  enum class Replacement { kNone, kPending, kPlaced };

  bool ContinuesLine(const GlyphRun& run) const;
  void AddReplaced(PlacedGlyph placed);

  TaggedText text_;
  Line line_;
  GlyphRun run_{};
  float runStart_ = 0;  // Along the line.
  Replacement replacement_ = Replacement::kNone;
  std::u16string replacementText_;
  std::deque<Glyph> replacements_;  // Those on the line.
};

}  // namespace plenavo
