/*
 * Codes the counts and weights of the records into segments of equal bit length. Both input files
 * are read twice through ForEachSegment: the first pass finds the longest segment, the second
 * codes each one and pads it to that length. Two passes are needed because the length stands in
 * the header, before the first segment.
 */
#include "engine/build/compressor/record_table_coder.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/base/status_error.h"
#include "engine/core/format/record_table.h"
#include "engine/core/io/bit_writer.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

using Segment = std::span<const DocWeightInfoT>;

constexpr uint32_t kStreamBufferSize = 1024;

// The segment passed to the visitor lies in a buffer that the next round overwrites, so it must
// not be kept. Each call rewinds both files.
template <typename Visit>
void ForEachSegment(FileClassT& counts, FileClassT& weights, uint32_t records, Visit visit) {
  Require(counts.SeekBeginning() && weights.SeekBeginning(), kIxSeekError);
  std::array<DocWeightInfoT, kRecordTableSegmentRecords> buffer;
  if (records == 0) {
    // The table's header has no code for zero records, so it gets one without words.
    buffer[0] = EmptyRecordWeight(RelevanceMode::kNone);
    visit(Segment(buffer).first(1));
  }
  for (uint32_t done = 0; done < records; done += buffer.size()) {
    const auto segment = std::span(buffer).first(std::min<size_t>(buffer.size(), records - done));
    for (DocWeightInfoT& entry : segment) {
      Require(counts.ReadLong(entry.count) && weights.ReadFloat(entry.weight), kIxReadError);
    }
    visit(segment);
  }
}

// Must add up exactly the bits that CompressDocWeightIndexSegment puts, since the padding is
// worked out from it.
uint32_t MeasureDocWeightSegment(Segment segment) {
  uint32_t bits = 0;
  for (const DocWeightInfoT& entry : segment) bits += DeltaLength(entry.count) + kWeightCodeBits;
  return bits;
}

void CompressDocWeightIndexSegment(BioWriter& stream, Segment segment, float step, float smallest) {
  for (const DocWeightInfoT& entry : segment) {
    stream.BIO_PutDelta(entry.count);
    stream.BIO_PutBits(kWeightCodeBits, WeightCode(entry.weight, smallest, step));
  }
}

}  // namespace

float CompressTermFrequencyFile(FileClassT& counts, FileClassT& weights, WeightRange range,
                                FileClassT& table) {
  Require(counts.SeekEnd() && weights.Flush(), kIxWriteError);
  // The position at the end of the counts file gives the number of records.
  const uint32_t records = counts.GetPosition() / kLongSize;
  const float step = WeightStep(range.smallest, range.largest);
  uint32_t segmentBits = 0;
  ForEachSegment(counts, weights, records, [&](Segment segment) {
    segmentBits = std::max(segmentBits, MeasureDocWeightSegment(segment));
  });

  std::array<uint8_t, kStreamBufferSize> buffer;
  BioWriter stream;
  stream.BIO_Attach(buffer, &table);
  stream.BIO_PutDelta(segmentBits);
  stream.BIO_PutDelta(kRecordTableSegmentRecords);
  stream.BIO_PutDelta(kWeightCodeBits);
  // Zero records are written as one, to match the single empty entry that ForEachSegment then
  // visits.
  stream.BIO_PutDelta(std::max(records, 1u));
  ForEachSegment(counts, weights, records, [&](Segment segment) {
    CompressDocWeightIndexSegment(stream, segment, step, range.smallest);
    // If the longest segment has 900 bits and this one 870, 30 zero bits follow. A shorter last
    // segment is filled up in the same way.
    for (uint32_t bits = MeasureDocWeightSegment(segment); bits < segmentBits; ++bits) {
      stream.BIO_PutBit(false);
    }
  });
  Require(stream.BIO_EndWrite() && table.Write(stream.BufferedBytes()), kIxWriteError);
  return step;
}

}  // namespace zephrel
