#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/btree/page_reader.h"

namespace zephrel {

// A place in a B-tree. It keeps its own copy of the leaf that it stands on, so stepping through the
// leaf does not go back to the file's cache. The key and the value last until the cursor moves.
class ReadBTreeCursorT {
 public:
  ReadBTreeCursorT() = default;
  ReadBTreeCursorT(const ReadBTreeCursorT&) = delete;
  ReadBTreeCursorT& operator=(const ReadBTreeCursorT&) = delete;

  std::string_view Key() const { return {key_.data(), keyLength_}; }
  ByteView Value() const { return value_; }

 private:
  friend class ReadBTreeT;

  // Most keys add only a few bytes to the one before, and a copy of fixed size is one instruction.
  // Both buffers have room for it to overshoot.
  static constexpr size_t kShortCopy = 16;

  void Enter(uint32_t pageNumber, ByteView page) {
    copy_.resize(page.size() + kShortCopy);
    std::memcpy(copy_.data(), page.data(), page.size());
    page_ = {copy_.data(), page.size()};
    pageNumber_ = pageNumber;
  }

  void Take(const PageEntry& entry, uint32_t index) {
    char* const rest = &key_[entry.shared];
    std::memcpy(rest, entry.rest.data(), kShortCopy);
    if (entry.rest.size() > kShortCopy) std::memcpy(rest, entry.rest.data(), entry.rest.size());
    keyLength_ = entry.shared + entry.rest.size();
    value_ = entry.payload;
    next_ = entry.end;
    keyIndex_ = index;
  }

  void FirstInPage() { Take(ReadKey<PageKind::kLeaf>(page_, kFirstEntryOffset), 0); }

  bool NextInPage() {
    if (!HasEntryAt(page_, next_)) return false;
    Take(ReadKey<PageKind::kLeaf>(page_, next_), keyIndex_ + 1);
    return true;
  }

  // Counts from 0. On a page with fewer keys the answer is false, and the cursor on the last one.
  bool GetNthKeyInPage(uint32_t index) {
    FirstInPage();
    while (keyIndex_ < index && NextInPage()) {
    }
    return keyIndex_ == index;
  }
  void LastInPage() { GetNthKeyInPage(UINT32_MAX); }

  std::vector<uint8_t> copy_;
  ByteView page_;  // Empty until the cursor has been placed.
  uint32_t pageNumber_ = 0;
  uint32_t keyIndex_ = 0;
  uint32_t next_ = 0;  // The offset of the next entry.
  std::array<char, kIxKeyBufferSize + kShortCopy> key_{};
  size_t keyLength_ = 0;
  ByteView value_;
};

}  // namespace zephrel
