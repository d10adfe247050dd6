/*
 * Keeps the set of deleted records in two parts: a bitmap for numbers below kFirstFarRecord and an
 * ordered tree for the rest. Deleting and undeleting keep a running count in step with both parts,
 * and the listing functions size their output by it. The stored list is a magic, a version, the
 * count and the numbers in ascending order; reading it adds to whatever the set already holds.
 */
#include "engine/core/format/record_deleter.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr uint32_t kListMagic = 0xAB12CD34;
constexpr uint32_t kListVersion = 1;
constexpr uint32_t kListHeaderLongs = 3;
constexpr uint32_t kFirstRecordsOnLine = 4096;

}  // namespace

// The sum stops at the largest 32-bit number instead of wrapping round to a small one.
void ZephrelRecordDeleterT::BringRecordsOnLine(uint32_t count) {
  recordsOnLine_ += std::min(count, std::numeric_limits<uint32_t>::max() - recordsOnLine_);
}

void ZephrelRecordDeleterT::ExpandDeleteBuff(uint32_t record) {
  const uint32_t capacity = std::max({capacity_, recordsOnLine_, record});
  // Only the near part gets bits: a capacity of 100 takes 100 / 64 + 1 = 2 words, and no capacity
  // takes more than 2^20 words. The capacity itself may be larger.
  bits_.resize(std::min(capacity, kFirstFarRecord - 1) / kWordBits + 1);
  capacity_ = capacity;
}

void ZephrelRecordDeleterT::DeleteRecordNum(uint32_t record) {
  Require(record != 0, kIxBadParameter);
  if (record > capacity_) ExpandDeleteBuff(record);
  // A record deleted twice must count once, or the count would no longer match the set.
  if (IsRecordDeleted(record)) return;
  if (record < kFirstFarRecord) {
    bits_[record / kWordBits] |= BitOf(record);
  } else {
    farRecords_.insert(record);
  }
  ++deletedCount_;
  changed_ = true;
}

void ZephrelRecordDeleterT::UnDeleteRecordNum(uint32_t record) {
  // This also turns away numbers beyond the bitmap, so the word indexed below exists.
  if (!IsRecordDeleted(record)) return;
  if (record < kFirstFarRecord) {
    bits_[record / kWordBits] &= ~BitOf(record);
  } else {
    farRecords_.erase(record);
  }
  --deletedCount_;
  changed_ = true;
}

void ZephrelRecordDeleterT::DeleteRecordNums(std::span<const uint32_t> records) {
  for (const uint32_t record : records) DeleteRecordNum(record);
}

void ZephrelRecordDeleterT::UnDeleteRecordNums(std::span<const uint32_t> records) {
  for (const uint32_t record : records) UnDeleteRecordNum(record);
}

// The caller keeps `to` within the bitmap. From 70 to 130, the first round takes the 58 bits up to
// 128 and the second the 2 bits that remain.
uint32_t ZephrelRecordDeleterT::CountNearRecords(uint64_t from, uint64_t to) const {
  uint32_t count = 0;
  // A word at a time, since a damaged header can claim a partition of millions of records.
  for (uint64_t record = from; record < to;) {
    const uint64_t wordEnd = std::min(record - record % kWordBits + kWordBits, to);
    uint64_t bits = bits_[record / kWordBits] >> record % kWordBits;
    // A full word skips the mask, since shifting a 64-bit value by 64 is undefined.
    if (wordEnd - record < kWordBits) bits &= (uint64_t{1} << (wordEnd - record)) - 1;
    count += std::popcount(bits);
    record = wordEnd;
  }
  return count;
}

uint32_t ZephrelRecordDeleterT::GetDeletedRecordCount(uint32_t from, uint64_t to) const {
  // Numbers past the bitmap have no word to look at. The bitmap ends at kFirstFarRecord at the
  // latest, so no record is counted in both parts.
  uint32_t count = CountNearRecords(from, std::min<uint64_t>(to, bits_.size() * kWordBits));
  for (auto far = farRecords_.lower_bound(from); far != farRecords_.end() && *far < to; ++far) {
    ++count;
  }
  return count;
}

std::vector<uint32_t> ZephrelRecordDeleterT::DeletedRecords() const {
  std::vector<uint32_t> records(deletedCount_);
  OutputDeletedRecords(records.data());
  return records;
}

// The caller provides room for as many numbers as are deleted.
uint32_t ZephrelRecordDeleterT::OutputDeletedRecords(uint32_t* out) const {
  for (uint32_t index = 0; index < bits_.size(); ++index) {
    // Each round clears the lowest set bit, so a word of binary 1010 gives 1 and then 3.
    for (uint64_t word = bits_[index]; word != 0; word &= word - 1) {
      *out++ = index * kWordBits + std::countr_zero(word);
    }
  }
  // Far records are larger than any in the bitmap, so the whole output stays ascending.
  std::ranges::copy(farRecords_, out);
  return capacity_;
}

uint64_t ZephrelRecordDeleterT::ListSize(uint32_t count) {
  return (uint64_t{kListHeaderLongs} + count) * kLongSize;
}

void ZephrelRecordDeleterT::WriteOutDeletedRecordNums(FileClassT& file) const {
  const auto write = [&](uint32_t value) { Require(file.WriteLong(value), kIxWriteError); };
  write(kListMagic);
  write(kListVersion);
  write(deletedCount_);
  std::ranges::for_each(DeletedRecords(), write);
}

void ZephrelRecordDeleterT::ReadInDeletedRecordNums(FileClassT& file) {
  const auto read = [&] {
    uint32_t value = 0;
    Require(file.ReadLong(value), kIxReadError);
    return value;
  };
  Require(read() == kListMagic, kIxCorrupt);
  read();  // Any version is accepted.
  for (uint32_t left = read(); left > 0; --left) {
    const uint32_t record = read();
    Require(record != 0, kIxCorrupt);
    // Doubling the records on line makes the bitmap grow in large steps instead of once for each
    // number of an ascending list.
    if (record > recordsOnLine_) {
      BringRecordsOnLine(recordsOnLine_ == 0 ? kFirstRecordsOnLine : recordsOnLine_);
    }
    DeleteRecordNum(record);
  }
}

// Relies on the ascending order, so that `gone` is the number of removed records below the current
// one. With 2, 5, 6 and 9 deleted and the range 4 to 7, 2 stays, 5 and 6 drop out, and 9 becomes
// 7.
void ZephrelRecordDeleterT::CompactDeletedRecordNumbers(uint32_t first, uint32_t last) {
  const std::vector<uint32_t> records = DeletedRecords();
  // The old numbers are cleared first, because a new number can equal an old one that has yet to
  // be moved.
  UnDeleteRecordNums(records);
  uint32_t gone = 0;
  for (const uint32_t record : records) {
    if (record >= first && record <= last) {
      ++gone;
    } else {
      DeleteRecordNum(record - gone);
    }
  }
  // With an empty set no call above has marked a change.
  changed_ = true;
}

}  // namespace zephrel
