#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/format/record_deleter.h"

namespace zephrel {

// Maps the records of a span of partitions, counted from 1, to their numbers once the deleted ones
// are gone. Its size follows the deleted records, and not the record counts that headers claim.
class RecordRenumbering {
 public:
  // `deleted` may be null. It knows the span's first record as `firstRecord`.
  void SetUpRecordNumCompressorTable(const ZephrelRecordDeleterT* deleted, uint32_t firstRecord,
                                     uint32_t total);

  bool IsRecordDeleted(uint32_t record) const { return GetNewRecordNumber(record) == 0; }

  // 0 for a deleted record.
  uint32_t GetNewRecordNumber(uint32_t record) const;

  uint32_t Survivors() const { return total_ - static_cast<uint32_t>(gone_.size()); }

 private:
  uint32_t total_ = 0;
  std::vector<uint32_t> gone_;  // In ascending order.
};

}  // namespace zephrel
