// Writes one document as the current record of an embedded or stand-alone index, pass by pass.

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/documents/records.h"
#include "common/words/key_writer.h"
#include "indexing/builder/listed_document.h"
#include "indexing/builder/word_rules.h"
#include "indexing/pages/field_reader.h"

namespace quelvix {

// All that it is given must outlive it.
class RecordWriter {
 public:
  RecordWriter(const ListedDocument& document, IndexerT* indexer, CStemmer& stemmer,
               const WordRules& rules);

  // The page of the next pass.
  int32_t Page() const { return page_; }
  bool IsPastLastPage() const { return page_ >= document_.PageCount(); }
  int32_t PagesIndexed() const { return pagesIndexed_; }
  // The engine's first error, or 0.
  int32_t Status() const { return keys_.Failed() ? keys_.Status() : storeStatus_; }

  // Takes one pass, and fails only for the engine. A page whose words the host cannot list counts
  // as empty, and a second one in a row ends the document.
  bool IndexPage();
  bool StoreAndDestroyPageMap(bool inCollection);

 private:
  void IndexFileName();
  bool ListWords(std::optional<PassWords>& words) const;
  void IndexWords(PassWords& words);
  bool IndexDocumentLevelWord(const PassWord& word, FieldReader& fields);
  void IndexText(const PassWord& word, const KeyPrefixes& prefixes);
  void KeepWord(const PassWord& word);
  void AdvancePage(bool listed);

  const ListedDocument& document_;
  IndexerT* indexer_;
  const WordRules& rules_;
  KeyWriter keys_;
  IndexRecord record_;
  uint32_t position_ = 0;  // The last one taken.
  int32_t page_ = kDocumentLevel;
  int32_t pagesIndexed_ = 0;
  int32_t storeStatus_ = kIxOk;
  bool lastPassFailed_ = false;
};

}  // namespace quelvix
