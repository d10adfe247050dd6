// Changing encoded strings. Indexes count characters. A string that is no UTF-16 takes only the low
// byte of a character.

#pragma once

#include <cstdint>
#include <initializer_list>

#include "support/encoded/record.h"

namespace quelvix {

// Both take a dual string and convert nothing; its mark is left out.
void EStrCat(EStr& string, const char* bytes);
void EStrPrepend(EStr& string, const char* bytes);
void EStrCatChar(EStr& string, char16_t character);
// Appends each in the string's encoding. The new string takes that of the first that is not empty.
void EStrCatEStr(EStr& string, std::initializer_list<const EStr*> tails);
OwnedEStr EStrNewFromEStr(std::initializer_list<const EStr*> parts);
// Replaces the content with at most 4,096 formatted bytes, and keeps the encoding.
[[gnu::format(printf, 2, 3)]] void EStrPrintf(EStr& string, const char* format, ...);

// An index outside the string changes nothing, except that inserting beyond the end appends.
void EStrInsertChar(EStr& string, char16_t character, int32_t index);
void EStrRemoveCharAt(EStr& string, int32_t index);
void EStrReplaceChar(EStr& string, char16_t character, int32_t index);
void EStrTrunc(EStr& string, int32_t charactersKept);
void EStrCharTrunc(EStr& string, int32_t index);
void EStrTruncFront(EStr& string, int32_t charactersDropped);

// These remove white space at both ends, white space everywhere, and a character everywhere.
void EStrStrip(EStr& string);
void EStrStripAll(EStr& string);
void EStrStripChar(EStr& string, char16_t character);

// Both convert their other strings, in place, to this one's encoding. Nothing is found for an
// empty pattern.
void EStrReplace(EStr& string, EStr& pattern, EStr& replacement);
void EStrReplaceByIndex(EStr& string, EStr& replacement, int32_t from, int32_t to);
// Turns the digits 0 to 9 into those of the script with that zero, and the string into UTF-16.
void EStrReplaceDigits(EStr& string, uint32_t zero);
// Escapes whatever markup might misread. The result is in PDFDocEncoding.
void EStrIffyCharsToCharEntities(EStr& string);
// Swaps the bytes of every unit of UTF-16, the mark included.
void EStrFlipBytes(EStr& string);

}  // namespace quelvix
