/*
 * Looks up a record's word count and weight in the per-record table. The first lookup reads the
 * table's header, which needs the weights from SetDocumentWeightInfo. Segments have a fixed length
 * in bits, so a lookup can jump to the right one and decode only from its start.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/format/record_table.h"
#include "engine/query/vectors/index_decompressor.h"

namespace zephrel {

void IndexDecompressorT::SetDocumentWeightInfo(float largest, float smallest, float step) {
  table_.largestWeight = largest;
  table_.smallestWeight = smallest;
  table_.headerStep = step;
}

std::optional<RecordWeight> IndexDecompressorT::NextDocWeight(uint32_t record) {
  const std::optional<TableEntry> entry = DecodeTableEntry(record);
  if (!entry) return std::nullopt;
  // Code 0 is the smallest weight. With a step of 1.5 and a smallest weight of 2, code 3 gives
  // 6.75.
  const double weight = std::pow(double{table_.step}, entry->code) * table_.smallestWeight;
  return RecordWeight{static_cast<float>(weight), entry->wordCount};
}

std::optional<RecordWeight> IndexDecompressorT::GetTermCountAt(uint32_t record) {
  const std::optional<TableEntry> entry = DecodeTableEntry(record);
  if (!entry) return std::nullopt;
  // Half a step more gives the middle by ratio: with a step of 4 and a smallest weight of 2, code
  // 1 spans 8 to 32 and gives 16.
  const auto factor = static_cast<float>(std::pow(double{table_.headerStep}, entry->code + 0.5));
  return RecordWeight{factor * table_.smallestWeight, entry->wordCount};
}

void IndexDecompressorT::ReadTableHeader() {
  table_.segmentBits = reader_.BIO_GetDelta();
  table_.segmentRecords = reader_.BIO_GetDelta();
  table_.codeBits = reader_.BIO_GetDelta();
  entries_ = std::min(entries_, reader_.BIO_GetDelta());
  RequireSound(table_.codeBits <= std::numeric_limits<uint32_t>::digits);
  table_.firstSegmentBit = reader_.BitPosition();
  table_.step = WeightStep(table_.smallestWeight, table_.largestWeight);
}

// A record that has been passed gets an entry of zeros.
std::optional<IndexDecompressorT::TableEntry> IndexDecompressorT::DecodeTableEntry(
    uint32_t record) {
  if (decoded_ < entries_ && table_.segmentBits == 0) ReadTableHeader();
  if (decoded_ >= entries_ || record > entries_) return std::nullopt;
  if (record == 0) record = decoded_ + 1;

  const uint32_t segment = (record - 1) / table_.segmentRecords;
  // With 100 records in a segment and 50 decoded, record 250 lies in segment 2: the reader jumps
  // there, and 201 to 250 are decoded.
  if (segment * table_.segmentRecords >= decoded_) {
    reader_.SeekToBit(table_.firstSegmentBit + uint64_t{segment} * table_.segmentBits);
    decoded_ = segment * table_.segmentRecords;
  }
  TableEntry entry;
  for (; decoded_ < record; ++decoded_) {
    entry.wordCount = reader_.BIO_GetDelta();
    entry.code = reader_.BIO_GetBits(table_.codeBits);
    RequireSound();
  }
  return entry;
}

}  // namespace zephrel
