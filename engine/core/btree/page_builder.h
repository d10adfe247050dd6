#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/base/bytes.h"

namespace zephrel {

// Fills the pages of one level of a B-tree with front-coded keys, one page after another.
class PageBuilder {
 public:
  explicit PageBuilder(uint32_t pageSize = 0) : page_(pageSize) {}

  // Adds a key and reserves `payloadSize` bytes behind it, which the caller fills. Null when the
  // page has no room, which is never so for its first key.
  uint8_t* Add(std::string_view key, size_t payloadSize);

  bool IsEmpty() const { return used_ == 0; }
  bool IsFull() const { return used_ == page_.size(); }
  std::string_view FirstKey() const;
  ByteView Page() const { return page_; }

  void StartNextPage();
  void ForgetPreviousKey() { previous_.clear(); }
  void ClearSeparator() { page_[0] = 0; }

 private:
  std::vector<uint8_t> page_;
  size_t used_ = 0;
  std::string previous_;
};

}  // namespace zephrel
