/*
 * Gets the stem of a word from the engine and remembers it. GetStemmedString goes through LookUp,
 * which calls AskEngine for a word it does not hold. AskEngine filters the word, composes its
 * letters to Latin-1 bytes, has them stemmed and widens the result to units again. The constructor
 * sets the language, from a given code or from the host's.
 */
#include "common/words/stemmer.h"

#include <algorithm>

#include "common/plugin_state.h"
#include "common/words/normalization.h"
#include "host/api/viewer.h"

namespace quelvix {
namespace {

constexpr size_t kMaxFilteredUnits = 1023;
constexpr size_t kMaxStemBytes = 255;
// Far more than the words of one language, so that only a stream of junk starts the list afresh.
constexpr size_t kMaxKnownStems = 200'000;

struct Language {
  std::string_view code;
  uint32_t number;
};

constexpr Language kLanguages[] = {
    {"DAN", kIxDanish},     {"DEU", kIxGerman},  {"ENU", kIxEnglish}, {"ESP", kIxSpanish},
    {"FRA", kIxFrench},     {"ITA", kIxItalian}, {"NLD", kIxDutch},   {"NOR", kIxNorwegian},
    {"PTB", kIxPortuguese}, {"SVE", kIxSwedish},
};

// A combining mark, the letters that it composes with, and what each of them becomes.
struct Composition {
  char16_t mark;
  // The letter at an index in `letters` is the base at the same index composed with `mark`, so the
  // two strings must stay in step, one unit to a letter.
  std::u16string_view bases;
  std::u16string_view letters;
};

constexpr Composition kCompositions[] = {
    {u'\u0300', u"aeiou", u"àèìòù"},   {u'\u0301', u"aeiouy", u"áéíóúý"},
    {u'\u0302', u"aeiou", u"âêîôû"},   {u'\u0303', u"ano", u"ãñõ"},
    {u'\u0308', u"aeiouy", u"äëïöüÿ"}, {u'\u030A', u"a", u"å"},
    {u'\u0327', u"c", u"ç"},
};

// Empty for a word beyond Latin-1.
std::vector<uint8_t> ComposeToLatin1(WordView word) {
  std::vector<uint8_t> bytes;
  bytes.reserve(word.size());
  for (size_t i = 0; i < word.size(); ++i) {
    const char16_t code = Flipped(word[i]);
    // A mark that does not compose with the letter before it ends up here and gives up the whole
    // word, as U+0301 after "n" does.
    if (code > u'\u00FF') return {};
    const char16_t next = i + 1 < word.size() ? Flipped(word[i + 1]) : u'\0';
    // "cafe" and U+0301, five units, become the four bytes 63 61 66 E9.
    const uint8_t composed = CStemmer::GetLatin1Equivalent(code, next);
    bytes.push_back(composed ? composed : static_cast<uint8_t>(code));
    if (composed) ++i;
  }
  return bytes;
}

// Bytes from 0x80 up become units from 0xFF80 up, as E9 becomes 0xFFE9. Index keys hold stems in
// this form, so a query must make its stems the same way.
char16_t SignExtended(uint8_t byte) {
  return Flipped(static_cast<char16_t>(static_cast<int8_t>(byte)));
}

char16_t LowerCaseOfByte(uint8_t byte) { return myHXUCSToLower(Flipped(byte)); }

}  // namespace

std::string HostLanguage() {
  char code[4] = {};
  host::InterfaceLanguage(code);
  return code;
}

std::optional<std::string> GetStemmingLocaleString() {
  std::string code = HostLanguage();
  if (CStemmer::GetStemmingLocale(code) == CStemmer::kNoLanguage) return std::nullopt;
  return code;
}

CStemmer::CStemmer(const char* locale) {
  if (!gZephrelExists) return;
  int32_t status = kIxOk;
  stemmer_.reset(ixCreateStemmer(&status));
  if (status >= 0) language_ = GetStemmingLocale(locale ? locale : HostLanguage());
}

uint32_t CStemmer::GetStemmingLocale(std::string_view code) {
  const Language* language = std::ranges::find(kLanguages, code, &Language::code);
  return language != std::end(kLanguages) ? language->number : kNoLanguage;
}

uint8_t CStemmer::GetLatin1Equivalent(char16_t base, char16_t mark) {
  const Composition* row = std::ranges::find(kCompositions, mark, &Composition::mark);
  if (row == std::end(kCompositions)) return 0;
  const size_t index = row->bases.find(base);
  return index != std::u16string_view::npos ? static_cast<uint8_t>(row->letters[index]) : 0;
}

CStemmer::Stem CStemmer::GetStemmedString(WordView word, bool keepUnchanged) {
  if (!IsEnabled()) return {};
  // A word with letters beyond ASCII needs its stem even when it is its own: only in that form can
  // the stems of its inflections meet it.
  const KnownStem& stem = LookUp(word);
  // With `keepUnchanged` false, a stem equal to the word comes back empty, and KeyWriter then
  // writes no stem key.
  return {keepUnchanged || !stem.sameUnits ? stem.text : WordView(), stem.unchanged};
}

const CStemmer::KnownStem& CStemmer::LookUp(WordView word) {
  if (const auto found = known_.find(word); found != known_.end()) return found->second;
  // Ends the views handed out so far, so a caller must be done with one stem before it asks for
  // the next. Clearing before the insertion keeps the new entry.
  if (known_.size() >= kMaxKnownStems) known_.clear();
  return known_.emplace(word, AskEngine(word)).first->second;
}

CStemmer::KnownStem CStemmer::AskEngine(WordView word) {
  std::array<char16_t, kMaxFilteredUnits> buffer;
  const WordView filtered = UCSFilterString(word, buffer).text;
  const std::vector<uint8_t> latin1 = ComposeToLatin1(filtered);
  // Reached by a word of nothing but marks and by one beyond Latin-1. The empty stem is remembered
  // too, so it is not worked out again.
  if (latin1.empty()) return {};

  std::array<uint8_t, kMaxStemBytes + 1> output;
  uint32_t length = 0;
  ixStem8BitWord(stemmer_.get(), output.data(), &length, latin1.data(),
                 static_cast<uint32_t>(latin1.size()), language_, kIxLatin1);
  const std::span bytes(output.data(), std::min<size_t>(length, kMaxStemBytes));

  KnownStem stem;
  for (const uint8_t byte : bytes) stem.text += SignExtended(byte);
  // Compares bytes with bytes, so "café" can count as unchanged, while the next line compares
  // 0xFFE9 with the word's own units and finds a difference.
  stem.unchanged = std::ranges::equal(bytes, latin1, {}, LowerCaseOfByte, LowerCaseOfByte);
  stem.sameUnits = CompareWords(stem.text, filtered, true);
  return stem;
}

}  // namespace quelvix
