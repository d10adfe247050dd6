#include "host/pdf/page/line.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "host/text/characters.h"

namespace plenavo {
namespace {

// In ems. Justified text shrinks its spaces to about 0.15, and kerning stays below 0.1.
constexpr float kNarrowestSpace = 0.12F;
constexpr float kWidestOverlap = 1.0F;
constexpr float kOverprintOffset = 0.05F;
constexpr size_t kMostUnitsWithAccents = 16;

bool AreApart(const PlacedGlyph& before, const PlacedGlyph& after) {
  const float em = std::max(before.em, after.em);
  return after.start - before.end > kNarrowestSpace * em ||
         before.start - after.start > kWidestOverlap * em;
}

// Drawing a glyph twice is a way to make it bold.
bool IsOverprint(const PlacedGlyph& before, const PlacedGlyph& after) {
  return before.glyph == after.glyph &&
         std::abs(after.start - before.start) <
             std::min(kOverprintOffset * after.em, (after.end - after.start) / 2);
}

bool IsOver(const PlacedGlyph& accent, const PlacedGlyph& letter) {
  const std::u16string& text = letter.glyph->text;
  if (letter.glyph->accent != 0 || text.empty() || text.size() > kMostUnitsWithAccents)
    return false;
  const float middle = (accent.start + accent.end) / 2;
  const float margin = kOverprintOffset * letter.em;
  return middle > letter.start + margin && middle < letter.end - margin && u_isalpha(text[0]);
}

void Append(const PlacedGlyph& placed, TaggedText& text) {
  if (placed.tag != (text.tags.empty() ? kNullAtom : text.tags.back().tag)) {
    text.tags.push_back({text.units.size(), placed.tag});
  }
  for (const char16_t unit : placed.glyph->text) text.units.push_back(unit);
}

// For each place in reading order, the index of the unit that is shown there from the left.
std::vector<int32_t> ReadingOrder(const std::u16string& shown, bool isRightToLeft) {
  std::vector<int32_t> order(shown.size());
  std::iota(order.begin(), order.end(), 0);
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  ubidi_setReorderingMode(bidi.getAlias(), UBIDI_REORDER_INVERSE_LIKE_DIRECT);
  ubidi_setPara(bidi.getAlias(), shown.data(), static_cast<int32_t>(shown.size()),
                isRightToLeft ? UBIDI_RTL : UBIDI_LTR, nullptr, &status);
  ubidi_getVisualMap(bidi.getAlias(), order.data(), &status);
  return order;
}

}  // namespace

void Line::WidenLast(float start, float end) {
  PlacedGlyph& last = glyphs_.back();
  last.start = std::min(last.start, start);
  last.end = std::max(last.end, end);
}

void Line::MoveTo(TaggedText& text) {
  if (glyphs_.empty()) return;
  if (hasAccents_) AttachAccents();
  if (hasRightToLeft_) {
    AppendInLogicalOrder(text);
  } else {
    AppendInDrawingOrder(text);
  }
  text.units += u'\n';
  glyphs_.clear();
  accented_.clear();
  hasAccents_ = hasRightToLeft_ = false;
}

void Line::AttachAccents() {
  size_t kept = 0;
  for (size_t i = 0; i < glyphs_.size(); ++i) {
    const PlacedGlyph placed = glyphs_[i];
    const bool isAccent = placed.glyph->accent != 0;
    if (isAccent && i + 1 < glyphs_.size() && IsOver(placed, glyphs_[i + 1])) {
      Attach(placed, glyphs_[i + 1]);
    } else if (isAccent && kept > 0 && IsOver(placed, glyphs_[kept - 1])) {
      Attach(placed, glyphs_[kept - 1]);
    } else {
      glyphs_[kept++] = placed;
    }
  }
  glyphs_.resize(kept);
}

void Line::Attach(const PlacedGlyph& accent, PlacedGlyph& letter) {
  Glyph& both = accented_.emplace_back(*letter.glyph);
  if (both.text == u"ı") both.text = u"i";  // It only lost its dot to make room.
  both.text += accent.glyph->accent;
  letter.glyph = &both;
}

void Line::AppendInDrawingOrder(TaggedText& text) const {
  Append(glyphs_.front(), text);
  for (size_t i = 1; i < glyphs_.size(); ++i) {
    if (IsOverprint(glyphs_[i - 1], glyphs_[i])) continue;
    if (AreApart(glyphs_[i - 1], glyphs_[i])) text.units += u' ';
    Append(glyphs_[i], text);
  }
}

// Such lines are drawn in any order, so only the places count. Each glyph is stood for by one unit
// while they are reordered, since the letters of a ligature are in reading order already.
void Line::AppendInLogicalOrder(TaggedText& text) {
  std::erase_if(glyphs_, [](const PlacedGlyph& placed) { return std::isnan(placed.start); });
  std::ranges::stable_sort(glyphs_, {}, &PlacedGlyph::start);
  std::u16string shown;
  std::vector<const PlacedGlyph*> sources;  // Null for a gap.
  int rightToLeftLead = 0;
  for (size_t i = 0; i < glyphs_.size(); ++i) {
    const Glyph& glyph = *glyphs_[i].glyph;
    if (glyph.text.empty() || (i > 0 && IsOverprint(glyphs_[i - 1], glyphs_[i]))) continue;
    if (i > 0 && AreApart(glyphs_[i - 1], glyphs_[i])) {
      shown += u' ';
      sources.push_back(nullptr);
    }
    shown += glyph.text[0];
    sources.push_back(&glyphs_[i]);
    if (u_isalpha(glyph.text[0])) rightToLeftLead += glyph.isRightToLeft ? 1 : -1;
  }

  for (const int32_t index : ReadingOrder(shown, rightToLeftLead > 0)) {
    if (sources[index]) {
      Append(*sources[index], text);
    } else {
      text.units += u' ';
    }
  }
}

}  // namespace plenavo
