/*
 * Measures, compares, searches, trims and classifies UTF-16 text in two forms. The byte functions
 * read units through BigEndianUnitAt, so the machine's byte order does not matter to them, and
 * they step two bytes at a time. The functions on char16_t search by whole characters, joining
 * surrogate pairs through TakeCharacter, but strip by single units. The character classes are
 * tables of inclusive ranges or of pairs, which the small predicates look up.
 */
#include "support/strings/utf16.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <utility>

namespace quelvix {
namespace {

constexpr size_t kUnitSize = sizeof(char16_t);
constexpr size_t kMaxUnitsStripped = 65535;

struct Range {
  char32_t first;
  char32_t last;
};

constexpr Range kSpaces[] = {{0x1, 0xA},       {0xD, 0xD},       {0x20, 0x20},     {0xA0, 0xA0},
                             {0x2001, 0x2003}, {0x2007, 0x200B}, {0x3000, 0x3000}, {0xE009, 0xE009},
                             {0xFEFF, 0xFEFF}, {0xFF01, 0xFF01}, {0xFF9F, 0xFF9F}};
constexpr Range kAsciiDigits{u'0', u'9'};
constexpr Range kOtherDigits[] = {{0x660, 0x669}, {0x6F0, 0x6F9}, {0x966, 0x96F}};
constexpr Range kLeadSurrogates{0xD800, 0xDBFF};
constexpr Range kTrailSurrogates{0xDC00, 0xDFFF};
// A pair holds the distance of its character from the first one beyond 16 bits, ten bits in each.
constexpr char32_t kFirstBeyondUnits = 0x10000;
constexpr int kBitsPerSurrogate = 10;
// What the lead, shifted, plus the trail exceeds the character by.
constexpr char32_t kSurrogateOffset =
    (kLeadSurrogates.first << kBitsPerSurrogate) + kTrailSurrogates.first - kFirstBeyondUnits;

constexpr std::u16string_view kCommas = u",\u3001\uFF0C";
constexpr std::pair<char16_t, char16_t> kQuotes[] = {
    {u'"', u'"'},     {u'\'', u'\''},   {0xAB, 0xBB},     {0x2018, 0x2019},
    {0x201A, 0x201B}, {0x201C, 0x201D}, {0x201E, 0x201F}, {0x2039, 0x203A}};

bool Holds(const Range& range, char32_t character) {
  return character >= range.first && character <= range.last;
}

template <size_t kCount>
bool Holds(const Range (&ranges)[kCount], char32_t character) {
  return std::ranges::any_of(ranges, [=](const Range& range) { return Holds(range, character); });
}

int AsIs(char16_t unit) { return unit; }
// std::tolower is defined only for values that fit an unsigned char, so units above 0xFF are
// compared as they are.
int LowerCased(char16_t unit) { return unit <= UCHAR_MAX ? std::tolower(unit) : unit; }

// The count is in bytes. A string that is the start of the other sorts first, since its 0 unit is
// the lowest, and a 0 in both ends the comparison before anything past the terminators is read.
int CompareUnits(const char* a, const char* b, size_t count, int (*fold)(char16_t)) {
  for (size_t at = 0; at < count; at += kUnitSize) {
    const int left = fold(BigEndianUnitAt(a + at));
    const int right = fold(BigEndianUnitAt(b + at));
    if (left != right) return left < right ? -1 : 1;
    if (left == 0) break;
  }
  return 0;
}

// Steps over one character. A surrogate without its partner is a character of its own.
char32_t TakeCharacter(const char16_t*& units) {
  const char32_t first = *units++;
  // The caller stands before the terminator, so there is a next unit to look at, and a 0 is no
  // trail.
  if (!Holds(kLeadSurrogates, first) || !Holds(kTrailSurrogates, *units)) return first;
  // For D83D DE00 this is 0x360F400 + 0xDE00 - 0x35FDC00 = 0x1F600.
  return (first << kBitsPerSurrogate) + *units++ - kSurrogateOffset;
}

// The mark is itself in kSpaces, so stripping has to start behind it or would remove it.
char16_t* AfterMark(char16_t* units) { return *units == kByteOrderMark ? units + 1 : units; }

}  // namespace

std::u16string UnitsFromBigEndian(std::string_view bytes) {
  std::u16string units(bytes.size() / kUnitSize, 0);
  for (size_t i = 0; i < units.size(); ++i) units[i] = BigEndianUnitAt(&bytes[i * kUnitSize]);
  return units;
}

std::string BigEndianFromUnits(std::u16string_view units) {
  std::string bytes;
  bytes.reserve(units.size() * kUnitSize);
  for (const char16_t unit : units) {
    bytes += static_cast<char>(unit >> CHAR_BIT);
    bytes += static_cast<char>(unit);
  }
  return bytes;
}

size_t miUCSStrlen(const char* string) {
  // A single zero byte does not end the string: "A" is 00 41, and only a whole 0 unit stops the
  // count.
  size_t length = 0;
  while (BigEndianUnitAt(string + length) != 0) length += kUnitSize;
  return length;
}

int miUCSStrncmp(const char* a, const char* b, size_t count) {
  return CompareUnits(a, b, count, AsIs);
}

int miUCSStrnicmp(const char* a, const char* b, size_t count) {
  return CompareUnits(a, b, count, LowerCased);
}

const char* miUCSStrstr(const char* string, const char* part) {
  const size_t length = miUCSStrlen(part);
  // The match is tried before the end is checked, so an empty part is found at once, even in an
  // empty string.
  for (; miUCSStrncmp(string, part, length) != 0; string += kUnitSize) {
    if (BigEndianUnitAt(string) == 0) return nullptr;
  }
  return string;
}

const char* miUCSStrchr_(const char* string, char16_t unit) {
  for (; BigEndianUnitAt(string) != 0; string += kUnitSize) {
    if (BigEndianUnitAt(string) == unit) return string;
  }
  return nullptr;
}

char* miWideStrncpy(char* target, const char* source, size_t size) {
  size_t length = 0;
  // Each step also counts room for the terminator: a size of 5 takes one unit and a size of 6
  // takes two. A subtraction from a small size would wrap round.
  while (length + 2 * kUnitSize <= size && BigEndianUnitAt(source + length) != 0) {
    length += kUnitSize;
  }
  std::copy_n(source, length, target);
  std::fill(target + length, target + size, '\0');
  return target;
}

const char16_t* miUCSStrchr(const char16_t* units, char32_t character) {
  while (*units) {
    const char16_t* start = units;
    // A pair is matched as a whole, so the answer points at its lead, and a search for a surrogate
    // finds only one without its partner.
    if (TakeCharacter(units) == character) return start;
  }
  return nullptr;
}

const char16_t* miUCSStrrchr(const char16_t* units, char32_t character) {
  const char16_t* last = nullptr;
  while (*units) {
    const char16_t* start = units;
    if (TakeCharacter(units) == character) last = start;
  }
  return last;
}

bool miUCSStrip(char16_t* units) {
  units = AfterMark(units);
  std::u16string_view kept = units;
  while (!kept.empty() && miUCSIsSpace(kept.front())) kept.remove_prefix(1);
  while (!kept.empty() && miUCSIsSpace(kept.back())) kept.remove_suffix(1);
  // The kept part may overlap its new place, so this has to be a move, and the terminator can only
  // be written after it.
  std::char_traits<char16_t>::move(units, kept.data(), kept.size());
  units[kept.size()] = 0;
  return !kept.empty();
}

bool miUCSStripAll(char16_t* units) {
  units = AfterMark(units);
  const size_t length = std::u16string_view(units).size();
  const size_t examined = std::min(length, kMaxUnitsStripped);
  char16_t* end = std::remove_if(units, units + examined, miUCSIsSpace);
  // Units beyond the examined ones are moved down with their spaces; the + 1 brings the terminator
  // along.
  std::char_traits<char16_t>::move(end, units + examined, length - examined + 1);
  return *units != 0;
}

bool miUCSIsSpace(char32_t character) { return Holds(kSpaces, character); }

bool miUCSIsComma(char32_t character) {
  return std::ranges::find(kCommas, character) != kCommas.end();
}

bool miUCSIsQuote(char32_t character, char16_t* counterpart) {
  for (const auto& [opening, closing] : kQuotes) {
    if (character != opening && character != closing) continue;
    // Either side of a pair gives the other, so 0xBB answers 0xAB, and a straight quote answers
    // itself.
    if (counterpart) *counterpart = character == opening ? closing : opening;
    return true;
  }
  return false;
}

bool miUCSIsDigit(char32_t character, bool asciiOnly) {
  return Holds(kAsciiDigits, character) || (!asciiOnly && Holds(kOtherDigits, character));
}

bool IsSurrogate(char32_t character) {
  return Holds(kLeadSurrogates, character) || Holds(kTrailSurrogates, character);
}

}  // namespace quelvix
