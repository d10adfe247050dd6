#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/btree/btree_format.h"
#include "engine/core/btree/page_builder.h"
#include "engine/core/io/temporary_file.h"

namespace zephrel {

// Builds one B-tree from keys that arrive in strictly ascending order. The operations are declared
// in the order of their use, except that the blank header may be written at any time before the
// copy. Those that touch a file return false when that fails.
class WriteBTreeT {
 public:
  void StartSession() { *this = WriteBTreeT(); }
  void StartInsertions(uint32_t pageSize);
  // Reserves the header's place at the target's position.
  bool WriteBlankHeader(FileClassT& target);

  // False when the leaf has no room; after NextPage it has. Neither the key nor the value may be
  // longer than 255 bytes.
  [[nodiscard]] bool TreeInsert(std::string_view key, ByteView value);
  bool NextPage();

  // Builds the levels above the leaves.
  bool EndInsertions();
  void EndSession() { leaf_ = PageBuilder(); }

  // Appends the pages at the target's position.
  bool CopyDataToDataFile();
  // Leaves the target flushed and positioned just after the header.
  bool WriteFullHeader();

 private:
  // Replaces the first keys of one level's pages by those of the level above.
  bool BuildNewLevel(uint32_t firstPage);
  static bool InsertKeyIntoInternalPage(PageBuilder& page, std::string_view key, uint32_t child);
  bool WriteLeafPage();
  bool WriteInternalPage(PageBuilder& page);
  bool WritePage(PageBuilder& page);

  BTreeHeader header_;
  PageBuilder leaf_;
  uint16_t keysOnLeaf_ = 0;
  std::vector<uint16_t> keyCounts_;
  std::vector<std::string> firstKeys_;  // Of the pages of the level that is being written.
  uint32_t pagesWritten_ = 0;
  // The latest pages wait in memory, so a small tree needs no file.
  std::vector<uint8_t> latestPages_;
  TemporaryFile earlierPages_;
  FileClassT* target_ = nullptr;
  uint32_t headerPosition_ = 0;
};

}  // namespace zephrel
