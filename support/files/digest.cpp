/*
 * Computes MD5 digests of host streams and compares them with each other and with the all-zero
 * null digest. MD5StmWriteProc does the hashing both ways: reading a stream hands it each piece,
 * and a stream from MD5CreateHXStm_common is bound to it as its writer.
 */
#include "support/files/digest.h"

#include "support/files/stream_reading.h"

namespace quelvix {

HostBlock<MD5Digest> MD5DigestNew_common() {
  // Zeroed memory is already the null digest that MD5DigestIsNull_common compares with.
  return HostBlock<MD5Digest>(static_cast<MD5Digest*>(HXcalloc(1, sizeof(MD5Digest))));
}

void MD5DigestDelete_common(HostBlock<MD5Digest> digest) { digest.reset(); }

bool MD5DigestEqual_common(const MD5Digest& a, const MD5Digest& b) { return a == b; }

bool MD5DigestIsNull_common(const MD5Digest& digest) { return digest == MD5Digest{}; }

int64_t MD5DigestCalcFromHXStm_common(HXStm stream, MD5Digest& digest) {
  MD5_CTX context;
  MD5Init(&context);
  int64_t total = 0;
  ReadEachPiece(stream, [&](std::string_view piece) {
    total += MD5StmWriteProc(piece.data(), static_cast<int32_t>(piece.size()), &context);
    return true;
  });
  // The digest is written only here, after the last piece has been added.
  MD5Final(digest.data(), &context);
  return total;
}

OwnedStream MD5CreateHXStm_common(MD5_CTX& context) {
  return OwnedStream(host::OpenWriterStream(host::Bound(MD5StmWriteProc), &context));
}

int32_t MD5StmWriteProc(const char* bytes, int32_t count, void* context) {
  MD5Update(static_cast<MD5_CTX*>(context), reinterpret_cast<const uint8_t*>(bytes), count);
  return count;
}

}  // namespace quelvix
