#pragma once

#include <deque>
#include <string>
#include <vector>

#include "host/pdf/page/glyph.h"
#include "host/text/word_breaker.h"

namespace plenavo {

// Lines of text, each ended by '\n'.
struct TaggedText {
  std::u16string units;
  std::vector<TagChange> tags;
};

// A glyph on a line. Distances are measured along the line, in the page's units.
struct PlacedGlyph {
  const Glyph* glyph;
  float start;
  float end;
  float em;
  HXAtom tag;
};

// Turns the glyphs of a line into the text that a reader sees: gaps are spaces, an accent belongs
// to the letter under it, overprinted glyphs count once, and right-to-left scripts are turned
// round.
class Line {
 public:
  bool IsEmpty() const { return glyphs_.empty(); }

  void Add(const PlacedGlyph& placed) {
    if (placed.glyph->text.empty() && placed.glyph->advance == 0) return;
    hasAccents_ |= placed.glyph->accent != 0;
    hasRightToLeft_ |= placed.glyph->isRightToLeft;
    glyphs_.push_back(placed);
  }
  // Lets the last glyph cover this stretch too.
  void WidenLast(float start, float end);

  // Leaves the line empty.
  void MoveTo(TaggedText& text);

 private:
  void AttachAccents();
  void Attach(const PlacedGlyph& accent, PlacedGlyph& letter);
  void AppendInDrawingOrder(TaggedText& text) const;
  void AppendInLogicalOrder(TaggedText& text);

  std::vector<PlacedGlyph> glyphs_;
  std::deque<Glyph> accented_;
  bool hasAccents_ = false;
  bool hasRightToLeft_ = false;
};

}  // namespace plenavo
