#pragma once

#include <cstdint>
#include <vector>

#include "support/files/path_name.h"

namespace quelvix {

// The index behind each row of the Select Index dialog, in the order in which they were added.
class CPrivateDataManager {
 public:
  struct Record {
    CHXPathName path;
    uint32_t row;

    bool IsSet() const { return path && row != 0; }
  };

  void Initialize();
  void AddPrivateData(Record record) { records_.push_back(std::move(record)); }
  void DeleteDataForRowID(uint32_t row);

  size_t Count() const { return records_.size(); }
  const Record& GetNthPrivateData(size_t n) const { return records_.at(n); }
  // Null for an unknown row.
  const CHXPathName* GetPathNameFromRowID(uint32_t row) const;

  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  std::vector<Record> records_;
};

}  // namespace quelvix
