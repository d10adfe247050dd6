#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/base/bytes.h"

namespace zephrel {

// A view of a length-prefixed key in dictionary order. Its first bytes are held as two numbers,
// which settle nearly every comparison.
class SortKey {
 public:
  SortKey() = default;
  explicit SortKey(const uint8_t* key) : key_(key) {
    std::array<uint8_t, kHeadSize> head{};
    std::copy_n(key + 1, std::min<size_t>(key[0], kHeadSize), head.data());
    high_ = LoadBigEndian<uint64_t>(head.data());
    low_ = LoadBigEndian<uint64_t>(head.data() + sizeof high_);
  }

  const uint8_t* Key() const { return key_; }

  // Negative, zero or positive.
  int Compare(const SortKey& other) const {
    if (high_ != other.high_) return high_ < other.high_ ? -1 : 1;
    if (low_ != other.low_) return low_ < other.low_ ? -1 : 1;
    if (key_[0] <= kHeadSize || other.key_[0] <= kHeadSize) return key_[0] - other.key_[0];
    return Text().compare(other.Text());
  }

  bool operator<(const SortKey& other) const { return Compare(other) < 0; }

 private:
  static constexpr size_t kHeadSize = 2 * sizeof(uint64_t);

  std::string_view Text() const { return AsText({key_ + 1, key_[0]}); }

  uint64_t high_ = 0;
  uint64_t low_ = 0;
  const uint8_t* key_ = nullptr;
};

}  // namespace zephrel
