/*
 * Lists the words of one page, or of the document-level content, once in the constructor, and then
 * turns them one at a time into text for an index. Read copies a word into the one shared buffer,
 * joins the piece that the page's end cut off, and answers a view of that buffer. RestOfField
 * walks the same list onwards from a word that Read answered, and gathers the value in a string of
 * its own.
 */
#include "indexing/pages/pass_words.h"

#include "common/words/normalization.h"

namespace quelvix {
namespace {

constexpr size_t kMaxValueWordUnits = 127;

}  // namespace

OwnedWordFinder NewIndexingWordFinder(PDDoc doc) {
  const OwnedWordFinderConfig config(host::NewWordFinderConfig(doc, kNewestWordFinderVersion));
  return OwnedWordFinder(host::NewWordFinder(doc, config.get()));
}

// count_ is computed from list_, so list_ must stay declared before it. A null list counts as no
// words.
PassWords::PassWords(HXWordFinder finder, int32_t page, int32_t pageCount)
    : finder_(finder),
      page_(page),
      pageCount_(pageCount),
      list_(host::AcquireWords(finder, page, kContentAny, kContentAny)),
      count_(list_ ? host::CountWords(list_.get()) : 0) {}

PassWord PassWords::Read(int32_t index) {
  const HXWord handle = host::WordAt(list_.get(), index);
  PassWord word = {.handle = handle,
                   .index = index,
                   .letter = GetObjectIdentifierChar(host::WordContentKind(handle)),
                   .field = host::WordField(handle),
                   .isFollowedByBlank = IsFollowedByBlank(handle)};

  size_t length = CopyAsWord(UnitsOf(handle), buffer_).size();
  // The join comes before NormalizeDash, so that the dashes in the joined piece are normalised
  // too.
  if (IsBrokenByPageEnd(word)) length = AppendFirstWordOfNextPage(length);
  const std::span units(buffer_.data(), length);
  NormalizeDash(units);
  word.text = ViewOf(units);
  return word;
}

Word PassWords::RestOfField(const PassWord& word, size_t maxUnits) const {
  const HXContentKind kind = host::WordContentKind(word.handle);
  Word text(word.text);
  for (int32_t index = word.index + 1; index < count_; ++index) {
    const HXWord next = host::WordAt(list_.get(), index);
    if (host::WordField(next) != word.field || host::WordContentKind(next) != kind) break;
    const std::u16string_view units = UnitsOf(next);
    // A word that does not fit ends the value and is never cut: with maxUnits 10 and 8 units
    // gathered, a word of 3 leaves the value at 8.
    if (units.size() > kMaxValueWordUnits || text.size() + units.size() > maxUnits) break;
    text += WordOf(units);
  }
  return text;
}

bool PassWords::IsBrokenByPageEnd(const PassWord& word) const {
  return word.index == count_ - 1 && page_ != kDocumentLevel && page_ != pageCount_ - 1 &&
         word.letter == kTextLetter && (host::WordFlags(word.handle) & kWordContinuesOnNextPage);
}

// Answers the new length. A host error only prevents the join.
size_t PassWords::AppendFirstWordOfNextPage(size_t length) {
  return GuardedOr(length, [&] {
    const OwnedWordList next(host::AcquireWords(finder_, page_ + 1, kContentText, kContentText));
    if (!next || host::CountWords(next.get()) == 0) return length;

    const std::u16string_view rest = UnitsOf(host::WordAt(next.get(), 0));
    // The rest is joined whole or not at all.
    if (length + rest.size() > buffer_.size()) return length;
    return length + CopyAsWord(rest, std::span(buffer_).subspan(length)).size();
  });
}

}  // namespace quelvix
