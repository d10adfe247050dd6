/*
 * Stores the main index header as a magic number followed by two copies of the same fields. One
 * function walks the fields for reading and for writing, so both directions keep the same layout.
 * Each copy begins and ends with a stamp, and the reader turns to the second copy when only the
 * first has stamps that differ.
 */
#include "engine/core/format/index_header.h"

#include <array>

#include "engine/core/base/status_error.h"
#include "engine/core/format/fields.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

// The magic takes 4 of the 484 bytes, which leaves 240 for each copy. The fields visited below
// must add up to exactly that.
constexpr uint32_t kCopySize = (kIndexHeaderSize - kLongSize) / 2;

template <typename Fields>
void VisitFields(Fields fields, IndexHeaderInfoT& header) {
  fields.Long(header.stamp);
  fields.Long(header.partitionCount);
  fields.Offset(header.firstPartition);
  fields.Offset(header.lastPartition);
  fields.Offset(header.endOfPartitions);
  fields.Offset(header.deletedListOffset);
  fields.Offset(header.endOfFile);
  fields.Long(header.deletedCount);
  fields.Long(header.state);
  fields.Long(header.options.indexType);
  fields.Long(header.created);
  fields.Long(header.modified);
  for (uint32_t& word : header.options.words) fields.Long(word);
  fields.Long(header.options.fixedRecordDataSize);
  fields.Long(header.options.fixedRecordIdSize);
  fields.Long(header.stampAgain);
}

bool IsTorn(const IndexHeaderInfoT& header) { return header.stamp != header.stampAgain; }

// An index without partitions passes whatever its offsets say, since there is nothing for them to
// point at.
bool IsSound(const IndexHeaderInfoT& header, uint32_t endOfHeaders) {
  if (header.partitionCount == 0) return true;
  if (header.partitionCount > kMaxPartitions) return false;
  return header.options.Has(kDistributed) ||
         (endOfHeaders <= header.firstPartition && header.firstPartition <= header.lastPartition &&
          header.lastPartition < header.endOfPartitions);
}

}  // namespace

IndexHeaderInfoT ReadIndexHeaderInfo(FileClassT& file) {
  uint32_t magic = 0;
  Require(file.ReadLong(magic), kIxReadError);
  const auto format = static_cast<IndexFormat>(magic);
  Require(format == IndexFormat::kShortLocations || format == IndexFormat::kLongLocations,
          kIxCorrupt);
  std::array<IndexHeaderInfoT, 2> copies;
  for (IndexHeaderInfoT& copy : copies) {
    std::array<uint8_t, kCopySize> bytes;
    Require(file.Read(bytes.data(), bytes.size()), kIxReadError);
    copy.format = format;
    VisitFields(FieldReader(bytes.data()), copy);
  }
  // If both copies are torn, the first is still taken and has to pass the check below.
  const IndexHeaderInfoT& header = IsTorn(copies[0]) && !IsTorn(copies[1]) ? copies[1] : copies[0];
  // The position is now just past both copies, so a first partition before it would overlap the
  // header.
  Require(IsSound(header, file.GetPosition()), kIxCorrupt);
  return header;
}

bool WriteIndexHeaderInfo(FileClassT& file, IndexHeaderInfoT header, uint32_t stamp) {
  header.stamp = header.stampAgain = stamp;
  std::array<uint8_t, kCopySize> copy;
  VisitFields(FieldWriter(copy.data()), header);
  return file.WriteLong(static_cast<uint32_t>(header.format)) && file.Write(copy) &&
         file.Write(copy);
}

}  // namespace zephrel
