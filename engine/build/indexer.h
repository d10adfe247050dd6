#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/build/compressor/index_compressor.h"
#include "engine/core/base/bytes.h"
#include "engine/core/base/status.h"
#include "engine/core/format/index_options.h"
#include "engine/core/io/temporary_file.h"
#include "engine/zephrel.h"

namespace zephrel {

// Marks an index manager and an indexer.
inline constexpr uint32_t kHandleSignature = 0x7B89C641;

// One indexing session, which becomes one partition. It takes the keys, data and identifier of one
// record after another, with a boundary between records but none after the last. Whatever it has on
// disk and has not handed over goes with it.
//
// Outside a session the calls that feed or end one throw kIxNotReadyForIndexing.
class IndexerT {
 public:
  IndexerT();
  ~IndexerT();

  void StartTextIndexingSession(const IndexingOptionsT& options);

  // The word has its type byte. The flags are those of ixIndexWordSpecial.
  void IndexWord(const WordTypeT& word) { IndexWordSpecial(word, 0); }
  void IndexWordSpecial(const WordTypeT& word, uint32_t flags);

  // A name that is empty or too long is ignored.
  void StartField(std::string_view name);
  void EndField(std::string_view name) { StartField(name); }

  void IndexRecordID(std::string_view id);
  void IndexNumber(std::string_view field, uint32_t value);

  // Throws kIxEmptyRecord after a record without keys, which counts all the same. The word
  // may be null.
  void IncrementRecord(const WordTypeT* scratch);

  void StoreRecordData(ByteView data);
  void StoreMoreRecordData(ByteView data);
  void StoreRecordID(ByteView id);

  // Without this the partition is a temporary file. Names that are too long are ignored.
  void SetFinalIndexDataFileNameAndPosition(std::string_view directory, std::string_view name);
  const std::optional<std::string>& FinalName() const { return finalName_; }

  uint32_t GetDiskSpaceUsage() const;

  // Writes the partition, unless no word was indexed: the session is then empty.
  void EndIndexingSession(uint32_t* progress, uint32_t range, Status status);
  bool HasEnded() const { return empty_ || partition_; }
  bool IsEmpty() const { return empty_; }

  // Hands over the closed file of the partition; null when there is none.
  TemporaryFile GetIndexFile() { return std::move(partition_); }

  void AbortIndexingSession();

  const uint32_t signature = kHandleSignature;

 private:
  struct Session;

  Session& Running();
  void IndexKey(const WordTypeT& key, uint32_t flags);
  void IndexNumberInfo(std::string_view field, uint32_t level, uint32_t value);
  void WritePartition(IndexCompressorT& compressor, uint32_t* progress, uint32_t range,
                      Status status);

  std::unique_ptr<Session> session_;
  std::string finalDirectory_;
  std::optional<std::string> finalName_;
  TemporaryFile partition_;
  bool empty_ = false;
};

}  // namespace zephrel
