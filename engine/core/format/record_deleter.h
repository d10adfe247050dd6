#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "engine/core/io/file.h"

namespace zephrel {

// The deleted records of an index, by their index-wide numbers.
class ZephrelRecordDeleterT {
 public:
  void BringRecordsOnLine(uint32_t count);

  // Raises the capacity to the record, or to the records on line when those are more.
  void ExpandDeleteBuff(uint32_t record);

  // Deleting record 0, which is no record, throws kIxBadParameter.
  void DeleteRecordNum(uint32_t record);
  void UnDeleteRecordNum(uint32_t record);
  void DeleteRecordNums(std::span<const uint32_t> records);
  void UnDeleteRecordNums(std::span<const uint32_t> records);

  bool IsRecordDeleted(uint32_t record) const {
    if (record / kWordBits < bits_.size()) return bits_[record / kWordBits] & BitOf(record);
    return record >= kFirstFarRecord && farRecords_.contains(record);
  }

  uint32_t GetNumberOfRecordsDeleted() const { return deletedCount_; }

  // Counts the deleted records from `from` up to, but without, `to`.
  uint32_t GetDeletedRecordCount(uint32_t from, uint64_t to) const;

  // Both give the deleted records in ascending order. The second answers the capacity.
  std::vector<uint32_t> DeletedRecords() const;
  uint32_t OutputDeletedRecords(uint32_t* out) const;

  // True once the set has been touched, which reading a list that is not empty does too.
  bool Changed() const { return changed_; }

  // The stored list, at the file's position. They throw kIxWriteError, kIxReadError or kIxCorrupt.
  static uint64_t ListSize(uint32_t count);
  void WriteOutDeletedRecordNums(FileClassT& file) const;
  void ReadInDeletedRecordNums(FileClassT& file);

  // Renumbers the set after the deleted records from `first` to `last` have left the index.
  void CompactDeletedRecordNumbers(uint32_t first, uint32_t last);

 private:
  static constexpr uint32_t kWordBits = 64;

  // Records from here on are kept in a tree, so that one large number in a damaged list cannot
  // claim half a gigabyte of bits.
  static constexpr uint32_t kFirstFarRecord = 1 << 26;

  static uint64_t BitOf(uint32_t record) { return uint64_t{1} << record % kWordBits; }
  uint32_t CountNearRecords(uint64_t from, uint64_t to) const;

  std::vector<uint64_t> bits_;
  std::set<uint32_t> farRecords_;
  uint32_t capacity_ = 0;
  uint32_t recordsOnLine_ = 0;
  uint32_t deletedCount_ = 0;
  bool changed_ = false;
};

}  // namespace zephrel
