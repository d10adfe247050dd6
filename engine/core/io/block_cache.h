#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/core/io/system_file.h"

namespace zephrel {

// One cached block of a file.
struct BufferHeaderT {
  uint32_t offset;
  uint32_t size;
  std::unique_ptr<uint8_t[]> data;
};

// The most recently used blocks of one file, for reading only.
class BlockCache {
 public:
  explicit BlockCache(SystemFile& file) : file_(file) {}

  void AddBuffers(int count);
  void ReduceBuffers(uint32_t count);
  void RemoveLastBuffer();
  void Clear();

  const uint8_t* GetBuffer(uint32_t offset, uint32_t size);
  const uint8_t* GetBuffer(uint32_t base, uint32_t pageCount, uint32_t& readAhead, uint32_t offset,
                           uint32_t size);

 private:
  using BlockList = std::list<BufferHeaderT>;

  const uint8_t* Find(uint32_t offset, uint32_t size);
  const uint8_t* Add(BufferHeaderT block);

  SystemFile& file_;
  uint32_t budget_ = 0;
  BlockList blocks_;  // The most recently used comes first.
  std::unordered_map<uint64_t, BlockList::iterator> places_;
};

}  // namespace zephrel
