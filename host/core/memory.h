// The blocks that pass between the host and its plug-ins.

#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace plenavo {

struct BlockDeleter {
  void operator()(const void* block) const { std::free(const_cast<void*>(block)); }
};

template <typename T>
using Block = std::unique_ptr<T, BlockDeleter>;

// A block that holds the bytes and three zero bytes after them. Raises when memory runs out.
char* CopyToBlock(std::string_view bytes);

// Refuses one allocation, after granting `count` more, and answers whether the refusal asked for
// before this call has happened. With no count, nothing is refused.
bool RefuseAllocationAfter(std::optional<uint64_t> count);

void ProvideMemoryCalls();

}  // namespace plenavo
