#include "support/text/object_bytes.h"

#include "support/memory/handles.h"

namespace quelvix {
namespace {

constexpr int32_t kPieceSize = 1024;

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

}  // namespace

std::string BytesOfObject(ZamObj object) {
  switch (host::TypeOfObject(object)) {
    case kZamString: {
      int32_t count = 0;
      const char* bytes = host::StringOf(object, &count);
      return {bytes, bytes + count};
    }
    case kZamStream: return ReadObjectStream(object);
    case kZamName: return host::NameOfAtom(host::NameOf(object));
    default: return {};
  }
}

}  // namespace quelvix
