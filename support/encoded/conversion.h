// Converting encoded strings, and choosing an encoding for them.

#pragma once

#include <cstdint>
#include <string_view>

#include "host/api/text.h"
#include "support/encoded/record.h"
#include "support/memory/alloc.h"

namespace quelvix {

// A character that the encoding lacks becomes a bullet. What the host cannot convert stays.
void EStrSetEncoding(EStr& string, ESEncoding encoding);
OwnedEStr EStrCopySetEncodingImpl(const EStr* source, ESEncoding encoding);  // Null for null.
// To UTF-16 for the scripts that stand for Unicode, and to the interface encoding for any other.
void EStrSetEncodingWithPDScript(EStr& string, HXScript script);

// Makes the string a PDF text string. Null when PDFDocEncoding then holds it.
HXEncoding EStrGetBestEncoding(EStr& string);
ESEncoding EStrGetBestESEEncoding(const EStr& string);
ESEncoding EStrGetBestEncodingWithPref(const EStr& string, ESEncoding preferred);

HXEncoding ConvertEncodingToPtfm(ESEncoding encoding);
ESEncoding ConvertPtfmToEncoding(HXEncoding encoding);
int32_t ESEToFontType(ESEncoding encoding);
ESEncoding FontTypeToESE(int32_t fontType);

// The bytes as a wide dual string.
HostBlock<char> ESHost2UCS(std::string_view bytes, HXEncoding encoding);

}  // namespace quelvix
