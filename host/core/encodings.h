// Conversions between UTF-16, which the host's texts are made of, and bytes.

#pragma once

#include <string>
#include <string_view>

#include "host/api/text.h"

namespace plenavo {

// Bytes that are no UTF-8 travel as the lone surrogates U+DC80 to U+DCFF.
std::u16string FromUtf8(std::string_view bytes);
std::string ToUtf8(std::u16string_view units);

std::u16string FromBigEndian(std::string_view bytes);
std::string ToBigEndian(std::u16string_view units);

std::u16string FromPdfString(std::string_view bytes);
std::string ToPdfString(std::u16string_view units);

// Both raise for an encoding that the host does not know. A character that the encoding lacks
// becomes '?' and sets *failed.
std::u16string Decode(std::string_view bytes, HXEncoding encoding);
std::string Encode(std::u16string_view units, HXEncoding encoding, bool* failed = nullptr);

// `preferred` when it holds every character, else the narrowest encoding that does.
HXEncoding BestEncoding(std::u16string_view units, HXEncoding preferred);

// Writes all bytes but ASCII letters, digits, "-._~" and the allowed ones as in a URL.
std::string PercentEncoded(std::string_view bytes, std::string_view allowed);

void ProvideEncodingCalls();

}  // namespace plenavo
