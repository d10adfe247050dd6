/*
 * Points the bit reader at a posting list, in a file or copied inline, and decodes record and idf
 * lists one entry at a time. StartDecompression comes first, and StartNextDiskIndex then reuses
 * its source and reader. Both go through Reset, so a new list starts from zeroed counters.
 */
#include "engine/query/vectors/index_decompressor.h"

#include <algorithm>

namespace zephrel {

void IndexDecompressorT::StartDecompression(const ListSource& source, const WordIndexInfoT& info) {
  source_ = source;
  Reset(info);
  if (info.onDisk) {
    if (!diskBuffer_) diskBuffer_ = std::make_unique_for_overwrite<uint8_t[]>(kDiskBufferSize);
    reader_.BIO_Attach({diskBuffer_.get(), kDiskBufferSize}, *source.file, info.filePosition,
                       source.end);
    return;
  }
  // A word of zeros, which holds no code, lets the reader load whole words to the list's end.
  const auto end = std::ranges::copy(info.inlineList, inlineBuffer_.begin()).out;
  reader_.BIO_Attach({inlineBuffer_.begin(), std::fill_n(end, sizeof(uint64_t), 0)});
}

void IndexDecompressorT::StartNextDiskIndex(const WordIndexInfoT& info) {
  Reset(info);
  reader_.BIO_SeekToByte(info.filePosition);
}

void IndexDecompressorT::Reset(const WordIndexInfoT& info) {
  mode_ = info.mode;
  entries_ = info.Entries();
  decoded_ = 0;
  words_ = {};
  records_ = {};
  table_.segmentBits = 0;
}

bool IndexDecompressorT::GetRecordRM(TermInstanceT& entry) {
  if (decoded_ == entries_) return false;
  RecordState& state = records_;
  if (state.indexInSegment == 0 && reader_.BIO_GetBit()) {
    reader_.BIO_GetDelta();  // The segment's length in bits.
    state.lastRecord = reader_.BIO_GetDelta();
    state.lastCount = ReadCount();
  }
  // The last entry of a full segment stands in the header and has no codes of its own. The others
  // hold distances: 5 and then 3 give records 5 and 8.
  const bool fromHeader = ++state.indexInSegment == kRecordSegmentEntries;
  const uint32_t record = fromHeader ? state.lastRecord : state.previous + reader_.BIO_GetDelta();
  const uint32_t count = fromHeader ? state.lastCount : ReadCount();
  // A distance of 0, or a sum that wraps round, fails the first comparison.
  RequireSound(record > state.previous && record <= source_.lastRecord);
  if (fromHeader) state.indexInSegment = 0;
  state.previous = record;
  ++decoded_;
  entry = {.record = record, .position = 1, .count = count};
  return true;
}

bool IndexDecompressorT::GetRecordStartingAtRM(TermInstanceT& entry, uint32_t record) {
  // At the end of the list, `entry` keeps the last one decoded.
  while (GetRecordRM(entry)) {
    if (entry.record >= record) return true;
  }
  return false;
}

}  // namespace zephrel
