#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/build/compressor/record_list_coder.h"
#include "engine/build/compressor/word_list_coder.h"
#include "engine/core/format/index_options.h"
#include "engine/core/format/posting_list.h"
#include "engine/core/io/bit_writer.h"

namespace zephrel {

// Cuts the entries of one key after another into segments and codes them. A list of more than
// kMaxInlineListBytes spills into the word-data file.
//
// A record that went on from one run into the next arrives twice, so an entry that repeats the one
// before is joined to it. One that lies before it has no code and is dropped.
class PostingListWriter {
 public:
  PostingListWriter(ListMode mode, FileClassT& wordData);

  void StartList();

  // For word lists.
  void AddHit(uint32_t record, uint32_t position) {
    const uint64_t hit = uint64_t{record} << 32 | position;
    if (hit <= lastHit_) return;
    records_ += record != lastHit_ >> 32;
    lastHit_ = hit;
    hitSegment_[fill_++] = {record, position};
    if (fill_ == kWordSegmentHits) CodeSegment();
  }

  // For record lists, whose count is 1, and for idf lists.
  void AddRecord(uint32_t record, uint32_t count);

  // Throws kIxWriteError.
  void EndList();

  // Of the list that has ended. The hits of a record list are its records.
  const BioWriter& Stream() const { return stream_; }
  uint32_t Records() const { return records_; }
  uint32_t Hits() const { return hits_; }

 private:
  void CodeSegment();

  ListMode mode_;
  FileClassT& wordData_;
  std::array<uint8_t, kMaxInlineListBytes> buffer_;
  BioWriter stream_;
  std::unique_ptr<WeightedWordOutT[]> hitSegment_;
  std::array<IdfOutTotalT, kRecordSegmentEntries> recordSegment_;
  uint32_t fill_ = 0;
  uint64_t lastHit_ = 0;
  uint32_t gapBase_ = 0;
  bool repeated_ = false;  // The entry added last repeated a record.
  uint32_t records_ = 0;
  uint32_t hits_ = 0;
};

}  // namespace zephrel
