#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/btree/btree_reader.h"
#include "engine/core/format/keys.h"
#include "engine/core/format/partition_header.h"
#include "engine/query/language/query_lexer.h"
#include "engine/query/reader/index_reader.h"
#include "engine/query/reader/record_item_reader.h"
#include "engine/query/vectors/index_decompressor.h"

namespace zephrel {

// One partition of an open index: its dictionary with one cursor, its posting lists, and what it
// stores with each record. Failures are thrown, and leave the reader usable.
class PartitionReaderT final : public IndexReaderT, public DictionaryFunctionsT {
 public:
  explicit PartitionReaderT(uint32_t number) : number_(number) {}

  // Reads the header at the file's position. The file must outlive the reader and its vectors.
  void ReadHeader(FileClassT& file);
  // The same, and loads the top of the dictionary too.
  void OpenPartition(FileClassT& file);

  uint32_t Number() const { return number_; }
  FileClassT& File() const { return *file_; }
  uint32_t Start() const { return start_; }
  const PartitionHeader& Header() const { return header_; }
  uint32_t RecordCount() const { return header_.recordCount; }
  // How many records the partitions before this one have.
  uint32_t RecordBase() const { return recordBase_; }
  void SetRecordBase(uint32_t base) { recordBase_ = base; }

  // The dictionary. Keys include their type byte.

  // Puts the cursor on the key, or else on the next greater one, or else on the last.
  bool FindKey(std::string_view key);
  // Counts from 1. False when there is no such key.
  bool FindNthKey(uint32_t n);
  bool NextKeyOfAnyType() { return LoadedTree().NextKey(cursor_); }
  std::optional<DictionaryWord> CurrentKey() override;
  std::optional<DictionaryWord> PreviousKey() override;
  std::optional<DictionaryWord> NextKey() override;

  void DF_FindKey(void*, std::string_view key, int32_t* status) override;
  std::string_view DF_CurrentKey(void*, int32_t* status) override;
  std::string_view DF_NextKey(void*, int32_t* status) override;
  std::string_view DF_PreviousKey(void*, int32_t* status) override;

  // The key under the cursor. An inline list lasts until the cursor moves.

  std::string_view Key() const { return cursor_.Key(); }
  bool OnWord() const { return Key().starts_with(kWordKeyType); }
  WordIndexInfoT DecodeWordInformation() const;
  bool IsOnDisk() const { return DecodeWordInformation().onDisk; }
  // Its hits, standing on the first.
  VectorPtr GetCurrentQueryVector() const;

  // What a decoder needs to read this partition's posting lists.
  ListSource Lists() const { return SourceOf(header_.wordData); }
  // A decoder of the per-record table. It has no entries if the partition has no such table.
  std::unique_ptr<IndexDecompressorT> GetTermCounts() const;

  uint32_t ReadRecordInfo(std::span<uint8_t> buffer, uint32_t record,
                          ZephrelDataCursorT& cursor) override;
  uint32_t ReadMoreRecordInfo(std::span<uint8_t> buffer, ZephrelDataCursorT& cursor) override;
  uint32_t ReadRecordID(std::span<uint8_t> buffer, uint32_t record) override;

  // The answer is rewound, or null where an operator gives none. A term in brackets comes back as
  // its own list, which still holds the deleted records; an uncompressed vector never does.
  VectorPtr ProcessQuery(std::string_view query, const ZephrelRecordDeleterT* deleted) override;
  VectorPtr FindRecordID(std::string_view hexKey, const ZephrelRecordDeleterT* deleted) override;
  // The hits of one term, deleted records included.
  VectorPtr TokentoVector(std::string_view term);
  // A partition is compact as it is written, so there is nothing to do.
  void Optimize() {}

  // Readers are ordered by the keys under their cursors, and then by their numbers.
  bool operator<(const PartitionReaderT& other) const;
  bool operator>(const PartitionReaderT& other) const { return other < *this; }
  // Like strcmp, for texts that end at a blank or a NUL.
  static int TStrCmp(const char* a, const char* b);

 private:
  static constexpr uint32_t kDictionaryBuffers = 64;

  void LoadTreeOnce();
  ReadBTreeT& LoadedTree() {
    Require(treeLoaded_, kIxNoCurrentKey);
    return dictionary_;
  }
  // The word under the cursor after a move, unless the move failed or reached another type of key.
  std::optional<DictionaryWord> WordAfterMove(bool moved);
  std::string_view KeyAfterMove(bool moved, int32_t* status) const;
  ListSource SourceOf(PartitionHeader::Section section) const;
  RecordItemReader& RecordData();

  uint32_t number_;
  FileClassT* file_ = nullptr;
  uint32_t start_ = 0;
  uint32_t recordBase_ = 0;
  PartitionHeader header_;
  ReadBTreeT dictionary_{kDictionaryBuffers};
  ReadBTreeCursorT cursor_;
  bool treeLoaded_ = false;
  bool cursorValid_ = false;
  std::optional<RecordItemReader> recordData_;
  std::optional<RecordItemReader> recordIds_;
  ParameterKind lastParameter_ = ParameterKind::kFuzzy;
};

// The partitions of an index, in order.
using PartitionReaders = std::span<const std::unique_ptr<PartitionReaderT>>;

}  // namespace zephrel
