/*
 * Keeps blocks in a list ordered by use and finds them through a map of list iterators, so both
 * must change together. A lookup moves its hit to the front; a miss reads the file and adds the
 * block there, and eviction takes from the back. The paged lookup reads neighbouring pages in one
 * go while the budget has room, and otherwise falls back to the single-block one.
 */
#include "engine/core/io/block_cache.h"

#include <algorithm>
#include <limits>

namespace zephrel {
namespace {

constexpr int64_t kMinBudget = 15;
constexpr int64_t kMaxBudget = std::numeric_limits<int32_t>::max();
constexpr uint32_t kMaxReadAheadBytes = 49152;

uint64_t KeyOf(uint32_t offset, uint32_t size) { return uint64_t{size} << 32 | offset; }

BufferHeaderT NewBlock(uint32_t offset, uint32_t size) {
  return {offset, size, std::make_unique_for_overwrite<uint8_t[]>(size)};
}

}  // namespace

void BlockCache::AddBuffers(int count) {
  // The sum is taken in 64 bits, so it can't wrap before the clamp; a first call with 3 gives 15.
  budget_ = static_cast<uint32_t>(std::clamp(int64_t{budget_} + count, kMinBudget, kMaxBudget));
}

void BlockCache::ReduceBuffers(uint32_t count) {
  for (; count > 0 && !blocks_.empty(); --count) RemoveLastBuffer();
}

void BlockCache::RemoveLastBuffer() {
  if (blocks_.empty()) return;
  places_.erase(KeyOf(blocks_.back().offset, blocks_.back().size));
  blocks_.pop_back();
}

void BlockCache::Clear() {
  if (blocks_.empty()) return;
  places_.clear();
  blocks_.clear();
}

const uint8_t* BlockCache::GetBuffer(uint32_t offset, uint32_t size) {
  if (const uint8_t* data = Find(offset, size)) return data;
  while (!blocks_.empty() && blocks_.size() >= budget_) RemoveLastBuffer();
  BufferHeaderT block = NewBlock(offset, size);
  if (file_.Read(offset, {block.data.get(), size}) != size) return nullptr;
  return Add(std::move(block));
}

const uint8_t* BlockCache::GetBuffer(uint32_t base, uint32_t pageCount, uint32_t& readAhead,
                                     uint32_t offset, uint32_t size) {
  if (blocks_.size() >= budget_ || readAhead == 0 || size == 0) return GetBuffer(offset, size);
  if (const uint8_t* data = Find(offset, size)) return data;
  const uint32_t page = (offset - base) / size;
  if (offset < base || page >= pageCount) return nullptr;

  const uint32_t count = std::min({readAhead, std::max(kMaxReadAheadBytes / size, 1u), pageCount});
  // Puts the wanted page near the middle of the run, but keeps the run inside the pages. With a
  // count of 10 and 100 pages, page 50 starts the run at 45, page 2 at 0 and page 98 at 90.
  const uint32_t first = std::min(page - std::min(page, count / 2), pageCount - count);
  const uint32_t start = base + first * size;
  const uint32_t length = count * size;
  const auto pages = std::make_unique_for_overwrite<uint8_t[]>(length);
  if (file_.Read(start, {pages.get(), length}) != length) return nullptr;

  for (uint32_t at = 0; at < length; at += size) {
    // A page already held keeps its block, since a second list entry would get no place in the
    // map, and costs no read-ahead.
    if (places_.contains(KeyOf(start + at, size))) continue;
    BufferHeaderT block = NewBlock(start + at, size);
    std::copy_n(&pages[at], size, block.data.get());
    Add(std::move(block));
    --readAhead;
  }
  return Find(offset, size);
}

const uint8_t* BlockCache::Find(uint32_t offset, uint32_t size) {
  if (blocks_.empty()) return nullptr;
  if (blocks_.front().offset != offset || blocks_.front().size != size) {
    const auto place = places_.find(KeyOf(offset, size));
    if (place == places_.end()) return nullptr;
    // Splicing moves the node without invalidating the iterator in the map.
    blocks_.splice(blocks_.begin(), blocks_, place->second);
  }
  return blocks_.front().data.get();
}

const uint8_t* BlockCache::Add(BufferHeaderT block) {
  const uint64_t key = KeyOf(block.offset, block.size);
  blocks_.push_front(std::move(block));
  places_.emplace(key, blocks_.begin());
  return blocks_.front().data.get();
}

}  // namespace zephrel
