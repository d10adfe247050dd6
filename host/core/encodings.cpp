/*
 * Converts text between UTF-16, in which the host works, and the byte encodings that the plug-in
 * names. Decode and Encode treat UTF-8 and PDFDocEncoding here and leave other names to ICU, while
 * BestEncoding tries encodings out through Encode's failure flag. PDF strings carry their encoding
 * in a leading mark, which FromPdfString and ToPdfString handle. The calls provided at the end
 * pass UTF-16 as big-endian bytes, so their counts and sizes are in bytes.
 */
#include "host/core/encodings.h"

#include <unicode/ucnv.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>

#include "host/core/errors.h"
#include "host/core/tables.h"

namespace plenavo {
namespace {

constexpr std::string_view kBigEndianMark = "\xFE\xFF";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// A byte that is not valid UTF-8 becomes this plus its value, a lone trail surrogate, from which
// ToUtf8 restores the byte.
constexpr char16_t kEscapedByteBase = 0xDC00;
constexpr char16_t kReplacement = 0xFFFD;

// PDFDocEncoding is ISO 8859-1 but for two ranges.
constexpr std::array<char16_t, 256> kPdfDocUnits = [] {
  std::array<char16_t, 256> units{};
  for (size_t byte = 0; byte < units.size(); ++byte) units[byte] = static_cast<char16_t>(byte);
  std::ranges::copy(std::u16string_view(u"˘ˇˆ˙˝˛˚˜"), &units[0x18]);
  std::ranges::copy(std::u16string_view(u"•†‡…—–ƒ⁄‹›−‰„“”‘’‚™ﬁﬂŁŒŠŸŽıłœšž\uFFFD€"), &units[0x80]);
  return units;
}();

std::u16string FromPdfDoc(std::string_view bytes) {
  std::u16string units;
  for (const char byte : bytes) units += kPdfDocUnits[static_cast<uint8_t>(byte)];
  return units;
}

std::string ToPdfDoc(std::u16string_view units, bool& failed) {
  std::string bytes;
  for (const char16_t unit : units) {
    // Most characters equal their byte and need no search. U+00A0 does not, since the table holds
    // the euro sign at that place. It is found nowhere else either, so it fails.
    const bool isPlain = unit < kPdfDocUnits.size() && kPdfDocUnits[unit] == unit;
    const auto* found = isPlain ? &kPdfDocUnits[unit] : std::ranges::find(kPdfDocUnits, unit);
    // The replacement character is in the table only to mark an undefined byte, so finding it
    // there is no success.
    const bool isKnown = found != kPdfDocUnits.end() && unit != kReplacement;
    // The flag is only ever raised, so the caller must clear it first.
    failed |= !isKnown;
    bytes += isKnown ? static_cast<char>(found - kPdfDocUnits.data()) : '?';
  }
  return bytes;
}

icu::LocalUConverterPointer OpenConverter(HXEncoding encoding) {
  UErrorCode status = U_ZERO_ERROR;
  icu::LocalUConverterPointer converter(ucnv_open(encoding, &status));
  if (U_FAILURE(status)) Raise(kErrorBadParameter, std::string("unknown encoding ") + encoding);
  // Characters that the encoding lacks become a question mark, as in ToPdfDoc.
  ucnv_setSubstChars(converter.getAlias(), "?", 1, &status);
  return converter;
}

std::u16string DecodeWithIcu(std::string_view bytes, HXEncoding encoding) {
  std::u16string units(bytes.size() * U16_MAX_LENGTH, 0);
  UErrorCode status = U_ZERO_ERROR;
  // The temporary converter lives until the end of this statement, which is long enough for the
  // call.
  const int32_t length = ucnv_toUChars(OpenConverter(encoding).getAlias(), units.data(),
                                       static_cast<int32_t>(units.size()), bytes.data(),
                                       static_cast<int32_t>(bytes.size()), &status);
  units.resize(U_SUCCESS(status) ? length : 0);
  return units;
}

std::string EncodeWithIcu(std::u16string_view units, HXEncoding encoding, bool& failed) {
  const icu::LocalUConverterPointer converter = OpenConverter(encoding);
  const auto count = static_cast<int32_t>(units.size());
  std::string bytes(UCNV_GET_MAX_BYTES_FOR_STRING(count, ucnv_getMaxCharSize(converter.getAlias())),
                    0);
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      ucnv_fromUChars(converter.getAlias(), bytes.data(), static_cast<int32_t>(bytes.size()),
                      units.data(), count, &status);
  bytes.resize(U_SUCCESS(status) ? length : 0);
  // ICU does not count a substitution as an error, so the bytes are decoded again and compared. A
  // character turned into a question mark comes back different and raises the flag. So does a
  // failed conversion of text that is not empty, as it leaves no bytes.
  failed |= DecodeWithIcu(bytes, encoding) != units;
  return bytes;
}

bool Holds(HXEncoding encoding, std::u16string_view units) {
  bool failed = false;
  Encode(units, encoding, &failed);
  return !failed;
}

std::string_view Counted(const char* bytes, int32_t count) {
  // A negative count is taken as no bytes.
  return {bytes, static_cast<size_t>(std::max(count, 0))};
}

// Writes what fits, and answers the size of the whole.
int32_t Deliver(std::string_view result, char* buffer, int32_t room) {
  // Without a buffer the call only measures, so a caller can ask for the size first. No
  // terminating zero is added.
  if (buffer) result.copy(buffer, std::max(room, 0));
  return static_cast<int32_t>(result.size());
}

}  // namespace

std::u16string FromUtf8(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  for (size_t next = 0; next < bytes.size();) {
    const size_t start = next;
    UChar32 c = 0;
    U8_NEXT(bytes.data(), next, bytes.size(), c);
    if (c < 0) {
      units += static_cast<char16_t>(kEscapedByteBase + static_cast<uint8_t>(bytes[start]));
      // U8_NEXT may have passed over several bytes of a broken sequence. Going back to the second
      // one lets each be escaped by itself, so that none is lost. In C3 28, C3 becomes U+DCC3 and
      // 28 is read as a parenthesis.
      next = start + 1;
    } else if (U_IS_BMP(c)) {
      units += static_cast<char16_t>(c);
    } else {
      units += {U16_LEAD(c), U16_TRAIL(c)};
    }
  }
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string bytes;
  bytes.reserve(units.size());
  for (size_t next = 0; next < units.size();) {
    UChar32 c = 0;
    U16_NEXT(units.data(), next, units.size(), c);
    // U16_NEXT joins proper pairs into characters above U+FFFF, so only an unpaired unit can
    // match: U+DCC3 gives back the byte C3. Other lone surrogates become U+FFFD below.
    if (c >= kEscapedByteBase + 0x80 && c <= kEscapedByteBase + 0xFF) {
      bytes += static_cast<char>(c - kEscapedByteBase);
      continue;
    }
    char encoded[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(encoded, length, U_IS_SURROGATE(c) ? kReplacement : c);
    bytes.append(encoded, length);
  }
  return bytes;
}

std::u16string FromBigEndian(std::string_view bytes) {
  std::u16string units;
  // An odd byte at the end is dropped.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // Without the casts, a byte above 7F could be extended with its sign and spoil the other half.
    units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) << 8 |
                                   static_cast<uint8_t>(bytes[i + 1]));
  }
  return units;
}

