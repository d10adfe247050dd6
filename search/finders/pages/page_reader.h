// The words of a document's pages, as the host's word finder gives them.

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/words/word.h"
#include "host/api/query.h"
#include "host/api/words.h"
#include "support/memory/handles.h"

namespace quelvix {

class WordList {
 public:
  WordList() = default;
  explicit WordList(HXWordList list) : list_(list), size_(list ? host::CountWords(list) : 0) {}

  int32_t size() const { return size_; }
  HXWord operator[](int32_t index) const { return host::WordAt(list_.get(), index); }

 private:
  OwnedWordList list_;
  int32_t size_ = 0;
};

// Reads only the kinds of content that it was made for. Host errors pass on.
class PageReader {
 public:
  PageReader(PDDoc doc, std::span<const HXAtom> kinds);

  int32_t PageCount() const { return pageCount_; }
  WordList Words(int32_t page) const;
  SearchWordHit HitOn(HXWord word, size_t ordinal) const;

 private:
  OwnedWordFinder finder_;
  std::vector<uint16_t> selection_;
  int32_t pageCount_;
};

}  // namespace quelvix
