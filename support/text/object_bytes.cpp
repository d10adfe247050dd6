/*
 * Dispatches on the object's type and gathers its bytes into a string that the caller owns,
 * reading a stream piece by piece.
 */
#include "support/text/object_bytes.h"

#include "support/files/stream_reading.h"
#include "support/memory/handles.h"

namespace quelvix {
namespace {

std::string ReadObjectStream(ZamObj stream) {
  const OwnedStream reader(host::OpenObjectStream(stream, kZamStreamDecoded));
  std::string content;
  ReadEachPiece(reader.get(), [&](std::string_view piece) {
    content += piece;
    return true;
  });
  return content;
}

}  // namespace

std::string BytesOfObject(ZamObj object) {
  switch (host::TypeOfObject(object)) {
    case kZamString: {
      int32_t count = 0;
      const char* bytes = host::StringOf(object, &count);
      // Built from the count, so zero bytes inside the string are kept.
      return {bytes, bytes + count};
    }
    case kZamStream: return ReadObjectStream(object);
    case kZamName: return host::NameOfAtom(host::NameOf(object));
    default: return {};
  }
}

}  // namespace quelvix
