#include "search/finders/pages/pattern_forms.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "support/strings/hex.h"
#include "support/strings/utf16.h"

namespace quelvix {
namespace {

// What a pattern escapes to mean the character itself, in a class or outside one.
constexpr std::u16string_view kSyntaxUnits = u"\\^$.|?*+()[]{}-&";
constexpr size_t kEscapeLength = 2;
constexpr size_t kBracedDigits = 0;
constexpr size_t kHexDigits = 2;
constexpr size_t kShortCodeDigits = 4;
constexpr size_t kLongCodeDigits = 8;
constexpr char32_t kHexBase = 16;
constexpr char32_t kLastUnit = 0xFFFF;

using Ranges = std::vector<std::pair<char16_t, char16_t>>;

// One character of a pattern as it is written, and that character when it is a single unit,
// whether it is written as it is, escaped, or by its code.
struct PatternItem {
  std::u16string_view text;
  std::optional<char16_t> character;
};

// A class as it is written. A character of its own is a range of one.
struct CharacterClass {
  size_t length = 0;  // Up to its closing bracket; 0 when there is none.
  bool isNegated = false;
  // Without a class inside it and without a set operation, whose meaning what is added to it would
  // change.
  bool isPlain = true;
  Ranges ranges;
};

// The forms that the characters of a class take in the words, where they differ.
struct ClassForms {
  std::u16string units;  // Those of one unit.
  // Those of several, as the last units that may follow what comes before them.
  std::map<std::u16string, std::u16string> spellings;
};

std::optional<char16_t> AsUnit(char32_t character) {
  if (character > kLastUnit || IsSurrogate(character)) return std::nullopt;
  return static_cast<char16_t>(character);
}

bool IsAsciiAlphanumeric(char16_t unit) {
  return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') ||
         (unit >= u'A' && unit <= u'Z');
}

// A character by its code: so many hexadecimal digits, or, for kBracedDigits, any number of them
// between braces.
PatternItem ReadCode(std::u16string_view rest, size_t digits) {
  const bool isBraced = digits == kBracedDigits;
  size_t at = kEscapeLength + (isBraced ? 1 : 0);
  char32_t code = 0;
  size_t read = 0;
  for (; at < rest.size() && (isBraced || read < digits); ++at, ++read) {
    const std::optional<int> value = HexDigitValue(rest[at]);
    if (!value) break;
    // Beyond a single unit it stands for no character that is looked at.
    code = std::min(code * kHexBase + static_cast<char32_t>(*value), kLastUnit + 1);
  }
  const bool isClosed = isBraced ? rest.substr(at).starts_with(u'}') : read == digits;
  if (isBraced && isClosed) ++at;
  return {rest.substr(0, at), isClosed && read > 0 ? AsUnit(code) : std::nullopt};
}

PatternItem ReadEscape(std::u16string_view rest) {
  if (rest.size() < kEscapeLength) return {rest, std::nullopt};
  const char16_t kind = rest[1];
  const bool isBraced = rest.substr(kEscapeLength).starts_with(u'{');
  switch (kind) {
    case u'u': return ReadCode(rest, kShortCodeDigits);
    case u'U': return ReadCode(rest, kLongCodeDigits);
    case u'x': return ReadCode(rest, isBraced ? kBracedDigits : kHexDigits);
    case u'p':
    case u'P':
    case u'N':
      if (isBraced) {
        const size_t close = rest.find(u'}');
        return {rest.substr(0, close == std::u16string_view::npos ? close : close + 1),
                std::nullopt};
      }
      break;
    default: break;
  }
  // Any other escaped letter or digit is a kind of character, or a reference.
  return {rest.substr(0, kEscapeLength), IsAsciiAlphanumeric(kind) ? std::nullopt : AsUnit(kind)};
}

PatternItem ReadItem(std::u16string_view rest) {
  if (rest.front() == u'\\') return ReadEscape(rest);
  const bool isPair = IsSurrogate(rest.front()) && rest.size() > 1;
  return {rest.substr(0, isPair ? 2 : 1), AsUnit(rest.front())};
}

bool IsSetOperation(std::u16string_view rest) {
  return rest.starts_with(u"&&") || rest.starts_with(u"--");
}

// Adds the character or the range at the start of `rest`, and answers how long it is written.
size_t ReadMember(std::u16string_view rest, Ranges& ranges) {
  const PatternItem low = ReadItem(rest);
  size_t length = low.text.size();
  const std::u16string_view after = rest.substr(length);
  const bool isRange = after.size() > 1 && after.front() == u'-' && !IsSetOperation(after) &&
                       after[1] != u']' && after[1] != u'[';
  std::optional<char16_t> high = low.character;
  if (isRange) {
    const PatternItem end = ReadItem(after.substr(1));
    length += 1 + end.text.size();
    high = end.character;
  }
  if (low.character && high) ranges.emplace_back(*low.character, *high);
  return length;
}

// `pattern` begins with the class's opening bracket. A closing bracket first is a member.
CharacterClass ReadClass(std::u16string_view pattern) {
  CharacterClass found;
  size_t at = 1;
  found.isNegated = pattern.substr(at).starts_with(u'^');
  if (found.isNegated) ++at;
  const size_t first = at;
  while (at < pattern.size()) {
    const std::u16string_view rest = pattern.substr(at);
    if (rest.front() == u']' && at > first) {
      found.length = at + 1;
      return found;
    }
    if (rest.front() == u'[' || IsSetOperation(rest)) {
      found.isPlain = false;
      const size_t inner = rest.front() == u'[' ? ReadClass(rest).length : kEscapeLength;
      if (inner == 0) return found;
      at += inner;
    } else {
      at += ReadMember(rest, found.ranges);
    }
  }
  return found;
}

// A character as the page's words hold it, in the host's byte order.
Word SpelledInWords(char16_t character, Folding folding) {
  Word spelled = Decomposed(Word(1, Flipped(character)), folding);
  FLIP_BYTES(spelled);
  return spelled;
}

void AppendEscaped(std::u16string& pattern, std::u16string_view units) {
  for (const char16_t unit : units) {
    if (kSyntaxUnits.find(unit) != std::u16string_view::npos) pattern += u'\\';
    pattern += unit;
  }
}

void AddUnique(std::u16string& units, char16_t unit) {
  if (units.find(unit) == std::u16string::npos) units += unit;
}

// ASCII characters keep their form in the words.
ClassForms FormsOf(const Ranges& ranges, Folding folding) {
  ClassForms forms;
  for (const auto& [low, high] : ranges) {
    for (char32_t character = std::max<char32_t>(low, kLastAscii + 1); character <= high;
         ++character) {
      if (IsSurrogate(character)) continue;
      const Word spelled = SpelledInWords(static_cast<char16_t>(character), folding);
      if (spelled.size() == 1 && spelled.front() != character) {
        AddUnique(forms.units, spelled.front());
      } else if (spelled.size() > 1) {
        AddUnique(forms.spellings[spelled.substr(0, spelled.size() - 1)], spelled.back());
      }
    }
  }
  return forms;
}

// The class itself stays as it is written: what is added to it could join its last member to a
// range.
std::u16string AlternativesOf(const ClassForms& forms) {
  std::u16string alternatives;
  if (!forms.units.empty()) {
    alternatives += u'[';
    AppendEscaped(alternatives, forms.units);
    alternatives += u']';
  }
  for (const auto& [start, lastUnits] : forms.spellings) {
    if (!alternatives.empty()) alternatives += u'|';
    AppendEscaped(alternatives, start);
    if (lastUnits.size() > 1) alternatives += u'[';
    AppendEscaped(alternatives, lastUnits);
    if (lastUnits.size() > 1) alternatives += u']';
  }
  return alternatives;
}

void AppendClass(std::u16string& pattern, std::u16string_view written, const CharacterClass& found,
                 Folding folding) {
  const std::u16string alternatives = AlternativesOf(FormsOf(found.ranges, folding));
  if (alternatives.empty()) {
    pattern += written;
  } else if (found.isNegated) {
    pattern += u"(?:(?!" + alternatives + u")" + std::u16string(written) + u")";
  } else {
    pattern += u"(?:" + std::u16string(written) + u"|" + alternatives + u")";
  }
}

std::u16string AsPatternItem(char16_t character, Folding folding) {
  const Word spelled = SpelledInWords(character, folding);
  std::u16string item;
  AppendEscaped(item, spelled);
  return spelled.size() == 1 ? item : u"(?:" + item + u")";
}

}  // namespace

std::u16string PatternForWords(std::u16string_view pattern, Folding folding) {
  std::u16string result;
  for (size_t at = 0; at < pattern.size();) {
    const std::u16string_view rest = pattern.substr(at);
    if (rest.front() == u'[') {
      const CharacterClass found = ReadClass(rest);
      const std::u16string_view written = rest.substr(0, found.length ? found.length : rest.size());
      if (found.length && found.isPlain) {
        AppendClass(result, written, found, folding);
      } else {
        result += written;
      }
      at += written.size();
    } else {
      const PatternItem item = ReadItem(rest);
      const bool mayChange = item.character && *item.character > kLastAscii;
      result += mayChange ? AsPatternItem(*item.character, folding) : std::u16string(item.text);
      at += item.text.size();
    }
  }
  return result;
}

}  // namespace quelvix
