#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/pdf/page/page_reader.h"

namespace plenavo {

// Where in its document an attachment is: under a key, or in an annotation of a page.
struct AttachmentPlace {
  std::string key;
  int32_t page = 0;  // From 1. 0 under a key.
  // Of the annotation on its page or, should a key repeat, of the entry among those with that key.
  int32_t index = 0;

  // NOLINTNEXTLINE(modernize-use-nullptr): the checker mistakes a defaulted comparison.
  auto operator<=>(const AttachmentPlace&) const = default;
};

// The stream that holds the file. Null when the entry only refers to a file elsewhere.
PdfObject EmbeddedFileOf(const PdfObject& fileSpec);

// The name as the document gives it, folders and all. A plain string stands for the whole entry.
std::string FileNameIn(const PdfObject& fileSpec);

// The attachments of a file, which must not change meanwhile.
class AttachmentList {
 public:
  AttachmentList(const PdfFile& file, PageReader& pages);

  // `where` has the bits that NewAttachmentWalk takes.
  std::vector<AttachmentPlace> Places(uint32_t where) const;
  // Null when there is no attachment in that place.
  PdfObject FileSpecAt(const AttachmentPlace& place) const;

 private:
  PageReader& pages_;
  std::map<AttachmentPlace, PdfObject> byKey_;
};

}  // namespace plenavo
