#include "host/core/memory.h"

#include <algorithm>
#include <utility>

#include "host/core/errors.h"
#include "host/core/tables.h"

namespace plenavo {
namespace {

std::optional<uint64_t> gGrantsLeft;
bool gHasRefused = false;

bool Grant() {
  if (!gGrantsLeft || (*gGrantsLeft)-- > 0) return true;
  gGrantsLeft.reset();
  gHasRefused = true;
  return false;
}

// A block of no bytes is a block all the same.
void* Reallocate(void* block, size_t size) {
  return Grant() ? std::realloc(block, std::max<size_t>(size, 1)) : nullptr;
}

}  // namespace

char* CopyToBlock(std::string_view bytes) {
  constexpr size_t kTerminatorSize = 3;
  auto* block = static_cast<char*>(Reallocate(nullptr, bytes.size() + kTerminatorSize));
  if (!block) Raise(kErrorOutOfMemory, "out of memory");
  std::fill_n(std::copy(bytes.begin(), bytes.end(), block), kTerminatorSize, '\0');
  return block;
}

bool RefuseAllocationAfter(std::optional<uint64_t> count) {
  gGrantsLeft = count;
  return std::exchange(gHasRefused, false);
}

void ProvideMemoryCalls() {
  Provide(host::Allocate, [](size_t size) { return Reallocate(nullptr, size); });
  Provide(host::Reallocate, Reallocate);
  Provide(host::Free, [](void* block) { std::free(block); });
}

}  // namespace plenavo
