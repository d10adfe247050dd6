/*
 * Ties each list row to its index path in a vector that is searched from front to back by row ID.
 */
#include "shell/dialogs/index_rows.h"

#include <algorithm>

namespace quelvix {

void CPrivateDataManager::Initialize() {
  constexpr size_t kFirstRoom = 100;
  records_.clear();
  records_.reserve(kFirstRoom);
}

void CPrivateDataManager::DeleteDataForRowID(uint32_t row) {
  std::erase_if(records_, [row](const Record& record) { return record.row == row; });
}

const CHXPathName* CPrivateDataManager::GetPathNameFromRowID(uint32_t row) const {
  const auto found = std::ranges::find(records_, row, &Record::row);
  // The pointer leads into records_, so adding or removing a record can invalidate it.
  return found == records_.end() ? nullptr : &found->path;
}

}  // namespace quelvix
