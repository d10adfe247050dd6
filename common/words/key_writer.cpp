/*
 * Turns a word of a page into its index keys and hands them to the engine. IndexForms makes the
 * spellings (decomposed, without marks, width-folded), IndexForm repeats each under the word's
 * prefixes, IndexWordCaseSensitive adds the variants by case, diacritics and stem, and IndexWord
 * builds one key in the shared `key_`. `positionTaken_` ties a word's keys together: StartWord
 * clears it, the first key takes a new position and the later ones join it. A negative `status_`
 * stops further engine calls.
 */
#include "common/words/key_writer.h"

#include <algorithm>
#include <cstring>

namespace quelvix {
namespace {

// StartKey adds up to three bytes, so the longest header is 251 + 3 = 254 bytes, which still fits
// a one-byte length.
constexpr size_t kMaxPrefixBytes = 251;
// What leaves room in a key for the page marker, or for a number.
constexpr size_t kMaxTagBytes = 236;
constexpr size_t kMaxFileNameUnits = 118;
constexpr size_t kMaxUnitsWithoutDiacritics = 124;

template <typename Write>
void ForEachPrefix(const KeyPrefixes& prefixes, Write write) {
  write(std::string_view(&prefixes.letter, 1));
  if (!prefixes.fieldTag.empty()) write(prefixes.fieldTag);
  if (!prefixes.structureTag.empty()) write(prefixes.structureTag);
}

}  // namespace

void KeyWriter::IndexPageMarker() {
  if (Failed()) return;
  key_.length = 0;
  AppendToKey(kPageMarker.data(), kPageMarker.size());
  ixIndexWord(indexer_, &key_, &status_);
}

void KeyWriter::IndexFileName(WordView name) {
  name = name.substr(0, kMaxFileNameUnits);
  StartWord();
  IndexWord(kFileNameTag, Form::kPrimary, Variant::kOriginal, name);
  const Word lower = LowerCased(name);
  if (lower != name) IndexWord(kFileNameTag, Form::kPrimary, Variant::kLowerCase, lower);
}

// The unfiltered forms leave out the marks around the word, which filtering leaves out of the
// others.
void KeyWriter::IndexForms(WordView word, bool isFollowedByBlank, const KeyPrefixes& prefixes) {
  word = word.substr(0, kMaxWordUnits);
  WordBuffer unfilteredBuffer;
  WordBuffer primaryBuffer;
  // Outer marks go before filtering, so that `hadPunctuation` tells only of marks that belong to
  // the word: "C++." before a blank becomes "C++" here and "C" as the primary form, and both get
  // keys.
  const WordView unfiltered =
      WithoutBoundingMarks(UCSStrDecompose(word, unfilteredBuffer, {}), isFollowedByBlank);
  const FilteredWord primary = UCSFilterString(unfiltered, primaryBuffer);

  // A cached index gives a word of nothing but spaces a key without units, not the marker key.
  const bool keepsBlankWord = target_ == Target::kCachedIndex && !primary.hadPunctuation;
  // A word of nothing but marks, such as "...", filters to nothing: it gets the marker key here,
  // and its own text only as the unfiltered form below.
  if ((keepsBlankWord ? unfiltered : primary.text).empty()) {
    IndexMarkerKey(prefixes);
  } else {
    IndexForm(primary.text, Form::kPrimary, prefixes);
  }
  if (primary.hadPunctuation) IndexForm(unfiltered, Form::kUnfiltered, prefixes);
  // Marks that the next word follows straight away begin what a user may type inside the longer
  // word that the two make, as the "." of ".asy" in "annotation.asy".
  const WordView marks = TrailingMarks(unfiltered);
  if (!isFollowedByBlank && !marks.empty()) IndexForm(marks, Form::kMarksBeforeNextWord, prefixes);
  if (TraitsOf(word) & CharacterFacts::kChangedByDecomposing) {
    IndexFoldedForms(word, isFollowedByBlank, unfiltered, primary, prefixes);
  }
}

void KeyWriter::IndexFoldedForms(WordView word, bool isFollowedByBlank, WordView unfiltered,
                                 const FilteredWord& primary, const KeyPrefixes& prefixes) {
  WordBuffer foldedBuffer;
  WordBuffer filteredBuffer;
  const WordView folded =
      WithoutBoundingMarks(UCSStrDecompose(word, foldedBuffer, {.width = true}), isFollowedByBlank);
  const FilteredWord filtered = UCSFilterString(folded, filteredBuffer);
  if (!filtered.text.empty() && filtered.text != primary.text) {
    IndexForm(filtered.text, Form::kWidthFolded, prefixes);
  }
  if (filtered.hadPunctuation && folded != unfiltered) {
    // The structure tag is left out, so this form is written under the letter and the field tag
    // only.
    IndexForm(folded, Form::kWidthFoldedUnfiltered, {prefixes.letter, prefixes.fieldTag});
  }
}

void KeyWriter::IndexMarkerKey(const KeyPrefixes& prefixes) {
  ForEachPrefix(prefixes, [this](std::string_view prefix) {
    StartKey(prefix.substr(0, kMaxTagBytes), Form::kPrimary, Variant::kOriginal);
    AppendToKey(kPageMarker.data(), kPageMarker.size());
    WriteKey();
  });
}

void KeyWriter::IndexNumber(std::string_view tag, uint32_t value) {
  // The name of a custom field is the document's choice, and must not fail its index.
  if (Failed() || tag.size() > kMaxTagBytes) return;
  // Unlike WriteKey, this call passes no same-position flag, which is why the number comes first
  // and the text keys then join its position.
  ixIndexNumber(indexer_, reinterpret_cast<const uint8_t*>(tag.data()),
                static_cast<uint32_t>(tag.size()), value, &status_);
  positionTaken_ = true;
}

// A word without keys, say one whose tag was too long for IndexNumber, still uses up a position,
// so that the words after it keep their distance.
void KeyWriter::FinishWord() {
  if (positionTaken_) return;
  key_.length = 0;
  AppendToKey(kSkipWord.data(), kSkipWord.size());
  WriteKey();
}

void KeyWriter::IndexForm(WordView text, Form form, const KeyPrefixes& prefixes) {
  ForEachPrefix(prefixes,
                [&](std::string_view prefix) { IndexWordCaseSensitive(prefix, form, text); });
}

// Writes up to five keys, and skips a spelling equal to the one it is made from: "Café" gives
// "Café", "Cafe", "café" and "cafe", and perhaps a stem, but "cafe" only itself and perhaps a
// stem.
void KeyWriter::IndexWordCaseSensitive(std::string_view prefix, Form form, WordView text) {
  const auto indexWithoutDiacritics = [&](WordView spelling, Variant variant) {
    std::array<char16_t, kMaxUnitsWithoutDiacritics> buffer;
    const WordView bare = UCSStrDecompose(spelling, buffer, {.diacritics = true});
    if (bare != spelling) IndexWord(prefix, form, variant, bare);
  };
  IndexWord(prefix, form, Variant::kOriginal, text);
  indexWithoutDiacritics(text, Variant::kNoDiacritics);

  WordBuffer lowerBuffer;
  const WordView lower = LowerCased(text, lowerBuffer);
  if (lower != text) {
    IndexWord(prefix, form, Variant::kLowerCase, lower);
    indexWithoutDiacritics(lower, Variant::kLowerCaseNoDiacritics);
  }
  if (form != Form::kPrimary) return;
  const WordView stem = stemmer_.GetStemmedString(lower, false).text;
  if (!stem.empty()) IndexWord(prefix, form, Variant::kStem, stem);
}

void KeyWriter::IndexWord(std::string_view prefix, Form form, Variant variant, WordView text) {
  if (prefix.size() > kMaxPrefixBytes) return;
  StartKey(prefix, form, variant);
  // Whole units only: 9 bytes left hold 4 units. Longer words that agree up to there share a key.
  const size_t room = (kIxMaxWordLength - key_.length) / sizeof(char16_t);
  if (!text.empty()) AppendToKey(text.data(), std::min(text.size(), room) * sizeof(char16_t));
  WriteKey();
}

// The header is the prefix, the form unless it is primary, the variant and the separator. After a
// one-byte prefix the text begins at byte 3 for the primary form and at byte 4 for others.
void KeyWriter::StartKey(std::string_view prefix, Form form, Variant variant) {
  uint8_t* next = key_.text;
  for (const char byte : prefix) *next++ = static_cast<uint8_t>(byte);
  if (form != Form::kPrimary) *next++ = static_cast<uint8_t>(form);
  *next++ = static_cast<uint8_t>(variant);
  *next++ = kKeySeparator;
  key_.length = static_cast<uint8_t>(next - key_.text);
}

// Copies without a check: IndexWord works out the room first, and IndexMarkerKey cuts its prefix.
void KeyWriter::AppendToKey(const void* bytes, size_t count) {
  std::memcpy(key_.text + key_.length, bytes, count);
  key_.length += static_cast<uint8_t>(count);
}

void KeyWriter::WriteKey() {
  // Each engine call starts by clearing the status.
  if (Failed()) return;
  ixIndexWordSpecial(indexer_, &key_, positionTaken_ ? kIxWordSamePosition : 0, 0, &status_);
  positionTaken_ = true;
}

}  // namespace quelvix
