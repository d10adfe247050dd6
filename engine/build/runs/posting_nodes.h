#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/core/base/bytes.h"
#include "engine/core/format/index_options.h"

namespace zephrel {

// The linked lists of postings of one run, inside a work area. Nodes are numbered from 1, and 0
// ends a list. A node has a record, counted from the run's base, and by the mode a word position or
// a count as its value.
class PostingNodes {
 public:
  PostingNodes(std::span<uint8_t> area, ListMode mode)
      : bytes_(area.data()),
        mode_(mode),
        nodeSize_(mode == ListMode::kRecord ? kRecordNodeSize
                  : mode == ListMode::kWord ? kWordNodeSize
                                            : kIdfNodeSize),
        capacity_(std::min<size_t>(area.size() / nodeSize_ - kSpareNodes,
                                   std::numeric_limits<uint16_t>::max())) {}

  void Clear() { next_ = 1; }
  bool Full() const { return next_ >= capacity_; }

  uint16_t Add(uint16_t record, uint32_t value) {
    const auto node = static_cast<uint16_t>(next_++);
    StoreNative(Field(node, kRecord), record);
    Link(node, 0);
    SetValue(node, value);
    return node;
  }

  void Link(uint16_t node, uint16_t next) { StoreNative(Field(node, kNext), next); }

  void SetValue(uint16_t node, uint32_t value) {
    if (mode_ == ListMode::kWord) StoreNative(Field(node, kValue), value);
    if (mode_ == ListMode::kIdf) StoreNative(Field(node, kValue), static_cast<uint16_t>(value));
  }

  uint16_t Record(uint16_t node) const { return LoadNative<uint16_t>(Field(node, kRecord)); }
  uint16_t Next(uint16_t node) const { return LoadNative<uint16_t>(Field(node, kNext)); }

  uint32_t Value(uint16_t node) const {
    if (mode_ == ListMode::kWord) return LoadNative<uint32_t>(Field(node, kValue));
    return mode_ == ListMode::kIdf ? LoadNative<uint16_t>(Field(node, kValue)) : 0;
  }

 private:
  enum FieldOffset { kRecord = 0, kNext = 2, kValue = 4 };

  static constexpr uint32_t kRecordNodeSize = 4;
  static constexpr uint32_t kWordNodeSize = 12;
  static constexpr uint32_t kIdfNodeSize = 6;
  static constexpr uint32_t kSpareNodes = 2;

  uint8_t* Field(uint16_t node, FieldOffset offset) const {
    return bytes_ + node * nodeSize_ + offset;
  }

  uint8_t* bytes_;
  ListMode mode_;
  uint32_t nodeSize_;
  uint32_t capacity_;
  uint32_t next_ = 1;
};

}  // namespace zephrel
