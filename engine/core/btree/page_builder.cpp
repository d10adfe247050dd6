/*
 * Packs keys into a page, the first one whole and later ones without the bytes they share with the
 * key before, so each page can be read on its own.
 */
#include "engine/core/btree/page_builder.h"

#include <algorithm>
#include <cassert>

#include "engine/core/btree/btree_format.h"
#include "engine/core/btree/key_compare.h"

namespace zephrel {
namespace {

// The key's length comes with the separator in a page's first entry, and with the shared length
// later.
constexpr size_t kLengthBytes = 2;

}  // namespace

uint8_t* PageBuilder::Add(std::string_view key, size_t payloadSize) {
  const size_t common = CountNumCharsTheSame(previous_, key);
  const std::string_view stored = IsEmpty() ? key : key.substr(common);
  const size_t size = kLengthBytes + stored.size() + payloadSize;
  if (size > page_.size() - used_) {
    assert(!IsEmpty());
    return nullptr;
  }
  uint8_t* entry = &page_[used_];
  // The separator is the shortest start of this key that tells it from the last key of the page
  // before. After "carbon", "cargo" shares 3 bytes and gets length 4.
  entry[0] = static_cast<uint8_t>(IsEmpty() ? std::min(common + 1, key.size()) : key.size());
  entry[1] = static_cast<uint8_t>(IsEmpty() ? key.size() : common);
  used_ += size;
  previous_ = key;
  return std::ranges::copy(AsBytes(stored), entry + kLengthBytes).out;
}

std::string_view PageBuilder::FirstKey() const { return KeyText(&page_[kFirstEntryOffset]); }

void PageBuilder::StartNextPage() {
  // previous_ is kept, since the next page's separator is measured against it.
  std::ranges::fill(page_, 0);
  used_ = 0;
}

}  // namespace zephrel
