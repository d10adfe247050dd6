#include "engine/core/btree/page_reader.h"

#include "engine/core/btree/key_compare.h"

namespace zephrel {

// No key is rebuilt on the way. The last key passed agrees with the one sought in `matched` bytes
// and is below it. An entry that shares more than that with it is below too, and one that shares
// less is above, so only those that share exactly so much are compared.
template <PageKind kKind>
PageSearch SearchPage(ByteView page, std::string_view key) {
  ByteView payloadBefore;
  size_t matched = 0;
  uint32_t offset = kFirstEntryOffset;
  for (uint32_t index = 0; index == 0 || HasEntryAt(page, offset); ++index) {
    const PageEntry entry = ReadKey<kKind>(page, offset);
    if (entry.shared < matched) return {entry, index, false, payloadBefore};
    if (entry.shared == matched) {
      const std::string_view sought = key.substr(matched);
      const int order = entry.rest.compare(sought);
      if (order >= 0) return {entry, index, order == 0, payloadBefore};
      matched += CountNumCharsTheSame(entry.rest, sought);
    }
    payloadBefore = entry.payload;
    offset = entry.end;
  }
  return {.payloadBefore = payloadBefore};
}

template PageSearch SearchPage<PageKind::kLeaf>(ByteView, std::string_view);
template PageSearch SearchPage<PageKind::kInterior>(ByteView, std::string_view);

}  // namespace zephrel
