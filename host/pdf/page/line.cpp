#include "host/pdf/page/line.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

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

bool CanCarry(const PlacedGlyph* letter) {
  return letter && letter->glyph->text.size() < kMostUnitsWithAccents &&
         letter->glyph->accent == 0 && u_isalpha(letter->glyph->text[0]);
}

bool IsOver(const PlacedGlyph& accent, const PlacedGlyph* letter) {
  if (!CanCarry(letter)) return false;
  const float middle = (accent.start + accent.end) / 2;
  const float margin = kOverprintOffset * letter->em;
  return middle > letter->start + margin && middle < letter->end - margin;
}

// The letter that an accent belongs to, among those drawn before and after it. Null for none.
PlacedGlyph* FindCarrier(const PlacedGlyph& accent, std::span<PlacedGlyph> before,
                         std::span<PlacedGlyph> after) {
  after = after.first(std::min(after.size(), kMostUnitsWithAccents));
  const auto letter = std::ranges::find(after, 0, [](const auto& g) { return g.glyph->accent; });
  PlacedGlyph* const next = letter == after.end() ? nullptr : &*letter;
  PlacedGlyph* const previous = before.empty() ? nullptr : &before.back();

  // A combining mark's ink can lie anywhere beside its origin, but it follows its letter in reading
  // order. A spacing accent is a character of its own unless it has been moved over a letter.
  const bool isCombining = accent.glyph->accent == accent.glyph->text[0];
  if (isCombining && CanCarry(next) && next->glyph->isRightToLeft) return next;
  if (IsOver(accent, next)) return next;
  if (isCombining && CanCarry(previous) && !AreApart(*previous, accent)) return previous;
  return IsOver(accent, previous) ? previous : nullptr;
}

// Persian uses a space without width to keep the letters of one word from joining.
bool IsIdle(const PlacedGlyph& placed) {
  const bool isSpace = placed.glyph->text == u" ";
  return std::isnan(placed.start) || placed.glyph->text.empty() ||
         (isSpace && placed.end - placed.start < kOverprintOffset * placed.em);
}

inline void Append(const PlacedGlyph& placed, TaggedText& text) {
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
    const std::span<PlacedGlyph> all = glyphs_;
    PlacedGlyph* const carrier =
        placed.glyph->accent ? FindCarrier(placed, all.first(kept), all.subspan(i + 1)) : nullptr;
    if (carrier) {
      Attach(placed, *carrier);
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
  // Some fonts give a combining mark room of its own, which must not turn into a space.
  if (accent.glyph->advance > 0 && !IsOver(accent, &letter)) {
    letter.start = std::min(letter.start, accent.start);
    letter.end = std::max(letter.end, accent.end);
  }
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
  std::erase_if(glyphs_, IsIdle);
  std::ranges::stable_sort(glyphs_, {}, &PlacedGlyph::start);
  std::u16string shown;
  std::vector<const PlacedGlyph*> sources;  // Null for a gap.
  int rightToLeftLead = 0;
  for (size_t i = 0; i < glyphs_.size(); ++i) {
    const Glyph& glyph = *glyphs_[i].glyph;
    if (i > 0 && IsOverprint(glyphs_[i - 1], glyphs_[i])) continue;
    if (i > 0 && AreApart(glyphs_[i - 1], glyphs_[i])) {
      shown += u' ';
      sources.push_back(nullptr);
    }
    // A narrow glyph on top of a wide one leaves no gap behind it.
    if (i > 0) glyphs_[i].end = std::max(glyphs_[i].end, glyphs_[i - 1].end);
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
