#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/btree/btree_cursor.h"
#include "engine/core/btree/btree_format.h"
#include "engine/core/btree/dictionary_functions.h"
#include "engine/core/io/file.h"

namespace zephrel {

// Finds and walks the keys of a stored B-tree, whose pages come through its file's block cache. A
// page that is damaged or cannot be read throws kIxGeneralError.
class ReadBTreeT final : public DictionaryFunctionsT {
 public:
  // `buffers` is by how many pages the tree lets the file's cache grow.
  explicit ReadBTreeT(uint32_t buffers) : buffers_(buffers) {}
  ReadBTreeT(const ReadBTreeT&) = delete;
  ReadBTreeT& operator=(const ReadBTreeT&) = delete;
  ~ReadBTreeT() { ReduceBuffers(buffers_); }

  // Reads the header at the file's position. False unless it describes a tree inside the file,
  // which must outlive the reader.
  bool ReadHeader(FileClassT& file);
  // Either must succeed before a key is sought. The second also warms the cache with the top of the
  // tree.
  bool LoadTree();
  bool FastLoadTreeInfo();

  bool IsEmpty() const { return header_.root == kNoRootPage; }
  uint32_t NumKeys() const { return header_.keys; }
  uint32_t PagesStart() const { return pagesStart_; }

  // Puts the cursor on the key and answers true, or else on the next greater key. Where there is
  // none it stays on the last.
  bool FindKey(ReadBTreeCursorT& cursor, std::string_view key);
  // Counts from 1. False when there is no such key.
  bool GetNthKey(ReadBTreeCursorT& cursor, uint32_t n);
  // False at the end of the tree, where the cursor stays.
  bool NextKey(ReadBTreeCursorT& cursor) { return cursor.NextInPage() || NextLeaf(cursor); }
  bool PreviousKey(ReadBTreeCursorT& cursor);

  // Forms that copy the key out. The two moves leave the buffer's first byte alone.
  static void CurrentKey(const ReadBTreeCursorT& cursor, uint8_t* bytes, uint32_t& length);
  bool NextKey(ReadBTreeCursorT& cursor, uint8_t* bytes, uint32_t& length);
  bool PreviousKey(ReadBTreeCursorT& cursor, uint8_t* bytes, uint32_t& length);

  // These change the tree's share of the cache. False before the header has been read.
  bool AddBuffers(uint32_t count);
  bool ReduceBuffers(uint32_t count);
  bool SetNumBuffers(uint32_t count);

 private:
  static constexpr uint32_t kReadAheadPages = 64;

  uint32_t PageOffset(uint32_t page) const { return pagesStart_ + page * header_.pageSize; }
  const uint8_t* TryFetchPage(uint32_t page);
  ByteView FetchPage(uint32_t page);
  uint32_t FindLeaf(std::string_view key);
  bool NextLeaf(ReadBTreeCursorT& cursor);
  void LoadKeyCounts();

  FileClassT* file_ = nullptr;
  BTreeHeader header_;
  uint32_t pagesStart_ = 0;  // From the start of the file.
  std::vector<uint8_t> root_;
  std::vector<uint64_t> keysThroughLeaf_;  // Read on first use.
  uint32_t buffers_;
  uint32_t readAhead_ = kReadAheadPages;
};

}  // namespace zephrel
