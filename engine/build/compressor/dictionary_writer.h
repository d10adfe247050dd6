#pragma once

#include <cstdint>
#include <string_view>

#include "engine/build/compressor/posting_list_writer.h"
#include "engine/core/btree/btree_writer.h"
#include "engine/core/format/word_info.h"
#include "engine/core/io/temporary_file.h"

namespace zephrel {

// Builds the dictionary and the word data of a partition from its keys in ascending order. It
// throws kIxGeneralError when the dictionary cannot be written, and kIxWriteError for a list.
class DictionaryWriter {
 public:
  explicit DictionaryWriter(ListMode mode);

  // The list that takes the entries of the next key.
  PostingListWriter& StartWord();

  // Stores the key, unless its list is empty. A word list knows its own hits; the others are given
  // theirs.
  void EndWord(std::string_view key, uint32_t hits);

  // Completes the tree and hands over the word data, which is null when no key was stored.
  TemporaryFile Finish();

  // The keys that were left out count too.
  uint32_t WordCount() const { return wordCount_; }
  WriteBTreeT& Tree() { return tree_; }

 private:
  bool InsertWithInlineList(std::string_view key, const WordIndexInfoT& info);
  void InsertWithListOnDisk(std::string_view key, WordIndexInfoT info);

  ListMode mode_;
  TemporaryFile wordData_;
  PostingListWriter list_;
  WriteBTreeT tree_;
  uint32_t listOffset_ = 0;
  uint32_t wordCount_ = 0;
  bool empty_ = true;
};

}  // namespace zephrel
