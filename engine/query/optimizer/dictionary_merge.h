#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/build/compressor/dictionary_writer.h"
#include "engine/core/base/status.h"
#include "engine/query/optimizer/record_renumbering.h"
#include "engine/query/reader/partition_reader.h"

namespace zephrel {

// Walks the dictionaries of a span's partitions together, keys of every type alike, and writes each
// key once, with the surviving entries of all its lists. The readers are numbered from 0 and have
// their record bases within the span.
class DictionaryMerge {
 public:
  DictionaryMerge(PartitionReaders readers, ListMode mode, const RecordRenumbering& numbers,
                  DictionaryWriter& output);

  // Throws kIxCorrupt when keys are out of order.
  void Run(Status status);

  void PrintHeap() const;

 private:
  void Insert(PartitionReaderT* reader);
  PartitionReaderT* DeleteMin();

  IndexDecompressorT& StartWord(const PartitionReaderT& reader, const WordIndexInfoT& info);
  // These answer the number of hits that they kept.
  uint32_t ProcessWord(const PartitionReaderT& reader, PostingListWriter& list);
  uint32_t CopyHits(IndexDecompressorT& source, uint32_t base, PostingListWriter& list) const;
  uint32_t CopyRecords(IndexDecompressorT& source, uint32_t base, const WordIndexInfoT& info,
                       PostingListWriter& list) const;

  ListMode mode_;
  const RecordRenumbering& numbers_;
  DictionaryWriter& output_;
  std::vector<PartitionReaderT*> heap_;  // The smallest key is on top.
  // One for each partition, since its word data is read from front to back.
  std::deque<IndexDecompressorT> diskDecoders_;
  IndexDecompressorT inlineDecoder_;
};

}  // namespace zephrel
