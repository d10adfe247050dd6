/*
 * Provides the calls that read words and word lists, and the one that splits typed text. SplitText
 * runs the word breaker on a list of its own and hands each word to a callback, while the other
 * calls read lists that the caller holds. Word handles point straight into a list, so they last no
 * longer than it does.
 */
#include "host/text/word_list.h"

#include "host/core/errors.h"
#include "host/core/tables.h"
#include "host/core/text.h"
#include "host/text/word_breaker.h"

namespace plenavo {
namespace {

HXWord WordAt(HXWordList list, int32_t index) {
  // The cast turns a negative index into a huge one, so a single comparison catches both ends.
  if (static_cast<size_t>(index) >= list->words.size()) Raise(kErrorBadParameter, "no such word");
  return &list->words[index];
}

void SplitText(HXWordFinder, const char16_t* units, int32_t byteCount, HXWordProc found,
               void* data) {
  if (byteCount < 0) Raise(kErrorBadParameter, "a text of negative length");
  // The length comes in bytes, two to a unit: 8 bytes are 4 units.
  const std::u16string_view text(units, byteCount / sizeof(char16_t));
  WordList list;
  // The text ends at its first null unit, or at its full length if it has none.
  BreakIntoWords({.text = text.substr(0, text.find(u'\0'))}, list);
  for (const Word& word : list.words) {
    // A callback that returns zero stops the walk. The words go away with the local list, so it
    // must copy whatever it wants to keep.
    if (!found(&word, data)) break;
  }
}

}  // namespace

void ProvideWordCalls() {
  Provide(host::ReleaseWords, [](HXWordList list) { delete list; });
  Provide(host::CountWords,
          [](HXWordList list) { return list ? static_cast<int32_t>(list->words.size()) : 0; });
  Provide(host::WordAt, WordAt);

  Provide(host::WordLength, [](HXWord word) { return static_cast<int32_t>(word->length); });
  Provide(host::WordUnits, [](HXWord word) { return word->units; });
  Provide(host::WordFlags, [](HXWord word) { return word->flags; });
  Provide(host::WordValueKind, [](HXWord word) { return word->valueKind; });
  Provide(host::WordStructureTag, [](HXWord word) { return word->structureTag; });
  Provide(host::WordContentKind, [](HXWord word) { return word->kind; });
  Provide(host::WordField, [](HXWord word) { return word->field; });
  Provide(host::WordPosition, [](HXWord word) { return word->position; });
  Provide(host::WordText, [](HXWord word, HXText text) { text->units = word->Text(); });

  Provide(host::WordFinderVersion, [](int16_t) { return kWordRulesVersion; });
  Provide(host::NewTextSplitter, [](int16_t) { return new HXWordFinderRec; });
  Provide(host::DestroyWordFinder, [](HXWordFinder finder) { delete finder; });
  Provide(host::SplitText, SplitText);
}

}  // namespace plenavo
