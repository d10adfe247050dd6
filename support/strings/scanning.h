// Counting, replacing and cutting out parts of dual strings. Bytes match in either case, and an
// empty part is found nowhere.

#pragma once

#include <cstddef>

#include "support/memory/alloc.h"

namespace quelvix {

// Occurrences do not overlap.
size_t miCountStr(const char* string, const char* part);

// The caller sizes the target. A null replacement removes the part.
char* miReplaceStr(char* target, const char* source, const char* part, const char* replacement);
// Goes through a wide source unit by unit, and ends the target with two zero bytes.
char* miReplaceStrEx(char* target, const char* source, const char* part, size_t partLength,
                     const char* replacement, size_t replacementLength);

// Copies what stands between two delimiters, either of which may be null, as far as it fits.
// Answers where to go on: after `close`, or after what was copied. Null when `open` is not there.
const char* miSnarf(const char* string, const char* open, const char* close, char* out,
                    size_t size);

// Reads the next entry of a comma-separated list, with its double quotes and backslash escapes
// resolved. With `keepEscapes` the only escape resolved is that of a comma.
HostBlock<char> miSnarfEntry(const char* list, size_t& position, bool keepEscapes);

}  // namespace quelvix
