/*
 * Brings the host's words into the forms that are compared. Append folds a word once and stores
 * its text, the part within its bounding marks and its filtered form as ranges of one shared
 * buffer.
 */
#include "search/finders/pages/page_words.h"

#include <array>

namespace quelvix {
namespace {

constexpr size_t kMaxUnits = 510;
constexpr size_t kMaxDecomposedUnits = 1022;

}  // namespace

Folding FoldingOf(const QueryRecord& query) {
  return {.width = query.Has(kOptionIgnoreWidth), .diacritics = query.Has(kOptionIgnoreDiacritics)};
}

bool IsSearchedAtDocumentLevel(HXWord word) {
  const HXContentKind kind = host::WordContentKind(word);
  if (kind != kContentInfo && kind != kContentManifest) return true;
  const uint16_t field = host::WordField(word);
  if (IsFieldName(field)) return false;
  const uint16_t named = NamedFieldOf(field);
  // A manifest value stays even if its number equals that of a date field, as those numbers only
  // have that meaning for document information.
  return kind == kContentManifest || (named != kInfoCreationDate && named != kInfoModDate);
}

void PageWords::Load(const WordList& list, int32_t page) {
  Clear();
  for (int32_t i = 0; i < list.size(); ++i) {
    const HXWord word = list[i];
    if (page != kDocumentLevel || IsSearchedAtDocumentLevel(word)) Append(word);
  }
}

void PageWords::Clear() {
  units_.clear();
  words_.clear();
}

// There must be a last word. It is folded anew from the host's units with the rest attached, and
// keeps its handle.
void PageWords::ContinueLast(std::u16string_view hostUnits) {
  const HXWord word = words_.back().handle;
  words_.pop_back();
  Append(word, std::u16string(UnitsOf(word)).append(hostUnits));
}

void PageWords::Append(HXWord word, std::u16string_view hostUnits) {
  std::array<char16_t, kMaxUnits> plainBuffer;
  const std::span<char16_t> plain = CopyAsWord(hostUnits, plainBuffer);
  NormalizeDash(plain);

  std::array<char16_t, kMaxDecomposedUnits> textBuffer;
  WordView text = UCSStrDecompose(ViewOf(plain), textBuffer, folding_);
  if (lowerCase_) text = LowerCased(text, textBuffer);

  const WordView bounded = WithoutBoundingMarks(text, IsFollowedByBlank(word));
  std::array<char16_t, kMaxDecomposedUnits> filteredBuffer;
  const WordView filtered = UCSFilterString(text, filteredBuffer).text;
  const Range stored = Store(text);
  // `bounded` has to be a view into `text`, as its offset is the distance between the two. If a
  // text of "word" in quotation marks is stored at 40, its bounded part is 4 units from 41.
  const Range boundedPart = {stored.begin + static_cast<uint32_t>(bounded.data() - text.data()),
                             static_cast<uint32_t>(bounded.size())};
  words_.push_back({word, stored, boundedPart, filtered == text ? stored : Store(filtered)});
}

// Gives offsets rather than pointers, because the buffer may move as it grows.
PageWords::Range PageWords::Store(WordView text) {
  const Range range{static_cast<uint32_t>(units_.size()), static_cast<uint32_t>(text.size())};
  units_.append(text);
  return range;
}

}  // namespace quelvix
