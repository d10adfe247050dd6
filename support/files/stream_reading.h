// Reading a host stream to its end, a piece at a time.

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "host/api/files.h"

namespace quelvix {

inline constexpr int32_t kStreamPieceSize = 4096;

// Hands each piece to `take`, which answers whether to go on. Answers false when it did not.
template <typename Take>
bool ReadEachPiece(HXStm stream, Take&& take) {
  std::array<char, kStreamPieceSize> piece;
  while (true) {
    const int32_t count = host::ReadStream(piece.data(), 1, kStreamPieceSize, stream);
    if (count <= 0) return true;
    if (!take(std::string_view(piece.data(), static_cast<size_t>(count)))) return false;
  }
}

}  // namespace quelvix
