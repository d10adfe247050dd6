// Memory from the host's allocator. The functions with "Sure" in their names, and everything built
// on them, raise kErrorOutOfMemory where the others answer null.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/api/core.h"

namespace quelvix {

// Both leave `result` alone and answer false when it would not fit in 32 bits.
bool HXSafeMultiply(size_t a, size_t b, uint32_t& result);
bool HXSafeAdd(size_t a, size_t b, uint32_t& result);

void* HXcalloc(size_t count, size_t size);
void* HXSureCalloc(size_t count, size_t size);
void* HXSureMalloc(size_t size);
// A null block becomes a zero-filled one. After an error the old block is still the caller's.
void* HXSureRealloc(void* block, size_t size);
void HXIfNotNullFree(const void* block);

// Objects of derived classes live in zero-filled host memory.
class CmiAlloc {
 public:
  static void* Cmi_sure_calloc(size_t count, size_t size) { return HXSureCalloc(count, size); }
  static void Cmi_free(void* block) { host::Free(block); }

  static void* operator new(size_t size) { return Cmi_sure_calloc(size, 1); }
  static void* operator new[](size_t size) { return Cmi_sure_calloc(size, 1); }
  static void operator delete(void* block) { HXIfNotNullFree(block); }
  static void operator delete[](void* block) { HXIfNotNullFree(block); }
};

template <typename T>
struct CmiAllocator {
  using value_type = T;

  CmiAllocator() = default;
  template <typename Other>
  CmiAllocator(const CmiAllocator<Other>& /*other*/) {}

  // NOLINTNEXTLINE(bugprone-sizeof-expression): a block of pointers is meant where T is one.
  T* allocate(size_t count) { return static_cast<T*>(CmiAlloc::Cmi_sure_calloc(count, sizeof(T))); }
  void deallocate(T* block, size_t /*count*/) { HXIfNotNullFree(block); }

  friend bool operator==(const CmiAllocator&, const CmiAllocator&) { return true; }
};

template <typename T>
using miVector = std::vector<T, CmiAllocator<T>>;

struct HostBlockDeleter {
  void operator()(const void* block) const { HXIfNotNullFree(block); }
};

// Owns a host block of plain data: no destructor runs for what it holds.
template <typename T>
using HostBlock = std::unique_ptr<T, HostBlockDeleter>;

// A zero-filled block of `count` items.
template <typename T>
HostBlock<T> NewHostBlock(size_t count = 1) {
  // NOLINTNEXTLINE(bugprone-sizeof-expression): a block of pointers is meant where T is one.
  return HostBlock<T>(static_cast<T*>(HXSureCalloc(count, sizeof(T))));
}

// The bytes and three zero bytes after them, so that the block ends a string of either width.
HostBlock<char> CopyToHostBlock(std::string_view bytes);

}  // namespace quelvix
