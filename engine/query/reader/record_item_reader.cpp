/*
 * Finds and reads the item that a partition keeps for a record. Locate turns the record's number
 * into a stretch counted from the partition's start, and Read copies as much of a stretch as the
 * buffer holds. The table and the data have separate windows, so a look-up in one does not disturb
 * the other.
 */
#include "engine/query/reader/record_item_reader.h"

#include <algorithm>

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr uint32_t kTableWindowSize = 1024;
constexpr uint32_t kDataWindowSize = 2048;

}  // namespace

RecordItemReader::RecordItemReader(FileClassT& file, uint32_t partitionStart,
                                   const PartitionHeader& header, const Sections& sections)
    : partitionStart_(partitionStart),
      header_(header),
      sections_(sections),
      table_(file, kTableWindowSize),
      data_(file, kDataWindowSize) {}

// The header has been checked, so the table lies inside the partition.
PartitionHeader::Section RecordItemReader::Locate(uint32_t record) {
  using Kind = RecordItemLayout::Kind;
  const RecordItemLayout layout = sections_.layout;
  // Records count from 1. The empty stretch returned for a number out of range makes Read give 0
  // bytes without a seek.
  if (layout.kind == Kind::kNone || record == 0 || record > header_.recordCount) return {};
  const uint32_t entry = sections_.tableStart + (record - 1) * layout.entrySize;
  if (layout.kind == Kind::kFixed) return {entry, layout.entrySize};

  Require(table_.Seek(partitionStart_ + entry), kIxSeekError);
  const uint32_t start = ReadTableEntry();
  // An item ends where the next one starts, so the table needs one entry more than there are
  // records.
  const uint32_t end = ReadTableEntry();
  // Offsets count from the start of the data. With a partition length of 1000 and data at 600, an
  // end of 400 passes and 401 throws.
  Require(start <= end && end <= header_.length - sections_.dataStart, kIxReadError);
  return {sections_.dataStart + start, end - start};
}

uint32_t RecordItemReader::ReadTableEntry() {
  uint32_t offset = 0;
  const bool isLong = sections_.layout.entrySize == kLongSize;
  Require(isLong ? table_.ReadLong(offset) : table_.ReadOffset(offset), kIxReadError);
  return offset;
}

uint32_t RecordItemReader::Read(PartitionHeader::Section stretch, std::span<uint8_t> buffer) {
  const auto count = static_cast<uint32_t>(std::min<size_t>(stretch.length, buffer.size()));
  if (count == 0) return 0;
  Require(data_.Seek(partitionStart_ + stretch.start), kIxSeekError);
  Require(data_.Read(buffer.data(), count), kIxReadError);
  return count;
}

}  // namespace zephrel
