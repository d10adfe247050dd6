/*
 * Keeps the deleted records of the span in gone_, counted from 1, and derives each new number by
 * searching it.
 */
#include "engine/query/optimizer/record_renumbering.h"

#include <algorithm>

namespace zephrel {

void RecordRenumbering::SetUpRecordNumCompressorTable(const ZephrelRecordDeleterT* deleted,
                                                      uint32_t firstRecord, uint32_t total) {
  total_ = total;
  gone_.clear();
  if (!deleted) return;
  for (const uint32_t record : deleted->DeletedRecords()) {
    if (record >= firstRecord && record - firstRecord < total) {
      gone_.push_back(record - firstRecord + 1);
    }
  }
}

uint32_t RecordRenumbering::GetNewRecordNumber(uint32_t record) const {
  const auto next = std::ranges::lower_bound(gone_, record);
  if (next != gone_.end() && *next == record) return 0;
  // With 2 and 5 gone, record 4 has one before it and becomes 3.
  return record - static_cast<uint32_t>(next - gone_.begin());
}

}  // namespace zephrel
