/*
 * Merges the sorted dictionaries of several partitions through a heap of readers ordered by their
 * current key. Run takes the smallest key, lets the readers that stand on it append their lists to
 * one output word, and puts each reader back once it has moved to its next key. Equal keys leave
 * the heap in partition order, so the appended lists keep rising record numbers. Those numbers
 * come from numbers_, where 0 marks a record to drop.
 */
#include "engine/query/optimizer/dictionary_merge.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/build/compressor/measurements.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

// The order of a heap that has the smallest key, and then the first partition, on top.
bool IndexReaderCompare(const PartitionReaderT* a, const PartitionReaderT* b) { return *a > *b; }

}  // namespace

DictionaryMerge::DictionaryMerge(PartitionReaders readers, ListMode mode,
                                 const RecordRenumbering& numbers, DictionaryWriter& output)
    : mode_(mode), numbers_(numbers), output_(output), diskDecoders_(readers.size()) {
  for (const auto& reader : readers) {
    // A reader left out still has its slot in diskDecoders_, because the slots go by reader
    // number.
    if (reader->Header().hasWordLists && reader->FindNthKey(1)) Insert(reader.get());
  }
}

void DictionaryMerge::Run(Status status) {
  std::string key;
  while (!heap_.empty()) {
    status.Checkpoint();
    key = heap_.front()->Key();
    PostingListWriter& list = output_.StartWord();
    uint64_t hits = 0;
    while (!heap_.empty() && heap_.front()->Key() == key) {
      PartitionReaderT* reader = DeleteMin();
      hits += ProcessWord(*reader, list);
      if (!reader->NextKeyOfAnyType()) continue;
      // A repeated key would add a second list of this partition to the same word, and a smaller
      // one would be written after a greater.
      Require(reader->Key() > key, kIxCorrupt);
      Insert(reader);
    }
    output_.EndWord(key, std::min<uint64_t>(hits, std::numeric_limits<uint32_t>::max()));
  }
}

void DictionaryMerge::PrintHeap() const {
  std::printf("\n************************");
  for (const PartitionReaderT* reader : heap_) PrintPString(reader->Key());
}

void DictionaryMerge::Insert(PartitionReaderT* reader) {
  heap_.push_back(reader);
  std::ranges::push_heap(heap_, IndexReaderCompare);
}

PartitionReaderT* DictionaryMerge::DeleteMin() {
  std::ranges::pop_heap(heap_, IndexReaderCompare);
  PartitionReaderT* reader = heap_.back();
  heap_.pop_back();
  return reader;
}

IndexDecompressorT& DictionaryMerge::StartWord(const PartitionReaderT& reader,
                                               const WordIndexInfoT& info) {
  IndexDecompressorT& decoder = info.onDisk ? diskDecoders_[reader.Number()] : inlineDecoder_;
  // The first disk word of a partition opens its decoder on the lists, and later ones carry on
  // from there. The inline decoder starts afresh for each word.
  if (info.onDisk && decoder.DecoderStarted()) {
    decoder.StartNextDiskIndex(info);
  } else {
    decoder.StartDecompression(reader.Lists(), info);
  }
  return decoder;
}

uint32_t DictionaryMerge::ProcessWord(const PartitionReaderT& reader, PostingListWriter& list) {
  const WordIndexInfoT info = reader.DecodeWordInformation();
  IndexDecompressorT& source = StartWord(reader, info);
  if (mode_ == ListMode::kWord) return CopyHits(source, reader.RecordBase(), list);
  return CopyRecords(source, reader.RecordBase(), info, list);
}

uint32_t DictionaryMerge::CopyHits(IndexDecompressorT& source, uint32_t base,
                                   PostingListWriter& list) const {
  uint32_t kept = 0;
  uint32_t record = 0;
  uint32_t newRecord = 0;
  for (TermInstanceT hit; source.NextWordHit(hit);) {
    // A run of hits in one record needs a single lookup.
    if (hit.record != record) {
      record = hit.record;
      newRecord = numbers_.GetNewRecordNumber(base + record);
    }
    if (newRecord == 0) continue;
    list.AddHit(newRecord, hit.position);
    ++kept;
  }
  return kept;
}

uint32_t DictionaryMerge::CopyRecords(IndexDecompressorT& source, uint32_t base,
                                      const WordIndexInfoT& info, PostingListWriter& list) const {
  uint64_t all = 0;
  uint64_t kept = 0;
  for (TermInstanceT entry; source.GetRecordRM(entry);) {
    all += entry.count;
    if (const uint32_t record = numbers_.GetNewRecordNumber(base + entry.record)) {
      list.AddRecord(record, entry.count);
      kept += entry.count;
    }
  }
  // A record list does not say which records its hits lie in, so they are shared out evenly. The
  // counts of an idf list add up to its hits, and this gives the exact number.
  if (kept == all) return info.hits;
  // With 90 hits over entries that add up to 30, of which 20 are kept, this gives 90 / 30 * 20 =
  // 60. It cannot divide by zero, since all == 0 makes kept == all and has returned above.
  return static_cast<uint32_t>(static_cast<double>(info.hits) / all * kept);
}

}  // namespace zephrel
