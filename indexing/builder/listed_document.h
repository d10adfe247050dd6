// Opens an entry of a build's file list as a document.

#pragma once

#include <memory>

#include "indexing/builder/file_list.h"

namespace quelvix {

// A file that is not a PDF is emulated by an empty document for as long as the object lives.
class ListedDocument {
 public:
  // Null when the file does not open, when its text cannot be had, and when the viewer holds it in
  // a state that differs from the file.
  static std::unique_ptr<ListedDocument> Open(const CTabulonFileInfo& entry);
  ~ListedDocument();

  const CTabulonFileInfo& Entry() const { return entry_; }
  PDDoc Doc() const { return doc_.get(); }
  int32_t PageCount() const { return pageCount_; }
  HXWordFinder WordFinder() const { return finder_.get(); }

 private:
  explicit ListedDocument(const CTabulonFileInfo& entry) : entry_(entry) {}

  bool Load();
  bool Emulate();

  const CTabulonFileInfo& entry_;
  OwnedDocument doc_;
  OwnedWordFinder finder_;
  int32_t pageCount_ = 0;
};

}  // namespace quelvix
