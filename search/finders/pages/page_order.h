#pragma once

#include <cstdint>

#include "host/api/words.h"

namespace quelvix {

// Goes through a document from a start page to the last, then through the content outside the pages
// and the pages before the start. A start at page 0, or at none, takes that content first.
class PageOrder {
 public:
  PageOrder(int32_t pageCount, int32_t startPage)
      : pageCount_(pageCount),
        start_(startPage > 0 && startPage < pageCount ? startPage : kDocumentLevel),
        page_(start_) {}

  int32_t Start() const { return start_; }
  int32_t Page() const { return page_; }
  int32_t PagesDone() const { return done_; }

  // False once every page has had its turn.
  bool Advance() {
    ++done_;
    if (++page_ >= pageCount_) page_ = kDocumentLevel;
    return page_ != start_;
  }

 private:
  int32_t pageCount_;
  int32_t start_;
  int32_t page_;
  int32_t done_ = 0;
};

}  // namespace quelvix
