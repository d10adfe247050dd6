/*
 * Converts a partition header between its 650 bytes and a struct, with one field walk shared by
 * reading and writing. Reading takes the bytes in one piece, decodes them and then checks each
 * section and table against the partition's length, and that length against the file. Writing
 * fills a buffer in the same order and leaves the dictionary's part zero.
 */
#include "engine/core/format/partition_header.h"

#include <array>

#include "engine/core/base/status_error.h"
#include "engine/core/btree/btree_format.h"
#include "engine/core/format/fields.h"
#include "engine/core/format/posting_list.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr uint32_t kMagic = 0x2A4F8399;
constexpr uint16_t kVersion = 1;
constexpr uint32_t kReservedOffsets = 35;

// The header's type is a parameter because Write passes a const header and Read one to be filled.
// Adding, dropping or moving a call changes the layout on disk, and the sizes must still add up to
// kPartitionHeaderSize.
template <typename Fields, typename Header>
void VisitFields(Fields fields, Header& header) {
  const auto section = [&](auto& place) {
    fields.Offset(place.start);
    fields.Offset(place.length);
  };
  fields.ConstantLong(kMagic);
  fields.ConstantShort(kVersion);
  fields.Short(header.options.indexType);
  fields.Flag(header.hasWordLists);
  // The fields above take 4 + 2 + 2 + 2 = 10 bytes, which is kDictionaryHeaderOffset. A reader
  // skips this stretch, while a writer clears it, so a dictionary header put there earlier would
  // be lost.
  fields.Zeros(kBTreeHeaderSize);
  section(header.wordData);
  fields.Long(header.wordCount);
  fields.Flag(header.hasDocumentWeights);
  section(header.termFrequencies);
  section(header.weights);
  fields.Float(header.smallestWeight);
  fields.Float(header.largestWeight);
  fields.Float(header.weightStep);
  fields.Offset(header.wordCountsStart);
  fields.ConstantLong(1);
  fields.Long(header.recordCount);
  fields.Zeros(kShortSize + kOffsetSize + kLongSize);
  for (int i = 0; i < 3; ++i) fields.ConstantShort(kRecordSegmentEntries);
  fields.ConstantShort(kWordSegmentHits);
  fields.Offset(header.recordInfoTableStart);
  fields.Offset(header.recordDataStart);
  fields.Zeros(kOffsetSize);
  fields.Long(header.options.fixedRecordDataSize);
  fields.Offset(header.recordIdTableStart);
  fields.Offset(header.recordIdDataStart);
  fields.Long(header.options.fixedRecordIdSize);
  for (auto& word : header.options.words) fields.Long(word);
  fields.Zeros(kReservedOffsets * kOffsetSize);
  fields.Offset(header.length);
}

// Works in 64 bits so that a huge record count cannot wrap to a small size. Ten records with
// 4-byte offsets need 11 * 4 = 44 bytes, the last offset marking the end of the items.
uint64_t TableSize(RecordItemLayout layout, uint64_t records) {
  switch (layout.kind) {
    case RecordItemLayout::Kind::kVariable: return (records + 1) * layout.entrySize;
    case RecordItemLayout::Kind::kFixed: return records * layout.entrySize;
    case RecordItemLayout::Kind::kNone: break;
  }
  return 0;
}

bool IsSound(const PartitionHeader& header) {
  // The 64-bit parameters keep start + length from wrapping. A section that is absent, with 0 for
  // both, passes.
  const auto inside = [&](uint64_t start, uint64_t length) {
    return start + length <= header.length;
  };
  const IndexingOptionsT& options = header.options;
  // The word counts have no length of their own and are checked with that of the weights. The
  // starts of the record data and identifiers are checked without a length, as the header stores
  // none for them.
  return header.length >= kPartitionHeaderSize &&
         (!header.hasWordLists || IsListMode(options.indexType)) &&
         inside(header.wordData.start, header.wordData.length) &&
         inside(header.termFrequencies.start, header.termFrequencies.length) &&
         inside(header.weights.start, header.weights.length) &&
         inside(header.wordCountsStart, header.weights.length) &&
         inside(header.recordInfoTableStart,
                TableSize(options.RecordDataLayout(), header.recordCount)) &&
         inside(header.recordIdTableStart,
                TableSize(options.RecordIdLayout(), header.recordCount)) &&
         inside(header.recordDataStart, 0) && inside(header.recordIdDataStart, 0);
}

}  // namespace

PartitionHeader PartitionHeader::Read(FileClassT& file) {
  // Taken before the read moves the position, because the partition's length counts from its first
  // byte.
  const uint64_t start = file.GetPosition();
  std::array<uint8_t, kPartitionHeaderSize> bytes;
  Require(file.Read(bytes.data(), bytes.size()), kIxReadError);
  PartitionHeader header;
  VisitFields(FieldReader(bytes.data()), header);
  Require(IsSound(header) && start + header.length <= file.GetLength(), kIxCorrupt);
  return header;
}

bool PartitionHeader::Write(FileClassT& file) const {
  std::array<uint8_t, kPartitionHeaderSize> bytes;
  VisitFields(FieldWriter(bytes.data()), *this);
  return file.Write(bytes);
}

}  // namespace zephrel
