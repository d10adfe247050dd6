#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/manager/dictionary_walk.h"
#include "engine/query/reader/partition_reader.h"
#include "engine/query/vectors/uncompressed_vector.h"
#include "engine/zephrel.h"

namespace zephrel {

// Joins the answers of an index's partitions into answers for the whole index, in its own record
// numbers. It is a view, made for one call. Failures are thrown.
class Retrieval {
 public:
  // There is at least one partition.
  Retrieval(PartitionReaders partitions, const ZephrelRecordDeleterT& deleted,
            const IndexingOptionsT& options)
      : partitions_(partitions), deleted_(deleted), options_(options) {}

  // Null when no partition has a hit.
  ResultPtr ProcessQuery(std::string_view text) const;
  // Either text may be null. Null when nothing is found, ranked or not.
  ResultPtr ProcessRankedQuery(const char* rankedText, const char* booleanText, uint32_t limit,
                               bool normalize) const;

  // These return the number of bytes delivered. A record number that is not one of the loaded
  // records throws kIxBadParameter.
  uint32_t GetRecordInfo(std::span<uint8_t> buffer, uint32_t record,
                         ZephrelDataCursorT& cursor) const;
  uint32_t GetMoreRecordInfo(std::span<uint8_t> buffer, ZephrelDataCursorT& cursor) const;
  uint32_t GetRecordID(std::span<uint8_t> buffer, uint32_t record) const;

  // The latest record that has the identifier, given as a hex term, or 0.
  uint32_t FindRecordID(std::string_view idText) const;

  // The walk of all partitions' words, which keeps its place in the caller's cursor.
  DictionaryWalk Walk(DictionaryCursorT& cursor) const { return {partitions_, cursor}; }
  void OutputStatsFile(const std::string& path) const;

 private:
  void AppendLiveHits(UncompressedQueryVectorT& result, QueryVectorBaseT& hits,
                      uint32_t base) const;
  // Throws kIxBadParameter for a record that no partition holds.
  uint32_t PartitionOf(uint32_t record) const;

  PartitionReaders partitions_;
  const ZephrelRecordDeleterT& deleted_;
  const IndexingOptionsT& options_;
};

}  // namespace zephrel
