/*
 * Drains a decoded stream through a 1024-byte buffer until a read gives zero or less, then returns
 * what has been gathered, which may be nothing.
 */
#include "support/text/object_stream.h"

#include "support/memory/handles.h"

namespace quelvix {
namespace {

constexpr int32_t kPieceSize = 1024;

}  // namespace

std::string ReadObjectStream(ZamObj stream) {
  const OwnedStream reader(host::OpenObjectStream(stream, kZamStreamDecoded));
  std::string content;
  char piece[kPieceSize];
  while (true) {
    const int32_t count = host::ReadStream(piece, 1, kPieceSize, reader.get());
    if (count <= 0) return content;
    content.append(piece, count);
  }
}

}  // namespace quelvix
