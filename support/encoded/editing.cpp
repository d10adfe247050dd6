#include "support/encoded/editing.h"

#include <algorithm>
#include <cstdarg>
#include <limits>
#include <string>
#include <utility>

#include "support/encoded/content.h"
#include "support/encoded/conversion.h"
#include "support/strings/byte_strings.h"
#include "support/strings/dual_strings.h"
#include "support/strings/utf16.h"

namespace quelvix {
namespace {

constexpr int32_t kAll = std::numeric_limits<int32_t>::max();
constexpr size_t kFormattedSize = 4097;

std::string WithoutMark(const char* bytes) {
  return std::string(DualView(bytes).substr(IsWide(bytes) ? kWideMark.size() : 0));
}

std::string BytesOf(char16_t character, const EStr& string) {
  if (IsUtf16(string.encoding)) return BigEndianFromUnits({&character, 1});
  return {static_cast<char>(character)};
}

std::string BytesLike(EStr& other, const EStr& string) {
  EStrSetEncoding(other, string.encoding);
  return std::string(CharacterBytes(other));
}

bool IsInside(const EStr& string, int32_t index) {
  return index >= 0 && index < EStrGetCharLen(string);
}

void StripWith(EStr& string, bool (*strip)(char*)) {
  strip(string.bytes);
  EndAt(string, miStrlen(string.bytes));
}

// Replaces each occurrence of some characters, however the string reads them.
void ReplaceAll(EStr& string, std::u16string_view sought, std::string_view replacement) {
  if (sought.empty()) return;
  const std::u16string characters = CharactersOf(string);
  const std::string_view bytes = CharacterBytes(string);
  const size_t size = CharacterSize(string);
  std::string result;
  size_t start = 0;
  for (size_t at = 0; (at = characters.find(sought, start)) != std::u16string::npos;) {
    result.append(bytes.substr(start * size, (at - start) * size)).append(replacement);
    start = at + sought.size();
  }
  StoreCharacters(string, result.append(bytes.substr(start * size)), string.encoding);
}

std::string EntityOf(char16_t character) {
  if (character == u'<') return "&lt;";
  if (character == u'>') return "&gt;";
  if (character == u'&') return "&amp;";
  if (character == u'/' || character > kLastAscii) return "&#" + std::to_string(character) + ';';
  return {static_cast<char>(character)};
}

}  // namespace

void EStrCat(EStr& string, const char* bytes) {
  SpliceCharacters(string, kAll, 0, WithoutMark(bytes));
}

void EStrPrepend(EStr& string, const char* bytes) {
  SpliceCharacters(string, 0, 0, WithoutMark(bytes));
}

void EStrCatChar(EStr& string, char16_t character) { EStrInsertChar(string, character, kAll); }

void EStrCatEStr(EStr& string, std::initializer_list<const EStr*> tails) {
  for (const EStr* tail : tails) {
    if (tail) SpliceCharacters(string, kAll, 0, BytesLike(*EStrCopyImpl(*tail), string));
  }
}

OwnedEStr EStrNewFromEStr(std::initializer_list<const EStr*> parts) {
  OwnedEStr joined = EStrNewImpl(nullptr, kESEPdfDoc);
  for (const EStr* part : parts) {
    if (!part || EStrIsNull(*part)) continue;
    if (EStrIsNull(*joined)) {
      EStrAssign(*joined, *part);
    } else {
      EStrCatEStr(*joined, {part});
    }
  }
  return joined;
}

void EStrPrintf(EStr& string, const char* format, ...) {
  char text[kFormattedSize];
  va_list arguments;
  va_start(arguments, format);
  miVsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);

  const ESEncoding encoding = string.encoding;
  StoreCharacters(string, text, IsUtf16(encoding) ? kESEDefault : encoding);
  EStrSetEncoding(string, encoding);
}

void EStrInsertChar(EStr& string, char16_t character, int32_t index) {
  if (index >= 0) SpliceCharacters(string, index, 0, BytesOf(character, string));
}

void EStrRemoveCharAt(EStr& string, int32_t index) {
  if (IsInside(string, index)) SpliceCharacters(string, index, 1);
}

void EStrReplaceChar(EStr& string, char16_t character, int32_t index) {
  if (IsInside(string, index)) SpliceCharacters(string, index, 1, BytesOf(character, string));
}

void EStrTrunc(EStr& string, int32_t charactersKept) {
  if (IsInside(string, charactersKept)) SpliceCharacters(string, charactersKept, kAll);
}

void EStrCharTrunc(EStr& string, int32_t index) { EStrTrunc(string, index); }

void EStrTruncFront(EStr& string, int32_t charactersDropped) {
  SpliceCharacters(string, 0, charactersDropped);
}

void EStrStrip(EStr& string) { StripWith(string, miStrip); }

void EStrStripAll(EStr& string) { StripWith(string, miStripAll); }

void EStrStripChar(EStr& string, char16_t character) { ReplaceAll(string, {&character, 1}, ""); }

void EStrReplace(EStr& string, EStr& pattern, EStr& replacement) {
  EStrSetEncoding(pattern, string.encoding);
  ReplaceAll(string, CharactersOf(pattern), BytesLike(replacement, string));
}

void EStrReplaceByIndex(EStr& string, EStr& replacement, int32_t from, int32_t to) {
  from = std::max(from, 0);
  SpliceCharacters(string, from, std::max(to, from) - from, BytesLike(replacement, string));
}

void EStrReplaceDigits(EStr& string, uint32_t zero) {
  if (EStrIsNull(string) || zero == 0 || zero == u'0' || !std::in_range<uint16_t>(zero)) return;
  EStrSetEncoding(string, kESEUtf16);
  std::u16string characters = CharactersOf(string);
  for (char16_t& character : characters) {
    if (miUCSIsDigit(character, true)) character = static_cast<char16_t>(zero + character - u'0');
  }
  StoreCharacters(string, BigEndianFromUnits(characters), kESEUtf16);
}

void EStrIffyCharsToCharEntities(EStr& string) {
  EStrSetEncoding(string, kESEUtf16);
  std::string escaped;
  for (const char16_t character : CharactersOf(string)) escaped += EntityOf(character);
  StoreCharacters(string, escaped, kESEPdfDoc);
}

void EStrFlipBytes(EStr& string) {
  if (!IsUtf16(string.encoding)) return;
  for (int32_t at = 0; at + 1 < string.length; at += 2) {
    std::swap(string.bytes[at], string.bytes[at + 1]);
  }
  string.hash = 0;
}

}  // namespace quelvix
