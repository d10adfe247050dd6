#pragma once

#include <deque>
#include <memory>

#include "host/pdf/page/font.h"
#include "host/pdf/page/page_tree.h"
#include "host/text/word_list.h"

namespace plenavo {

struct ReadPage {
  int index;
  WordList words;  // Of its text, and then of the form fields on it.
  // The images, forms and marked-content properties that it uses.
  std::vector<PdfObject> objects;
};

// The pages of a file, which must not change meanwhile. It keeps the last few that it has read,
// since a search looks ahead and its client looks back.
class PageReader {
 public:
  explicit PageReader(const PdfFile& file);

  int Count() const { return tree_.Count(); }
  // Null for a page that the file has lost.
  PdfObject Dictionary(int index) { return tree_.Page(index); }
  // Valid until the next call. Raises for a page that is lost or beyond all reason in size.
  const ReadPage& Read(int index);

 private:
  ReadPage Extract(int index);

  const PdfFile& file_;
  PageTree tree_;
  FontCache fonts_;
  size_t byteLimit_;
  std::deque<ReadPage> recent_;
};

}  // namespace plenavo
