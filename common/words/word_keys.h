// The parts that word keys are made of. docs/formats/word-keys.md describes the layout.

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/words/word.h"
#include "host/api/query.h"
#include "host/api/words.h"

namespace quelvix {

// Counts the changes to the keys that words get. A cached index goes by it, so that one written
// with other keys is built anew rather than answer otherwise than a search page by page.
inline constexpr int kKeyGeneration = 2;

// Takes the first position of every pass, and stands for "everything" in a negation.
inline constexpr std::string_view kPageMarker = "ZORL_XXXDUMMY_";
// Takes the position of a word that has no key.
inline constexpr std::string_view kSkipWord = "ZORL_XXXSKIPWORD_";

inline constexpr std::string_view kFileNameTag = "ZORL_Filename";
// Followed by the name of a structure tag.
inline constexpr std::string_view kStructureTagPrefix = "TAG_";

inline constexpr char kTextLetter = 'T';
inline constexpr char kInfoLetter = 'D';
inline constexpr char kXmpFieldsLetter = 'F';
inline constexpr char kManifestLetter = 'P';

struct ObjectKind {
  char letter;
  HXContentKind content;
  uint32_t whereBit;  // 0 for a kind that no query asks for.
};

// In the order in which queries name them.
inline constexpr std::array<ObjectKind, 10> kObjectKinds = {{
    {kTextLetter, kContentText, kWhereText},
    {'B', kContentBookmarks, kWhereBookmarks},
    {'M', kContentComments, kWhereComments},
    {'X', kContentXmp, kWhereXmp},
    {'S', kContentSignatures, kWhereSignatures},
    {kInfoLetter, kContentInfo, kWhereInfo},
    {'J', kContentExif, kWhereExif},
    {'O', kContentObjects, kWhereObjects},
    {kXmpFieldsLetter, kContentXmpFields, 0},
    {kManifestLetter, kContentManifest, kWhereManifest},
}};

// How a word was normalised. The values are the letters in its key.
enum class Form : char {
  kPrimary = 0,  // Without punctuation.
  kWidthFolded = 'D',
  kUnfiltered = 'F',
  kWidthFoldedUnfiltered = 'H',
  // The marks that end a word which the next one follows straight away.
  kMarksBeforeNextWord = 'N',
};
enum class Variant : char {
  kOriginal = 'O',
  kNoDiacritics = 'I',
  kLowerCase = 'L',
  kLowerCaseNoDiacritics = 'i',
  kStem = 'S',
};
inline constexpr char kKeySeparator = ':';

// Added to an integer field's value, so that negative ones sort first.
inline constexpr uint32_t kNumberBias = 0x40000000;

// An index holds an integer field's value plus kNumberBias, and a date as its day number, exactly
// from the lowest to the highest of these. A value beyond them is held as the nearer of the two,
// which then stands for itself and every value beyond it. The engine's blocks of numbers start
// at 1.
inline constexpr int64_t kLowestIndexedNumber = 1 - int64_t{kNumberBias};
inline constexpr int64_t kHighestIndexedNumber = int64_t{UINT32_MAX} - kNumberBias;
inline constexpr int64_t kFirstIndexedDay = 1;
// 10000-01-01, after every date that a PDF can name.
inline constexpr int64_t kLastIndexedDay = 2'932'897;

// The most units of a field's name that an index keeps and a query compares.
inline constexpr size_t kMaxFieldNameUnits = 127;

constexpr char GetObjectIdentifierChar(HXContentKind content) {
  for (const ObjectKind& kind : kObjectKinds) {
    if (kind.content == content) return kind.letter;
  }
  return kTextLetter;
}

// The atom of a kind of content, by its letter or its index. That of page text for an unknown one.
HXAtom GetObjectTypeAtom(char letter);
HXAtom GetObjectTypeAtom(HXWordFinder finder, uint16_t index);

// The tag of an HXInfoField; empty for a custom field.
std::string_view GetFieldTag(uint16_t field);
// The tag of a custom field is its name in UTF-8.
std::string GetCustomFieldTag(WordView name);

}  // namespace quelvix
