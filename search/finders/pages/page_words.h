// The words of one page in the form in which they are compared.

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/words/normalization.h"
#include "search/finders/pages/page_reader.h"
#include "search/query/query_record.h"

namespace quelvix {

Folding FoldingOf(const QueryRecord& query);

// Whether a word outside the pages is content, rather than a field's name or a date.
bool IsSearchedAtDocumentLevel(HXWord word);

// All words share one buffer, which serves page after page. The handles are borrowed from the list.
class PageWords {
 public:
  PageWords(Folding folding, bool lowerCase) : folding_(folding), lowerCase_(lowerCase) {}

  // Takes the words of the list that are searched.
  void Load(const WordList& list, int32_t page);
  void Clear();
  void Append(HXWord word) { Append(word, UnitsOf(word)); }
  // Makes the last word whole, when its end is on the next page.
  void ContinueLast(std::u16string_view hostUnits);

  size_t size() const { return words_.size(); }
  HXWord Handle(size_t index) const { return words_[index].handle; }
  WordView Text(size_t index) const { return View(words_[index].text); }
  // Without the quotation marks and commas around it.
  WordView Bounded(size_t index) const { return View(words_[index].bounded); }
  // Without punctuation.
  WordView Filtered(size_t index) const { return View(words_[index].filtered); }

 private:
  struct Range {
    uint32_t begin;
    uint32_t length;
  };
  struct Entry {
    HXWord handle;
    Range text;
    Range bounded;  // Within the text.
    Range filtered;
  };

  void Append(HXWord word, std::u16string_view hostUnits);
  Range Store(WordView text);
  WordView View(Range range) const { return {units_.data() + range.begin, range.length}; }

  const Folding folding_;
  const bool lowerCase_;
  Word units_;
  std::vector<Entry> words_;
};

}  // namespace quelvix
