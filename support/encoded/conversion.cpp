#include "support/encoded/conversion.h"

#include <algorithm>
#include <span>
#include <string>

#include "support/encoded/content.h"
#include "support/platform/tables.h"
#include "support/strings/dual_strings.h"
#include "support/strings/utf16.h"

namespace quelvix {
namespace {

// Converting needs no more of the core tool table than this older version has.
constexpr uint32_t kConvertingCoreToolVersion = 0x50010;

constexpr HXScript kUnicodeScript = 32;
constexpr HXScript kAnyScript = -1;

constexpr char16_t kBullet = 0x2022;
constexpr char16_t kEuroSign = 0x20AC;
constexpr char16_t kEuroStandIn = 0xFF9B;

constexpr int32_t kFontTypeByEncoding[] = {0, 1, 0, 0, 2, 1, 15, 10, 11, 14, 8, 9, 3, 4, 5, 12, 13};
constexpr int32_t kEncodingByFontType[] = {2, 5, 4, 12, 13, 14, 9, 6, 10, 11, 7, 8, 15, 16, 9, 6};

int32_t LookUp(std::span<const int32_t> table, int32_t index) {
  return index >= 0 && index < std::ssize(table) ? table[index] : 0;
}

int32_t SizeOf(std::string_view bytes) { return static_cast<int32_t>(bytes.size()); }

// Runs a conversion of the host once to learn the size and once to convert.
std::string Converted(const auto& convert) {
  std::string result(std::max(convert(nullptr, 0), 0), '\0');
  convert(result.data(), SizeOf(result));
  return result;
}

std::string Decode(std::string_view bytes, HXEncoding encoding) {
  return Converted([&](char* units, int32_t room) {
    return host::BytesToUnits(encoding, bytes.data(), SizeOf(bytes), units, room);
  });
}

struct Encoded {
  std::string bytes;
  HXBool failed = false;
};

Encoded Encode(std::u16string_view characters, HXEncoding encoding) {
  const std::string units = BigEndianFromUnits(characters);
  Encoded result;
  result.bytes = Converted([&](char* bytes, int32_t room) {
    return host::UnitsToBytes(encoding, units.data(), SizeOf(units), bytes, room, &result.failed);
  });
  return result;
}

// The host only says whether a whole range converts, so the bad characters are found by halving.
void ReplaceUnconvertible(std::span<char16_t> range, HXEncoding encoding) {
  if (range.empty() || !Encode({range.data(), range.size()}, encoding).failed) return;
  if (range.size() == 1) {
    range.front() = kBullet;
  } else {
    ReplaceUnconvertible(range.first(range.size() / 2), encoding);
    ReplaceUnconvertible(range.subspan(range.size() / 2), encoding);
  }
}

void ToUtf16(EStr& string, ESEncoding code = kESEUtf16) {
  if (IsUtf16(string.encoding)) return EStrThisIsTheEncoding(string, code);
  StoreCharacters(string, Decode(AllBytes(string), ConvertEncodingToPtfm(string.encoding)), code);
}

void ToPdfString(EStr& string) {
  if (string.encoding == kESEPdfDoc) return;
  ToUtf16(string);
  const Encoded narrow = Encode(CharactersOf(string), kEncodingPdfDoc);
  // Bytes that begin like the mark would be read back as UTF-16.
  if (narrow.failed || narrow.bytes.starts_with(kWideMark)) return;
  StoreCharacters(string, narrow.bytes, kESEPdfDoc);
}

void ToBytes(EStr& string, HXEncoding encoding, ESEncoding code) {
  ToUtf16(string);
  std::u16string characters = CharactersOf(string);
  if (ConvertPtfmToEncoding(encoding) == kESEPdfDoc) {
    std::ranges::replace(characters, kEuroStandIn, kEuroSign);
  }
  ReplaceUnconvertible(characters, encoding);
  const std::string bytes = Encode(characters, encoding).bytes;
  if (bytes.empty() == characters.empty()) StoreCharacters(string, bytes, code);
}

bool CanChooseEncodings() {
  return EnsureTable(host::kPlenScriptInterface, kScriptInterfaceVersion);
}

HXEncoding BestEncodingOf(const EStr& utf16) {
  const std::string_view units = CharacterBytes(utf16);
  return host::BestEncodingOfUnits(units.data(), SizeOf(units));
}

}  // namespace

void EStrSetEncoding(EStr& string, ESEncoding encoding) {
  if (encoding == string.encoding) return;
  if (EStrIsNull(string)) return EStrSetBytes(string, nullptr, encoding);
  if (!EnsureTable(host::kCoreTool, kConvertingCoreToolVersion)) return;
  if (encoding == kESEBest) encoding = EStrGetBestESEEncoding(string);
  if (encoding == kESEPdfString) return ToPdfString(string);
  if (IsUtf16(encoding)) return ToUtf16(string, encoding);
  ToBytes(string, ConvertEncodingToPtfm(encoding), encoding);
}

OwnedEStr EStrCopySetEncodingImpl(const EStr* source, ESEncoding encoding) {
  if (!source) return nullptr;
  OwnedEStr copy = EStrCopyImpl(*source);
  EStrSetEncoding(*copy, encoding);
  return copy;
}

void EStrSetEncodingWithPDScript(EStr& string, HXScript script) {
  EStrSetEncoding(string, kESEUtf16);
  if (script == kUnicodeScript || script == kAnyScript) return;
  if (gCoreToolHFT) ToBytes(string, host::InterfaceEncoding(), kESEDefault);
}

HXEncoding EStrGetBestEncoding(EStr& string) {
  EStrSetEncoding(string, kESEPdfString);
  return IsUtf16(string.encoding) ? BestEncodingOf(string) : nullptr;
}

ESEncoding EStrGetBestESEEncoding(const EStr& string) {
  if (!IsUtf16(string.encoding) && string.encoding != kESEPdfDoc) return string.encoding;
  if (!CanChooseEncodings()) return kESEDefault;
  return ConvertPtfmToEncoding(BestEncodingOf(*EStrCopySetEncodingImpl(&string, kESEUtf16)));
}

ESEncoding EStrGetBestEncodingWithPref(const EStr& string, ESEncoding preferred) {
  if (preferred == kESEBest) return EStrGetBestESEEncoding(string);
  if (!CanChooseEncodings()) return kESEDefault;
  const OwnedEStr copy = EStrCopySetEncodingImpl(&string, kESEUtf16);
  const std::string_view units = CharacterBytes(*copy);
  return ConvertPtfmToEncoding(host::PreferredEncodingOfUnits(units.data(), SizeOf(units),
                                                              ConvertEncodingToPtfm(preferred)));
}

HXEncoding ConvertEncodingToPtfm(ESEncoding encoding) {
  if (encoding == kESEDefault || encoding == kESEOtherDefault) return host::DocumentEncoding();
  return encoding == kESEShiftJis ? kEncodingShiftJis : kEncodingPdfDoc;
}

ESEncoding ConvertPtfmToEncoding(HXEncoding encoding) {
  if (miStrEq(encoding, kEncodingPdfDoc)) return kESEPdfDoc;
  return miStrEq(encoding, kEncodingShiftJis) ? kESEShiftJis : kESEDefault;
}

int32_t ESEToFontType(ESEncoding encoding) { return LookUp(kFontTypeByEncoding, encoding); }

ESEncoding FontTypeToESE(int32_t fontType) {
  return static_cast<ESEncoding>(LookUp(kEncodingByFontType, fontType));
}

HostBlock<char> ESHost2UCS(std::string_view bytes, HXEncoding encoding) {
  return CopyToHostBlock(std::string(kWideMark) + Decode(bytes, encoding));
}

}  // namespace quelvix
