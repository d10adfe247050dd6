// The record of an encoded string, a growable byte string that knows its encoding, and the few
// operations on its storage that all others are made of.

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quelvix {

// The codes that have no name here convert as PDFDocEncoding.
enum ESEncoding : int32_t {
  kESEDefault = 0,  // The host's document encoding.
  kESEPdfDoc = 1,
  kESEUtf16 = 2,      // Big-endian, behind the mark FE FF.
  kESEPdfString = 3,  // A request: PDFDocEncoding when that holds every character, else UTF-16.
  kESEShiftJis = 4,
  kESEOtherDefault = 15,
  kESEBest = 17,  // A request: the encoding that suits the characters best.
  kESEOtherUtf16 = 18,
};

struct EStr {
  ESEncoding encoding;
  char* bytes;     // Always followed by two zero bytes.
  int32_t length;  // In bytes, with the mark of UTF-16.
  int32_t capacity;
  uint32_t hash;  // 0 until it is computed.
  // Two letters each, the first in the high byte.
  uint16_t language;
  uint16_t country;
};

// The secure ways overwrite the bytes first. All ignore null.
void EStrDelete(EStr* string);
void EStrDeleteSecure(EStr* string);

struct EStrDeleter {
  void operator()(EStr* string) const { EStrDelete(string); }
};
using OwnedEStr = std::unique_ptr<EStr, EStrDeleter>;

void EStrDestroy(OwnedEStr& string);

// Fits the buffer to `size` bytes and a terminator. Raises kErrorBadParameter for a negative size
// and kErrorSizeOverflow for one too large. After any error the buffer is as it was.
void EStrCheckImpl(EStr& string, int64_t size);

inline bool IsUtf16(ESEncoding encoding) {
  return encoding == kESEUtf16 || encoding == kESEOtherUtf16;
}
inline int32_t CharacterSize(const EStr& string) { return IsUtf16(string.encoding) ? 2 : 1; }

inline std::string_view AllBytes(const EStr& string) {
  return {string.bytes, static_cast<size_t>(string.length)};
}
// The bytes without the mark.
std::string_view CharacterBytes(const EStr& string);

// Gives the string new characters, which lack the mark and may lie in the string itself.
void StoreCharacters(EStr& string, std::string_view bytes, ESEncoding encoding);
// Puts `bytes` in the place of `count` characters. Both numbers are clamped to the string.
void SpliceCharacters(EStr& string, int32_t index, int32_t count, std::string bytes = {});
// Takes the length as it is and terminates the bytes there.
void EndAt(EStr& string, size_t length);

}  // namespace quelvix
