// Dual strings. One that begins with FE FF is wide: big-endian UTF-16 that ends with a 0 unit. Any
// other is a C string. Lengths and sizes count bytes, the mark included, and a function that is
// given a size writes no more than that and always terminates.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/memory/alloc.h"

namespace quelvix {

inline constexpr std::string_view kWideMark = "\xFE\xFF";

bool IsWide(const char* string);
// All of its bytes but the terminator. Empty for null.
std::string_view DualView(const char* string);

size_t miStrlen(const char* string);
bool miStrEmpty(const char* string);  // A wide string never is.

char* miStrcpy(char* target, const char* source);
char* miStrncpy(char* target, const char* source, size_t size);
HostBlock<char> miCopyStrImpl(const char* string);  // Null for null, and without memory.

// A source of the other width is converted to the target's, byte for unit.
char* miStrcat(char* target, const char* source);
// Answers whether all of the source had room.
bool miStrncat(char* target, const char* source, size_t size);

// These compare units only when both strings are wide. miStrncmp ignores the case of bytes.
int miStrcmp(const char* a, const char* b);
int miStricmp(const char* a, const char* b);
int miStrncmp(const char* a, const char* b, size_t count);
bool miStrEq(const char* a, const char* b);  // Either may be null.

const char* miStrchr(const char* string, int character);
char* miStrchr(char* string, int character);
const char* miStrrchr(const char* string, int character);
char* miStrrchr(char* string, int character);

// These remove white space at both ends, or everywhere, and answer whether anything is left.
bool miStrip(char* string);
bool miStripAll(char* string);

}  // namespace quelvix
