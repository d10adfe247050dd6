// CHXText: changing and cutting up the characters.

#include <algorithm>

#include "support/strings/utf16.h"
#include "support/text/text.h"

namespace quelvix {
namespace {

// Offsets passed to snarf and snarfEntry count bytes while positions in a u16string_view count
// units, so both methods divide by this on the way in and multiply on the way out.
constexpr size_t kUnitSize = sizeof(char16_t);
constexpr size_t kNotFound = std::u16string_view::npos;

// Must stay in ascending order, because IsZeroDigit looks values up with binary_search.
constexpr uint32_t kZeroDigits[] = {0x30,  0x660,  0x6F0,  0x966,  0x9E6,  0xA66, 0xAE6,
                                    0xB66, 0xBE6,  0xC66,  0xCE6,  0xD66,  0xE50, 0xED0,
                                    0xF20, 0x1040, 0x1368, 0x17E0, 0x1810, 0xFF10};
constexpr uint32_t kDigitCount = 10;

bool IsZeroDigit(uint32_t character) { return std::ranges::binary_search(kZeroDigits, character); }

bool IsLineEnd(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

}  // namespace

void CHXText::setUnits(const std::u16string& units) {
  if (text_) host::SetTextFromUnicode(text_, units.c_str(), kUtf16HostEndian);
}

void CHXText::replace(const char* placeholder, const CHXText& by) {
  if (text_) host::ReplacePlaceholder(text_, placeholder, by.text_);
}

void CHXText::replace(const CHXText& what, const CHXText& by) {
  if (text_) host::ReplaceInText(text_, what.text_, by.text_);
}

// The strip functions work in place on a copy, whose size() stays as it was. setUnits passes on
// only c_str(), so no length goes with it. A zero result from the strip function empties the text
// instead.
void CHXText::stripSpaces(bool all) {
  std::u16string stripped(units());
  if (all ? miUCSStripAll(stripped.data()) : miUCSStrip(stripped.data())) {
    setUnits(stripped);
  } else {
    clear();
  }
}

void CHXText::normalizeEndOfLineFast() {
  const std::u16string_view source = units();
  std::u16string result;
  for (size_t at = 0; at < source.size(); ++at) {
    const char16_t unit = source[at];
    const char16_t next = at + 1 < source.size() ? source[at + 1] : u'\0';
    // Two different line ends in a row count as one, two equal ones as two: "a\r\n\nb" becomes
    // "a\n\nb".
    if (IsLineEnd(unit) && IsLineEnd(next) && next != unit) ++at;
    result += IsLineEnd(unit) ? u'\n' : unit;
  }
  setUnits(result);
}

void CHXText::replaceDigits(uint32_t sourceZero, uint32_t targetZero) {
  if (sourceZero == targetZero || !IsZeroDigit(sourceZero) || !IsZeroDigit(targetZero)) return;
  std::u16string result(units());
  for (char16_t& unit : result) {
    // The subtraction is unsigned, so a unit below sourceZero wraps to a huge value and the one
    // comparison rules it out too. From 0x30 to 0x660, the unit 0x35 gives digit 5 and becomes
    // 0x665.
    const uint32_t digit = unit - sourceZero;
    if (digit < kDigitCount) unit = static_cast<char16_t>(targetZero + digit);
  }
  setUnits(result);
}

int32_t CHXText::snarf(int32_t offset, const CHXText& open, const CHXText& close,
                       CHXText& part) const {
  part.erase(true);
  const std::u16string_view all = units();
  if (offset < 0 || offset / kUnitSize >= all.size()) return 0;

  const size_t opening = all.find(open.units(), offset / kUnitSize);
  if (opening == kNotFound) return 0;
  const size_t start = opening + open.units().size();
  const size_t end = close.isEmpty() ? kNotFound : all.find(close.units(), start);
  // Without a closing mark end is npos, and substr cuts the oversized length down to the rest of
  // the text. With "(" and ")" in "a(bc)d", part is "bc" and the result is 10, the byte offset of
  // "d".
  part = FromUnits(all.substr(start, end - start));
  const size_t next = end == kNotFound ? all.size() : end + close.units().size();
  return static_cast<int32_t>(next * kUnitSize);
}

// Commas inside quotation marks don't separate, and the marks themselves are dropped. From offset
// 0, `"a,b", c` gives "a,b" with offset 12, then "c" with offset 16, then false. An empty entry
// also returns false, but with offset moved past it.
bool CHXText::snarfEntry(uint32_t& offset, CHXText& entry) const {
  entry.erase(true);
  const std::u16string_view all = units();
  size_t at = offset / kUnitSize;
  if (at >= all.size()) return false;

  while (at < all.size() && miUCSIsSpace(all[at])) ++at;
  std::u16string collected;
  for (bool quoted = false; at < all.size();) {
    const char16_t unit = all[at++];
    if (unit == u',' && !quoted) break;
    if (unit == u'"') {
      quoted = !quoted;
    } else {
      collected += unit;
    }
  }
  while (!collected.empty() && miUCSIsSpace(collected.back())) collected.pop_back();

  offset = static_cast<uint32_t>(at * kUnitSize);
  entry = FromUnits(collected);
  return !collected.empty();
}

}  // namespace quelvix