std::string ToBigEndian(std::u16string_view units) {
  std::string bytes;
  for (const char16_t unit : units)
    bytes += {static_cast<char>(unit >> 8), static_cast<char>(unit)};
  return bytes;
}

std::u16string FromPdfString(std::string_view bytes) {
  if (bytes.starts_with(kBigEndianMark)) return FromBigEndian(bytes.substr(kBigEndianMark.size()));
  if (bytes.starts_with(kUtf8Mark)) return FromUtf8(bytes.substr(kUtf8Mark.size()));
  return FromPdfDoc(bytes);
}

std::string ToPdfString(std::u16string_view units) {
  bool failed = false;
  std::string bytes = ToPdfDoc(units, failed);
  // Text that begins with þÿ would encode to FE FF and be read back as UTF-16. Such text is
  // written as UTF-16 with a real mark, like text that PDFDocEncoding cannot hold.
  const bool looksMarked = bytes.starts_with(kBigEndianMark) || bytes.starts_with(kUtf8Mark);
  return failed || looksMarked ? std::string(kBigEndianMark) + ToBigEndian(units) : bytes;
}

std::u16string Decode(std::string_view bytes, HXEncoding encoding) {
  const std::string_view name = encoding ? encoding : kEncodingUtf8;
  if (name == kEncodingUtf8) return FromUtf8(bytes);
  if (name == kEncodingPdfDoc) return FromPdfDoc(bytes);
  return DecodeWithIcu(bytes, encoding);
}

