#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/base/bytes.h"

namespace zephrel {

// A view of a key in dictionary order. Its head is one number that settles nearly every comparison
// without a loop or a branch: the key's first bytes, filled up with zeros, and then its length.
class SortKey {
 public:
  using Head = unsigned __int128;

  // A longer key does not fit into its head, where it has the length kShortLength + 1.
  static constexpr uint32_t kShortLength = sizeof(Head) - 1;

  SortKey() = default;

  // However short the key is, sizeof(Head) bytes must be readable.
  SortKey(const uint8_t* bytes, uint8_t length) : bytes_(bytes), length_(length) {
    const Head all = Head{LoadBigEndian<uint64_t>(bytes)} << 64 |
                     LoadBigEndian<uint64_t>(bytes + sizeof(uint64_t));
    const uint32_t headLength = std::min(length_, kShortLength + 1);
    head_ = (all & kHeadMasks[headLength]) | headLength;
  }

  static bool HasTail(Head head) { return static_cast<uint8_t>(head) == kShortLength + 1; }

  Head GetHead() const { return head_; }
  const uint8_t* Bytes() const { return bytes_; }
  uint32_t Length() const { return length_; }
  bool IsLong() const { return length_ > kShortLength; }

  // What a long key has beyond its head.
  std::string_view Tail() const { return AsText({bytes_ + kShortLength, bytes_ + length_}); }

  bool operator==(const SortKey& other) const {
    return head_ == other.head_ && (!IsLong() || Tail() == other.Tail());
  }

  bool operator<(const SortKey& other) const {
    if (head_ == other.head_ && IsLong()) return Tail() < other.Tail();
    return head_ < other.head_;
  }

 private:
  static constexpr auto kHeadMasks = [] {
    std::array<Head, kShortLength + 2> masks{};
    for (uint32_t length = 0; length < masks.size(); ++length) {
      masks[length] = ~(~Head{0} >> 8 * std::min(length, kShortLength));
    }
    return masks;
  }();

  Head head_ = 0;
  const uint8_t* bytes_ = nullptr;
  uint32_t length_ = 0;
};

}  // namespace zephrel
