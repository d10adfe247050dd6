/*
 * Codes ascending records as gaps, each followed by its count for idf lists. The first bit tells a
 * full segment from a shorter one, and a full one puts the bit length of its gaps and its last
 * entry before them.
 */
#include "engine/build/compressor/record_list_coder.h"

#include <utility>

#include "engine/core/format/posting_list.h"

namespace zephrel {
namespace {

using Entries = std::span<const IdfOutTotalT>;

uint32_t MeasureGaps(uint32_t base, Entries entries, bool withCounts) {
  uint32_t bits = 0;
  for (const IdfOutTotalT& entry : entries) {
    // The exchange yields the old base and moves it on: base 10 with records 12 and 15 gives the
    // gaps 2 and 3.
    bits += DeltaLength(entry.record - std::exchange(base, entry.record));
    if (withCounts) bits += GammaLength(entry.count);
  }
  return bits;
}

void CompressSegment(BioWriter& stream, uint32_t base, Entries entries, bool withCounts) {
  const bool full = entries.size() == kRecordSegmentEntries;
  stream.BIO_PutBit(full);
  if (full) {
    const IdfOutTotalT last = entries.back();
    // The last entry is coded as an absolute record, so neither the measure nor the loop below may
    // include it.
    entries = entries.first(entries.size() - 1);
    stream.BIO_PutDelta(MeasureGaps(base, entries, withCounts));
    stream.BIO_PutDelta(last.record);
    if (withCounts) stream.BIO_PutGamma(last.count);
  }
  for (const IdfOutTotalT& entry : entries) {
    stream.BIO_PutDelta(entry.record - std::exchange(base, entry.record));
    if (withCounts) stream.BIO_PutGamma(entry.count);
  }
}

}  // namespace

void CompressRecordSegment(BioWriter& stream, uint32_t base, Entries entries) {
  CompressSegment(stream, base, entries, false);
}

void CompressIdfSegment(BioWriter& stream, uint32_t base, Entries entries) {
  CompressSegment(stream, base, entries, true);
}

}  // namespace zephrel
