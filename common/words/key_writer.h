// Hands the keys of words to an indexing session. Both index builders write through it.

#pragma once

#include <cstdint>
#include <string_view>

#include "common/words/normalization.h"
#include "common/words/stemmer.h"
#include "common/words/word_keys.h"
#include "engine/zephrel.h"

namespace quelvix {

// The prefixes under which one word is indexed. An empty tag is not used.
struct KeyPrefixes {
  char letter = kTextLetter;
  std::string_view fieldTag;
  std::string_view structureTag;  // With kStructureTagPrefix.
};

// Each word of a page is written as
//
//   StartWord();  any of IndexForms, IndexMarkerKey and IndexNumber;  FinishWord();
//
// and takes exactly one position. After the first engine error nothing more is written.
class KeyWriter {
 public:
  enum class Target {
    kDocumentIndex,
    kCachedIndex,  // Gives a word of nothing but spaces a key without units.
  };

  // The indexer and the stemmer must outlive the writer.
  KeyWriter(IndexerT* indexer, CStemmer& stemmer, Target target)
      : indexer_(indexer), stemmer_(stemmer), target_(target) {}

  // The first engine error, or 0.
  int32_t Status() const { return status_; }
  bool Failed() const { return status_ < 0; }

  // Each of these two takes the first position of a pass.
  void IndexPageMarker();
  void IndexFileName(WordView name);

  void StartWord() { positionTaken_ = false; }
  // Every variant of every form of a word whose dashes are normalised. `isFollowedByBlank` where a
  // blank or a line's end follows the word on its page.
  void IndexForms(WordView word, bool isFollowedByBlank, const KeyPrefixes& prefixes);
  // A key that no query for a word finds.
  void IndexMarkerKey(const KeyPrefixes& prefixes);
  // A day number, or an integer plus kNumberBias. It must come before the word's other keys.
  void IndexNumber(std::string_view tag, uint32_t value);
  // Writes the skip word when the word got no key.
  void FinishWord();

 private:
  void IndexFoldedForms(WordView word, bool isFollowedByBlank, WordView unfiltered,
                        const FilteredWord& primary, const KeyPrefixes& prefixes);
  void IndexForm(WordView text, Form form, const KeyPrefixes& prefixes);
  void IndexWordCaseSensitive(std::string_view prefix, Form form, WordView text);
  void IndexWord(std::string_view prefix, Form form, Variant variant, WordView text);
  // These two build the key; WriteKey hands it to the engine.
  void StartKey(std::string_view prefix, Form form, Variant variant);
  void AppendToKey(const void* bytes, size_t count);
  void WriteKey();

  IndexerT* indexer_;
  CStemmer& stemmer_;
  Target target_;
  int32_t status_ = kIxOk;
  bool positionTaken_ = false;
  WordTypeT key_{};
};

}  // namespace quelvix
