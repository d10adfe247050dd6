// Writes one document into a cached index, pass by pass, in slices of processor time.

#pragma once

#include <cstdint>
#include <optional>

#include "common/documents/records.h"
#include "common/words/key_writer.h"
#include "indexing/pages/field_reader.h"
#include "indexing/pages/pass_words.h"

namespace quelvix {

// Host errors travel. The document, the indexer and the stemmer must outlive the writer.
class CachedDocumentWriter {
 public:
  CachedDocumentWriter(PDDoc doc, int32_t pageCount, IndexerT* indexer, CStemmer& stemmer);

  // The page of the current pass, or of the next one.
  int32_t Page() const { return page_; }
  bool IsWordFinderReady() const;
  // After an engine error the index is of no use.
  bool Failed() const { return keys_.Failed(); }
  int32_t Status() const { return keys_.Status(); }

  void StartPass();
  // Indexes the pass's words until the slice is used up. True when none is left.
  bool IndexWords();
  void EndPass();

  bool IsPastLastPage() const { return page_ == pageCount_; }
  bool StoreRecord();

 private:
  void IndexWord(const PassWord& word);
  FieldWord RoleOf(const PassWord& word);

  PDDoc doc_;
  int32_t pageCount_;
  IndexerT* indexer_;
  OwnedWordFinder finder_;
  KeyWriter keys_;
  CachedRecord record_;
  uint32_t position_ = 0;  // The last one taken.

  int32_t page_ = kDocumentLevel;
  std::optional<PassWords> words_;
  std::optional<FieldReader> fields_;  // During the document-level pass.
  int32_t nextWord_ = 0;
  uint32_t markerPosition_ = 0;
};

}  // namespace quelvix
