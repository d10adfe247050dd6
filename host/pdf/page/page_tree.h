#pragma once

#include <unordered_map>
#include <vector>

#include "host/pdf/syntax/pdf_file.h"

namespace plenavo {

// Finds a document's pages. It reads as few of the tree's nodes as it can and each of them once, so
// that a few pages of a long document are cheap, and all of them take linear time.
class PageTree {
 public:
  explicit PageTree(const PdfFile& file);

  int Count() const { return count_; }
  // Null for a page that the file has lost.
  PdfObject Page(int index);

 private:
  // The number of pages in the first kid, the first two, and so on, as far as they were needed.
  using KidEnds = std::vector<int64_t>;

  PdfObject KidHolding(const PdfObject& node, int64_t& index);

  PdfObject root_;
  int count_ = 0;
  std::unordered_map<const pdf_obj*, KidEnds> nodes_;
  std::vector<PdfObject> listed_;  // All pages, when the tree's counts cannot be trusted.
};

}  // namespace plenavo
