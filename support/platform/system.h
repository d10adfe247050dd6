// Small services of the system.

#pragma once

#include <cstddef>
#include <cstdint>

namespace quelvix {

// Ignores case, and answers -1, 0 or 1.
int mdStricmp(const char* a, const char* b);
// Copies whole pairs of bytes, each swapped. Source and target may be the same.
void mdSwab(const char* source, char* target, size_t count);

// Any of the pointers may be null.
void UnixGetProductVersion(int32_t* major, int32_t* minor, int32_t* patch, const char** date);

void mdOutputDebugString(const char* text);
// Both are silent on this platform.
inline void mdAssert(bool /*condition*/) {}
inline void dbgprintf(const char* /*format*/, auto... /*arguments*/) {}

}  // namespace quelvix
