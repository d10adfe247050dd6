#include "support/memory/alloc.h"

#include <cstring>

#include "support/errors.h"

namespace quelvix {
namespace {

void* Sure(void* block) {
  if (!block) Raise(kErrorOutOfMemory);
  return block;
}

}  // namespace

bool HXSafeMultiply(size_t a, size_t b, uint32_t& result) {
  uint32_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return false;
  result = product;
  return true;
}

bool HXSafeAdd(size_t a, size_t b, uint32_t& result) {
  uint32_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return false;
  result = sum;
  return true;
}

void* HXcalloc(size_t count, size_t size) {
  uint32_t total = 0;
  if (!HXSafeMultiply(count, size, total)) return nullptr;
  void* block = host::Allocate(total);
  if (block) std::memset(block, 0, total);
  return block;
}

void* HXSureCalloc(size_t count, size_t size) { return Sure(HXcalloc(count, size)); }

void* HXSureMalloc(size_t size) { return Sure(host::Allocate(size)); }

void* HXSureRealloc(void* block, size_t size) {
  return block ? Sure(host::Reallocate(block, size)) : HXSureCalloc(1, size);
}

void HXIfNotNullFree(const void* block) {
  if (block) host::Free(const_cast<void*>(block));
}

HostBlock<char> CopyToHostBlock(std::string_view bytes) {
  HostBlock<char> block = NewHostBlock<char>(bytes.size() + sizeof(char16_t) + 1);
  bytes.copy(block.get(), bytes.size());
  return block;
}

}  // namespace quelvix
