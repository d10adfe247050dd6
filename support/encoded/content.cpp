#include "support/encoded/content.h"

#include <algorithm>
#include <cctype>

#include "host/api/text.h"
#include "support/errors.h"
#include "support/memory/alloc.h"
#include "support/strings/dual_strings.h"
#include "support/strings/utf16.h"

namespace quelvix {
namespace {

constexpr std::string_view kEscapeUnit{"\0\x1B", 2};

bool Take(std::string_view& bytes, std::string_view prefix) {
  const bool found = bytes.starts_with(prefix);
  if (found) bytes.remove_prefix(prefix.size());
  return found;
}

uint16_t TakeTwoLetters(std::string_view& bytes) {
  const auto isLetter = [](unsigned char byte) { return byte <= kLastAscii && std::isalpha(byte); };
  if (bytes.size() < 2 || !isLetter(bytes[0]) || !isLetter(bytes[1])) return 0;
  const uint16_t letters = BigEndianUnitAt(bytes.data());
  bytes.remove_prefix(2);
  return letters;
}

void StoreUnits(EStr& string, std::string_view units, ESEncoding encoding) {
  Take(units, kWideMark);
  if (Take(units, kEscapeUnit)) {
    string.language = TakeTwoLetters(units);
    string.country = string.language != 0 ? TakeTwoLetters(units) : 0;
    Take(units, kEscapeUnit);
  }
  StoreCharacters(string, units.substr(0, units.size() - units.size() % 2), encoding);
}

size_t CheckedSize(int32_t size) {
  if (size < 0) Raise(kErrorBadParameter);
  return size;
}

}  // namespace

OwnedEStr EStrNewImpl(const char* bytes, ESEncoding encoding) {
  OwnedEStr string(NewHostBlock<EStr>().release());
  EStrSetBytes(*string, bytes, encoding);
  return string;
}

OwnedEStr EStrNewSizeImpl(int32_t size, ESEncoding encoding) {
  OwnedEStr string = EStrNewImpl(nullptr, encoding);
  EStrSetSize(*string, size, false);
  return string;
}

OwnedEStr EStrNewFromIntImpl(int32_t number) {
  return EStrNewImpl(std::to_string(number).c_str(), kESEDefault);
}

OwnedEStr EStrNewFromHXUns16(const char16_t* units) { return EStrNewFromHXUns16WithLen(units, 0); }

OwnedEStr EStrNewFromHXUns16WithLen(const char16_t* units, int32_t byteCount) {
  OwnedEStr string = EStrNewImpl(nullptr, kESEUtf16);
  EStrSetHostEndianUCSBytesWithSize(*string, units, byteCount);
  return string;
}

OwnedEStr EStrCopyImpl(const EStr& source) {
  OwnedEStr copy = EStrNewImpl(nullptr, source.encoding);
  EStrAssign(*copy, source);
  return copy;
}

void EStrSetBytes(EStr& string, const char* bytes, ESEncoding encoding) {
  EStrSetBytesWithSize(string, bytes, encoding, static_cast<int32_t>(DualView(bytes).size()));
}

void EStrSetBytesWithSize(EStr& string, const char* bytes, ESEncoding encoding, int32_t size) {
  const std::string_view content(bytes, bytes ? CheckedSize(size) : 0);
  const bool isMarked = content.starts_with(kWideMark);
  if (encoding == kESEPdfString) encoding = isMarked ? kESEUtf16 : kESEPdfDoc;
  if (!IsUtf16(encoding)) return StoreCharacters(string, content, encoding);
  if (isMarked || content.empty()) return StoreUnits(string, content, encoding);
  StoreCharacters(string, content, kESEPdfDoc);
}

void EStrSetUCSBytesWithSize(EStr& string, const char* units, int32_t size) {
  if (!units) return StoreUnits(string, {}, kESEUtf16);
  StoreUnits(string, {units, size == 0 ? miUCSStrlen(units) : CheckedSize(size)}, kESEUtf16);
}

void EStrSetHostEndianUCSBytesWithSize(EStr& string, const char16_t* units, int32_t size) {
  if (!units) return StoreUnits(string, {}, kESEUtf16);
  const size_t count =
      size == 0 ? std::u16string_view(units).size() : CheckedSize(size) / sizeof(char16_t);
  StoreUnits(string, BigEndianFromUnits({units, count}), kESEUtf16);
}

EStr* EStrSetBytesFromInt(EStr* string, int32_t number) {
  if (string) StoreCharacters(*string, std::to_string(number), kESEDefault);
  return string;
}

void EStrAssign(EStr& string, const EStr& source) {
  if (&string == &source) return;
  EStrCheckImpl(string, source.length);
  std::ranges::copy(AllBytes(source), string.bytes);
  EndAt(string, source.length);
  string.encoding = source.encoding;
  string.hash = source.hash;
  string.language = source.language;
  string.country = source.country;
}

void EStrSetSize(EStr& string, int32_t size, bool clear) {
  EStrCheckImpl(string, size);
  std::fill(string.bytes + (clear ? 0 : string.length), string.bytes + string.capacity, '\0');
  EndAt(string, size);
}

void EStrThisIsTheEncoding(EStr& string, ESEncoding encoding) { string.encoding = encoding; }

int32_t EStrGetCharLen(const EStr& string) {
  return static_cast<int32_t>(CharacterBytes(string).size()) / CharacterSize(string);
}

char16_t EStrCharAt(const EStr& string, int32_t index) {
  if (index < 0 || index >= EStrGetCharLen(string)) return 0;
  const char* at = CharacterBytes(string).data() + ptrdiff_t{index} * CharacterSize(string);
  if (IsUtf16(string.encoding)) return BigEndianUnitAt(at);
  if (const auto byte = static_cast<unsigned char>(*at); byte <= kLastAscii) return byte;
  char unit[sizeof(char16_t)] = {};
  host::BytesToUnits(kEncodingPdfDoc, at, 1, unit, sizeof unit);
  return BigEndianUnitAt(unit);
}

std::u16string CharactersOf(const EStr& string) {
  std::u16string characters(EStrGetCharLen(string), 0);
  for (int32_t index = 0; char16_t& character : characters) character = EStrCharAt(string, index++);
  return characters;
}

}  // namespace quelvix
