// The words of one pass over a document: its document-level content, or one page.

#pragma once

#include <cstdint>

#include "common/words/word.h"
#include "common/words/word_keys.h"
#include "support/memory/handles.h"

namespace quelvix {

// The word finder from which indexes take their words. Host errors travel.
OwnedWordFinder NewIndexingWordFinder(PDDoc doc);

// One word, ready to be indexed.
struct PassWord {
  HXWord handle;
  int32_t index;
  WordView text;  // Cut to kMaxWordUnits, with its dashes normalised.
  char letter;
  uint16_t field;
  bool isFollowedByBlank;
};

class PassWords {
 public:
  // The host's error travels when it cannot list the words.
  PassWords(HXWordFinder finder, int32_t page, int32_t pageCount);

  int32_t Count() const { return count_; }

  // The text is valid until the next call. A word that the page's end breaks gets its rest from the
  // next page, where that rest is a word of its own too.
  PassWord Read(int32_t index);

  // A field's value from `word` on, without separators, up to `maxUnits`.
  Word RestOfField(const PassWord& word, size_t maxUnits) const;

 private:
  bool IsBrokenByPageEnd(const PassWord& word) const;
  size_t AppendFirstWordOfNextPage(size_t length);

  HXWordFinder finder_;
  int32_t page_;
  int32_t pageCount_;
  OwnedWordList list_;
  int32_t count_;
  WordBuffer buffer_;
};

}  // namespace quelvix
