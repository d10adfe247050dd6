#include "common/words/typed_words.h"

#include <algorithm>
#include <utility>

#include "support/memory/handles.h"
#include "support/strings/hex.h"

namespace quelvix {
namespace {

constexpr size_t kEscapeIntroUnits = 2;
constexpr size_t kEscapeDigits = 4;
// The most units that one typed character may become.
constexpr size_t kMaxUnitsPerCharacter = 254;

bool IsHexDigit(char16_t unit) { return HexDigitValue(Flipped(unit)).has_value(); }

// The digits of an escape that begins the text: four, or fewer that end it. Without them the text
// is what it seems, such as "\\usepackage" or "\\url".
std::optional<WordView> EscapeDigits(WordView text) {
  if (text.size() <= kEscapeIntroUnits || text[1] != Flipped(u'u') ||
      (text[0] != Flipped(u'\\') && text[0] != Flipped(u'\u00A5'))) {
    return std::nullopt;
  }
  const WordView digits = text.substr(kEscapeIntroUnits, kEscapeDigits);
  const bool endsText = kEscapeIntroUnits + digits.size() == text.size();
  if (!std::ranges::all_of(digits, IsHexDigit) || (digits.size() < kEscapeDigits && !endsText)) {
    return std::nullopt;
  }
  return digits;
}

char16_t UnitNamedBy(WordView digits) {
  int code = 0;
  for (const char16_t digit : digits) code = code * 16 + *HexDigitValue(Flipped(digit));
  return Flipped(static_cast<char16_t>(code));
}

Word TextOfWord(HXWord word) {
  const CHXText text;
  host::WordText(word, text.get());
  return text.bigEndianUnits();
}

HXBool MyPDWordProc1(HXWord word, void* data) {
  Word text = TextOfWord(word);
  if (text.empty()) return false;
  static_cast<std::vector<Word>*>(data)->push_back(std::move(text));
  return true;
}

std::vector<Word> CutAtBlanks(WordView text, const QueryWordOptions& options) {
  std::vector<Word> words;
  while (!text.empty()) {
    const WordView word = text.substr(0, text.find(kSpaceUnit));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    const auto isSame = [&](WordView other) {
      return CompareWords(word, other, options.lowerCase);
    };
    if (word.empty() || (options.dropRepeatedWords && std::ranges::any_of(words, isSame))) continue;
    words.emplace_back(word);
  }
  return words;
}

Word Normalized(WordView word, const QueryWordOptions& options) {
  Word normalized;
  std::array<char16_t, kMaxUnitsPerCharacter> buffer;
  for (const char16_t& unit : word) {
    normalized += UCSStrDecompose({&unit, 1}, buffer, options.folding);
  }
  if (options.lowerCase) myHXUCSlowercase(normalized);
  return normalized;
}

// Adds the first of `subWords`, the rest of those that one typed word was split into. One that
// comes to nothing would be found in every word of a page.
void AddWordToWordList(std::vector<QueryWord>& list, std::span<const Word> subWords,
                       bool beginsTypedWord, const QueryWordOptions& options) {
  const Word normalized = Normalized(subWords.front(), options);
  QueryWord word = {.text = options.keepMarks
                                ? normalized
                                : Word(WithoutBoundingMarks(normalized, subWords.size() == 1)),
                    .squared = NonLatinSKEquivalent(subWords)};
  if (options.keepMarks && beginsTypedWord) word.lead = LeadingMarks(word.text);
  if (word.squared) word.squared->decomposition = Normalized(word.squared->decomposition, options);
  if (!word.text.empty()) list.push_back(std::move(word));
}

}  // namespace

Word UnescapedKeepingNul(WordView text) {
  if (text.size() < kEscapeIntroUnits + kEscapeDigits) return Word(text);
  Word plain;
  for (WordView rest = text; !rest.empty();) {
    if (const std::optional<WordView> digits = EscapeDigits(rest)) {
      plain += UnitNamedBy(*digits);
      rest.remove_prefix(kEscapeIntroUnits + digits->size());
    } else {
      plain += rest.front();
      rest.remove_prefix(1);
    }
  }
  return plain;
}

void UnescapeUnicodeSequences(Word& text) {
  text = UnescapedKeepingNul(text);
  text.resize(std::min(text.size(), text.find(u'\0')));
}

std::vector<Word> SplitWordWithWordFinder(WordView word, uint16_t wordFinderVersion) {
  std::vector<Word> words;
  if (word.empty()) return words;
  std::u16string units(word);
  FLIP_BYTES(units);
  const auto bytesWithTerminator = static_cast<int32_t>((units.size() + 1) * sizeof(char16_t));
  Guarded([&] {
    const OwnedWordFinder splitter(host::NewTextSplitter(static_cast<int16_t>(wordFinderVersion)));
    host::SplitText(splitter.get(), units.c_str(), bytesWithTerminator, host::Bound(MyPDWordProc1),
                    &words);
  });
  return words;
}

bool IsLocalizedKeyword(StrIDS id, WordView word) {
  return CHXText(id).bigEndianUnits() == LowerCased(word);
}

std::optional<char16_t> OperatorOfKeyword(WordView word) {
  if (IsLocalizedKeyword(IDS_AND, word)) return u'&';
  if (IsLocalizedKeyword(IDS_OR, word)) return u'|';
  if (IsLocalizedKeyword(IDS_NOT, word)) return u'!';
  return std::nullopt;
}

std::vector<QueryWord> GetWordsFromUserStringAcquire(HXText typed,
                                                     const QueryWordOptions& options) {
  Word text = WordOf(typed);
  UnescapeUnicodeSequences(text);
  std::vector<QueryWord> list;
  for (const Word& word : CutAtBlanks(text, options)) {
    const std::vector<Word> subWords = SplitWordWithWordFinder(word, kNewestWordFinderVersion);
    const size_t first = list.size();
    for (size_t i = 0; i < subWords.size(); ++i) {
      AddWordToWordList(list, std::span(subWords).subspan(i), i == 0, options);
    }
    if (list.size() > first) list[first].groupSize = list.size() - first;
  }
  return list;
}

HXBool MyPDWordProc(HXWord word, void* data) {
  JoinedWords& joined = *static_cast<JoinedWords*>(data);
  Word text = TextOfWord(word);
  if (joined.keywordsAsOperators) {
    if (const std::optional<char16_t> symbol = OperatorOfKeyword(text)) text = Flipped(*symbol);
  }
  if (!joined.text.empty()) joined.text += kSpaceUnit;
  joined.text += text;
  return true;
}

}  // namespace quelvix