std::string Encode(std::u16string_view units, HXEncoding encoding, bool* failed) {
  bool unasked = false;
  bool& hasFailed = failed ? *failed : unasked;
  const std::string_view name = encoding ? encoding : kEncodingUtf8;
  // UTF-8 leaves the flag alone, so for Holds it can take any text.
  if (name == kEncodingUtf8) return ToUtf8(units);
  if (name == kEncodingPdfDoc) return ToPdfDoc(units, hasFailed);
  return EncodeWithIcu(units, encoding, hasFailed);
}

HXEncoding BestEncoding(std::u16string_view units, HXEncoding preferred) {
  // The order decides: plain ASCII with no preference comes out as PDFDocEncoding, and Shift-JIS
  // gets only what that cannot hold. A null preference is skipped, but an unknown name raises.
  for (const HXEncoding encoding : {preferred, +kEncodingPdfDoc, +kEncodingShiftJis}) {
    if (encoding && Holds(encoding, units)) return encoding;
  }
  return kEncodingUtf8;
}

std::string PercentEncoded(std::string_view bytes, std::string_view allowed) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : bytes) {
    // A percent sign is encoded too unless it is allowed, so text that is already encoded changes
    // again: %20 becomes %2520.
    if (kPlain.find(byte) != kPlain.npos || allowed.find(byte) != allowed.npos) {
      encoded += byte;
    } else {
      // The masks matter where char is signed, as shifting E9 then gives a negative number. With
      // them the result is %E9.
      encoded += {'%', kDigits[byte >> 4 & 0xF], kDigits[byte & 0xF]};
    }
  }
  return encoded;
}

void ProvideEncodingCalls() {
  Provide(host::DocumentEncoding, []() -> HXEncoding { return kEncodingUtf8; });
  Provide(host::InterfaceEncoding, []() -> HXEncoding { return kEncodingUtf8; });
  Provide(host::BytesToUnits,
          [](HXEncoding encoding, const char* bytes, int32_t count, char* units, int32_t room) {
            return Deliver(ToBigEndian(Decode(Counted(bytes, count), encoding)), units, room);
          });
  Provide(host::UnitsToBytes, [](HXEncoding encoding, const char* units, int32_t count, char* bytes,
                                 int32_t room, HXBool* failed) {
    bool hasFailed = false;
    const std::string result = Encode(FromBigEndian(Counted(units, count)), encoding, &hasFailed);
    if (failed) *failed = hasFailed;
    return Deliver(result, bytes, room);
  });
  Provide(host::PdfStringToBytes, [](const char* string, int32_t count, char* bytes, int32_t room) {
    // Unlike the calls above, this one answers at most the room, not the full size, so a result
    // equal to the room may mean that text was cut off.
    return std::min(room, Deliver(ToUtf8(FromPdfString(Counted(string, count))), bytes, room));
  });
  Provide(host::BestEncodingOfUnits, [](const char* units, int32_t count) {
    return BestEncoding(FromBigEndian(Counted(units, count)), nullptr);
  });
  Provide(host::PreferredEncodingOfUnits,
          [](const char* units, int32_t count, HXEncoding preferred) {
            return BestEncoding(FromBigEndian(Counted(units, count)), preferred);
          });
}

}  // namespace plenavo
