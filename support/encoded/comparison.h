// Comparing and hashing encoded strings.

#pragma once

#include <cstdint>

#include "support/encoded/record.h"

namespace quelvix {

// Strings of different encodings are compared as UTF-16. The second ignores case.
int32_t EStrCmp(const EStr& a, const EStr& b);
int32_t EStrICmp(const EStr& a, const EStr& b);
// Orders by the encoding first, with UTF-16 last.
int32_t EStrCmpStrict(const EStr& a, const EStr& b);

// Orders by the encoding that each string needs, and then by the platform's collation. This
// platform has none: it finds all strings equal.
int32_t EStrLexicalCmp(const EStr& a, const EStr& b, ESEncoding preferred);
inline int32_t ComparePtfmString(const char* /*a*/, const char* /*b*/) { return 0; }

// Bob Jenkins's lookup2 of the bytes, never 0. The string keeps it until it changes.
uint32_t EStrHash(EStr& string);

}  // namespace quelvix
