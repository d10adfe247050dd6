// C strings. A function that is given a size writes no more than that and always terminates.

#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "support/memory/alloc.h"

namespace quelvix {

bool miIsspace(int character);

void miTranslate(char* string, char from, char to);
char* miStrlwr(char* string);
char* miStrupr(char* string);
// Resolves the components ".." and "." that stand between two slashes.
void miSubstituteDots(char* path);

char* miStrncpy_Standard(char* target, const char* source, size_t size);
const char* miStrstr(const char* string, const char* part);
char* miStrstr(char* string, const char* part);
HostBlock<char> miCopyMem(const void* block, size_t size);  // Null without memory.

// Both answer the length that the whole text needs.
[[gnu::format(printf, 3, 4)]] int miSnprintf(char* target, size_t size, const char* format, ...);
int miVsnprintf(char* target, size_t size, const char* format, va_list arguments);
// The local time now, in the C library's form without a format. The next call overwrites it.
const char* miStrftime(const char* format);

// The buffer must hold 12 bytes.
char* miItoa(int32_t number, char* buffer);
int32_t miAtoi(const char* string);
int32_t miAtol(const char* string);

}  // namespace quelvix
