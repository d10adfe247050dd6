#include "engine/build/compressor/posting_list_writer.h"

#include <algorithm>
#include <limits>

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {

PostingListWriter::PostingListWriter(ListMode mode, FileClassT& wordData)
    : mode_(mode),
      wordData_(wordData),
      hitSegment_(std::make_unique_for_overwrite<WeightedWordOutT[]>(kWordSegmentHits)) {}

void PostingListWriter::StartList() {
  stream_.BIO_Attach(buffer_, &wordData_);
  fill_ = gapBase_ = records_ = hits_ = 0;
  lastHit_ = 0;
  repeated_ = false;
}

// A full segment waits for the next record, since its last count may still grow.
void PostingListWriter::AddRecord(uint32_t record, uint32_t count) {
  const uint32_t last = fill_ > 0 ? recordSegment_[fill_ - 1].record : 0;
  if (record < last || record == 0) return;
  repeated_ = record == last;
  if (repeated_) {
    recordSegment_[fill_ - 1].count += count;
  } else {
    if (fill_ == kRecordSegmentEntries) CodeSegment();
    recordSegment_[fill_++] = {record, count};
    ++records_;
  }
  hits_ += std::min(count, std::numeric_limits<uint32_t>::max() - hits_);
}

void PostingListWriter::EndList() {
  // A list that ends in a repetition of a full segment's last record closes with an empty segment.
  if (repeated_ && fill_ == kRecordSegmentEntries) CodeSegment();
  if (fill_ > 0 || repeated_) CodeSegment();
  Require(stream_.BIO_EndWrite(), kIxWriteError);
}

void PostingListWriter::CodeSegment() {
  if (mode_ == ListMode::kWord) {
    CompressWordIndexSegment(stream_, {hitSegment_.get(), fill_});
    hits_ += fill_;
  } else {
    const auto compress = mode_ == ListMode::kIdf ? CompressIdfSegment : CompressRecordSegment;
    compress(stream_, gapBase_, {recordSegment_.data(), fill_});
    if (fill_ > 0) gapBase_ = recordSegment_[fill_ - 1].record;
  }
  fill_ = 0;
}

}  // namespace zephrel
