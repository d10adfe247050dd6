// The user's locale: its encoding and its decimal separator.

#pragma once

#include <cstddef>

#include "support/memory/alloc.h"

namespace quelvix {

// Text that cannot be converted is copied as it is. Null for null.
HostBlock<char> unix_locale_to_utf8(const char* text);
HostBlock<char> unix_locale_from_utf8(const char* text);

// These read and write a number with a decimal point, whatever the locale's separator is.
double mdAtof(const char* text);
void FloatToCString(char* buffer, size_t size, const char* format, double value);

// Whether the text is UTF-8 that a shell would not act on between double quotes.
bool mdIsCommandLineSafe(const char* text);

}  // namespace quelvix
