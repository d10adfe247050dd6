// MD5 digests of host streams.

#pragma once

#include <md5.h>

#include <array>
#include <cstdint>

#include "support/memory/alloc.h"
#include "support/memory/handles.h"

namespace quelvix {

using MD5Digest = std::array<uint8_t, MD5_DIGEST_LENGTH>;

// A null digest, which is all zeros, in host memory. No block when memory runs out.
HostBlock<MD5Digest> MD5DigestNew_common();
void MD5DigestDelete_common(HostBlock<MD5Digest> digest);
bool MD5DigestEqual_common(const MD5Digest& a, const MD5Digest& b);
bool MD5DigestIsNull_common(const MD5Digest& digest);

// Reads the stream to its end and answers how many bytes that were.
int64_t MD5DigestCalcFromHXStm_common(HXStm stream, MD5Digest& digest);

// A stream that feeds what is written to `context`, which the caller starts and finishes.
OwnedStream MD5CreateHXStm_common(MD5_CTX& context);
int32_t MD5StmWriteProc(const char* bytes, int32_t count, void* context);

}  // namespace quelvix
