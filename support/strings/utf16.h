// UTF-16 strings that end with a 0 unit. Those given as bytes are big-endian and are measured in
// bytes; those given as units are in the machine's order.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quelvix {

inline constexpr char16_t kByteOrderMark = 0xFEFF;
// Units above it are outside ASCII.
inline constexpr char16_t kLastAscii = 0x7F;

inline char16_t BigEndianUnitAt(const char* bytes) {
  return static_cast<char16_t>(static_cast<unsigned char>(bytes[0]) << 8 |
                               static_cast<unsigned char>(bytes[1]));
}

// A last odd byte is dropped.
std::u16string UnitsFromBigEndian(std::string_view bytes);
std::string BigEndianFromUnits(std::u16string_view units);

size_t miUCSStrlen(const char* string);
int miUCSStrncmp(const char* a, const char* b, size_t count);
int miUCSStrnicmp(const char* a, const char* b, size_t count);
const char* miUCSStrstr(const char* string, const char* part);
const char* miUCSStrchr_(const char* string, char16_t unit);
// Copies the whole units that fit before a terminator.
char* miWideStrncpy(char* target, const char* source, size_t size);

// The first and the last character with that code point.
const char16_t* miUCSStrchr(const char16_t* units, char32_t character);
const char16_t* miUCSStrrchr(const char16_t* units, char32_t character);

// These remove spaces at both ends, or everywhere, and answer whether anything is left. A leading
// byte-order mark stays and does not count.
bool miUCSStrip(char16_t* units);
bool miUCSStripAll(char16_t* units);

bool miUCSIsSpace(char32_t character);
bool miUCSIsComma(char32_t character);
bool miUCSIsQuote(char32_t character, char16_t* counterpart = nullptr);
bool miUCSIsDigit(char32_t character, bool asciiOnly);
// Either half of a pair that stands for a character beyond 16 bits.
bool IsSurrogate(char32_t character);

}  // namespace quelvix
