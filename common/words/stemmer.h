// The stems of words, in ten languages.

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "common/words/word.h"
#include "engine/zephrel.h"
#include "support/memory/alloc.h"

namespace quelvix {

// The host's interface language, such as "ENU".
std::string HostLanguage();
// The same when words of that language can be stemmed.
std::optional<std::string> GetStemmingLocaleString();

// Stems lower-case words. A stem's units are its Latin-1 bytes with their sign extended, so that
// 0xE9 becomes 0xFFE9: indexes store stems in that form.
class CStemmer : public CmiAlloc {
 public:
  static constexpr uint32_t kNoLanguage = 0;

  struct Stem {
    WordView text;           // Empty when there is none. Valid until the next call.
    bool unchanged = false;  // The word is its own stem.
  };

  // `locale` is a three-letter code, or null for the host's language. Without the engine, or for a
  // language that it cannot stem, no word has a stem.
  explicit CStemmer(const char* locale = nullptr);

  // The engine's number of a language.
  static uint32_t GetStemmingLocale(std::string_view code);
  // The Latin-1 letter made of a letter and a mark, both in the host's byte order. 0 without one.
  static uint8_t GetLatin1Equivalent(char16_t base, char16_t mark);

  bool IsEnabled() const { return language_ != kNoLanguage; }

  // Punctuation is left out first, and a word beyond Latin-1 has no stem. Without `keepUnchanged`
  // neither has one whose stem has the very same units.
  Stem GetStemmedString(WordView word, bool keepUnchanged);

 private:
  struct KnownStem {
    Word text;
    bool unchanged = false;
    bool sameUnits = false;
  };
  struct WordHash : std::hash<WordView> {
    using is_transparent = void;
  };

  const KnownStem& LookUp(WordView word);
  KnownStem AskEngine(WordView word);

  std::unique_ptr<StemmerT, void (*)(StemmerT*)> stemmer_{nullptr, ixDeleteStemmer};
  uint32_t language_ = kNoLanguage;
  // Stemming costs many times more than a look-up, and a text repeats its words.
  std::unordered_map<Word, KnownStem, WordHash, std::equal_to<>> known_;
};

}  // namespace quelvix
