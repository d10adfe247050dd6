#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/base/bytes.h"
#include "engine/core/base/status_error.h"
#include "engine/core/btree/btree_format.h"
#include "engine/zephrel.h"

// Takes apart the pages of a B-tree. A damaged entry throws kIxGeneralError.

namespace zephrel {

enum class PageKind { kLeaf, kInterior };

struct PageEntry {
  uint32_t shared = 0;    // How many bytes the key takes from the one before.
  std::string_view rest;  // Its other bytes.
  ByteView payload;       // The value, or the number of the child.
  uint32_t end = 0;       // Where the next entry starts.
};

inline bool HasEntryAt(ByteView page, uint32_t offset) {
  return offset < page.size() && page[offset] != 0;
}

template <PageKind kKind>
inline PageEntry ReadKey(ByteView page, uint32_t offset) {
  Require(offset + 2 < page.size(), kIxGeneralError);
  const uint32_t length = page[offset++];
  const uint32_t shared = offset == kFirstEntryOffset + 1 ? 0 : page[offset++];
  uint32_t payload = offset + length - shared;
  Require(shared <= length && payload < page.size(), kIxGeneralError);
  const uint32_t size = kKind == PageKind::kLeaf ? page[payload++] : kChildNumberSize;
  Require(payload + size <= page.size(), kIxGeneralError);
  return {shared,
          AsText({page.data() + offset, length - shared}),
          {page.data() + payload, size},
          payload + size};
}

struct PageSearch {
  std::optional<PageEntry> entry;  // The first whose key is not below the one sought.
  uint32_t index = 0;              // Its place on the page.
  bool equal = false;
  ByteView payloadBefore;  // Of the entry before it, if there is one.
};

// The bytes that the entry found shares with its predecessor are those of `key`.
template <PageKind kKind>
PageSearch SearchPage(ByteView page, std::string_view key);

}  // namespace zephrel
