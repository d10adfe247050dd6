#include "host/text/characters.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <array>
#include <string>
#include <unordered_map>

#include "host/api/characters.h"
#include "host/core/tables.h"

namespace plenavo {
namespace {

constexpr char32_t kLastUnit = 0xFFFF;
constexpr char16_t kFirstDecomposable = u'\u00A0';
constexpr char32_t kTatweel = U'\u0640';  // Only stretches an Arabic word to fill its line.
// The planes of the rarer ideographs begin with these units.
constexpr char16_t kFirstIdeographLead = 0xD840;
constexpr char16_t kLastIdeographLead = 0xD8BF;
constexpr size_t kLongestDecomposition = 18;

constexpr char16_t Swapped(char16_t unit) { return static_cast<char16_t>(unit << 8 | unit >> 8); }

bool HasCategory(char32_t character, uint32_t mask) {
  return (U_MASK(u_charType(static_cast<UChar32>(character))) & mask) != 0;
}

bool Has(char32_t character, UProperty property) {
  return u_hasBinaryProperty(static_cast<UChar32>(character), property);
}

bool IsInScript(char32_t character, UScriptCode script) {
  return uscript_hasScript(static_cast<UChar32>(character), script);
}

bool IsEastAsian(char32_t character) {
  for (const UScriptCode script :
       {USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA, USCRIPT_HANGUL, USCRIPT_BOPOMOFO}) {
    if (IsInScript(character, script)) return true;
  }
  return false;
}

// The symbols that stand for a whole word, such as a unit or an era, in one square.
bool IsSquaredWord(char32_t character) { return character >= U'\u3200' && character <= U'\u33FF'; }

// Korean is spelled in syllables, whose parts must neither match nor count as words on their own.
bool IsHangulSyllable(char32_t character) {
  return character >= U'\uAC00' && character <= U'\uD7A3';
}

// Quotation marks and commas stand around words, where a full stop, a colon or a bracket may end
// one: "e.g.", "C:", "f()".
bool IsBoundary(char16_t unit) {
  constexpr std::u16string_view kCommas = u",\u060C\u3001\uFE10\uFE11\uFE50\uFE51\uFF0C\uFF64";
  return Has(unit, UCHAR_QUOTATION_MARK) || kCommas.find(unit) != std::u16string_view::npos;
}

uint16_t ClassOf(char16_t unit) {
  if (HasCategory(unit, U_GC_ND_MASK)) return kCharDigit;
  if (HasCategory(unit, U_GC_Z_MASK | U_GC_CC_MASK | U_GC_CF_MASK)) return kCharSpace;
  if (RoleOf(unit) != CharacterRole::kPunctuation) return kCharLetter;
  if (IsBoundary(unit)) return kCharPunctuation | kCharBoundary;
  if (Has(unit, UCHAR_TERMINAL_PUNCTUATION)) return kCharPunctuation | kCharSentenceMark;
  // Angle brackets enclose an address or a name too: <user@example.org>, <stdio.h>.
  if (unit == u'<' || HasCategory(unit, U_GC_PS_MASK)) {
    return kCharPunctuation | kCharOpeningBracket;
  }
  if (unit == u'>' || HasCategory(unit, U_GC_PE_MASK)) {
    return kCharPunctuation | kCharClosingBracket;
  }
  return kCharPunctuation;
}

// The vowel signs of Indic scripts are marks too, but a word is another word without them.
bool IsDiacritic(char16_t unit) {
  // The classes from this one up place a mark beside, above or below its letter.
  constexpr uint8_t kFirstPlacingClass = 200;
  return HasCategory(unit, U_GC_MN_MASK | U_GC_ME_MASK) &&
         (Has(unit, UCHAR_DIACRITIC) || IsInScript(unit, USCRIPT_INHERITED) ||
          u_getCombiningClass(unit) >= kFirstPlacingClass);
}

// Folding first brings the two Greek small sigmas together.
char16_t LowerCaseOf(char16_t unit) {
  return static_cast<char16_t>(u_tolower(u_foldCase(unit, U_FOLD_CASE_DEFAULT)));
}

char16_t PlainFormOf(char16_t unit) {
  constexpr std::u16string_view kVariants = u"‘’‚‛′ʼ“”„‟‐‒―−⁄∕∗∣∼˜ˆ";
  constexpr std::u16string_view kTyped = u"''''''\"\"\"\"----//*|~~^";
  static_assert(kVariants.size() == kTyped.size());
  const size_t index = kVariants.find(unit);
  return index == std::u16string_view::npos ? unit : kTyped[index];
}

// Big-endian, and empty when there is none.
std::u16string Decompose(char16_t unit) {
  // A spacing accent would turn into a space with a mark on it.
  if (IsHangulSyllable(unit) || HasCategory(unit, U_GC_SK_MASK)) return {};
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* normalizer = unorm2_getNFKDInstance(&status);
  std::array<char16_t, kLongestDecomposition> units;
  const int32_t length =
      unorm2_getDecomposition(normalizer, unit, units.data(), units.size(), &status);
  std::u16string parts;
  for (int32_t i = 0; U_SUCCESS(status) && i < length; ++i) parts += Swapped(PlainFormOf(units[i]));
  return parts;
}

const char16_t* DecompositionOf(char16_t unit) {
  if (unit < kFirstDecomposable) return nullptr;
  static std::unordered_map<char16_t, std::u16string> known;
  const auto [entry, isNew] = known.try_emplace(unit);
  if (isNew) entry->second = Decompose(unit);
  return entry->second.empty() ? nullptr : entry->second.c_str();
}

template <char16_t (*kMap)(char16_t)>
HXBool MapUnit(char16_t bigEndian, char16_t* mapped) {
  *mapped = Swapped(kMap(Swapped(bigEndian)));
  return *mapped != bigEndian;
}

}  // namespace

CharacterRole RoleOf(char32_t character) {
  using enum CharacterRole;
  constexpr std::u32string_view kLineBreaks = U"\n\v\f\r\u0085\u2028\u2029";
  if (kLineBreaks.find(character) != std::u32string_view::npos) return kLineBreak;
  if (character == kZeroWidthSpace) return kWordBreak;
  if (HasCategory(character, U_GC_Z_MASK | U_GC_CC_MASK)) return kSpace;
  if (character == kTatweel || Has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
    return kInvisible;
  if (HasCategory(character, U_GC_M_MASK) || Has(character, UCHAR_GRAPHEME_EXTEND)) return kMark;
  if (IsSquaredWord(character)) return kWordByItself;
  if (HasCategory(character, U_GC_P_MASK | U_GC_S_MASK | U_GC_CF_MASK)) {
    // Words are filtered unit by unit, so a symbol of two units could not be taken off its word.
    const bool standsAlone = character > kLastUnit || Has(character, UCHAR_RADICAL);
    return standsAlone ? kWordByItself : kPunctuation;
  }
  if (character == U'ʼ' || character == U'ˆ') return kPunctuation;  // As their plain forms are.
  return IsEastAsian(character) ? kWordByItself : kLetter;
}

void ProvideCharacterCalls() {
  Provide(host::CharacterClass, [](char16_t unit) { return ClassOf(Swapped(unit)); });
  Provide(host::IsCombiningMark,
          [](char16_t unit) -> HXBool { return IsDiacritic(Swapped(unit)); });
  Provide(host::LowerCaseOf, MapUnit<LowerCaseOf>);
  Provide(host::PlainFormOf, MapUnit<PlainFormOf>);
  Provide(host::DecompositionOf, [](char16_t unit) { return DecompositionOf(Swapped(unit)); });
  Provide(host::IsWordByItself, [](char16_t unit) -> HXBool {
    return (unit >= kFirstIdeographLead && unit <= kLastIdeographLead) ||
           RoleOf(unit) == CharacterRole::kWordByItself;
  });
}

}  // namespace plenavo
