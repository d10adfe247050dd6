// Making, setting and reading encoded strings. Bytes without a size are dual strings. UTF-16 that
// begins with a language escape gives that up to the language and country fields.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/encoded/record.h"

namespace quelvix {

OwnedEStr EStrNewImpl(const char* bytes, ESEncoding encoding);
// The caller fills in the `size` bytes.
OwnedEStr EStrNewSizeImpl(int32_t size, ESEncoding encoding);
OwnedEStr EStrNewFromIntImpl(int32_t number);
OwnedEStr EStrNewFromHXUns16(const char16_t* units);
OwnedEStr EStrNewFromHXUns16WithLen(const char16_t* units, int32_t byteCount);
OwnedEStr EStrCopyImpl(const EStr& source);

// The mark decides between PDFDocEncoding and UTF-16 when either kESEPdfString or UTF-16 is named.
void EStrSetBytes(EStr& string, const char* bytes, ESEncoding encoding);
void EStrSetBytesWithSize(EStr& string, const char* bytes, ESEncoding encoding, int32_t size);
// With a size of 0 the units end at a 0 unit. The first takes them big-endian.
void EStrSetUCSBytesWithSize(EStr& string, const char* units, int32_t size);
void EStrSetHostEndianUCSBytesWithSize(EStr& string, const char16_t* units, int32_t size);
EStr* EStrSetBytesFromInt(EStr* string, int32_t number);
void EStrAssign(EStr& string, const EStr& source);
void EStrSetSize(EStr& string, int32_t size, bool clear);
void EStrThisIsTheEncoding(EStr& string, ESEncoding encoding);  // Converts nothing.

inline const char* EStrGetBytes(const EStr& string) { return string.bytes; }
inline int32_t EStrGetLen(const EStr& string) { return string.length; }
inline ESEncoding EStrGetEncoding(const EStr& string) { return string.encoding; }
inline uint16_t EStrGetLanguage(const EStr& string) { return string.language; }
inline uint16_t EStrGetCountry(const EStr& string) { return string.country; }
inline bool EStrIsNull(const EStr& string) { return CharacterBytes(string).empty(); }
int32_t EStrGetCharLen(const EStr& string);

// In every encoding but UTF-16 a byte is a character, read as PDFDocEncoding. 0 outside the string.
char16_t EStrCharAt(const EStr& string, int32_t index);
std::u16string CharactersOf(const EStr& string);

}  // namespace quelvix
