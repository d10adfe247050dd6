#include "support/encoded/host_values.h"

#include <string>

#include "host/api/objects.h"
#include "host/api/viewer.h"
#include "support/encoded/content.h"
#include "support/encoded/conversion.h"
#include "support/errors.h"
#include "support/platform/tables.h"
#include "support/resources/strings.h"
#include "support/strings/numbers.h"
#include "support/text/object_bytes.h"

namespace quelvix {
namespace {

constexpr size_t kLocalizedSize = 1026;
constexpr int16_t kFixedDecimals = 4;

std::string PdfStringOf(ZamObj object) {
  switch (host::TypeOfObject(object)) {
    case kZamInteger: return std::to_string(host::IntegerOf(object));
    case kZamFixed: return TextOfFixed(host::FixedOf(object), kFixedDecimals);
    case kZamBoolean: return host::BooleanOf(object) ? "true" : "false";
    case kZamDict: return "<<dict>>";
    case kZamArray: return "[array]";
    default: return BytesOfObject(object);
  }
}

CHXText TextOfCharacters(const EStr& string) {
  if (string.encoding == kESEDefault) return {string.bytes, CHXText::kInterfaceBytes};
  if (string.encoding == kESEPdfDoc) return {string.bytes, CHXText::kPdfString};
  return {EStrCopySetEncodingImpl(&string, kESEUtf16)->bytes, CHXText::kPdfString};
}

}  // namespace

CHXText HXTextFromEStr(const EStr* string) {
  if (!string || EStrIsNull(*string)) return {};
  CHXText text = TextOfCharacters(*string);
  host::SetTextLanguage(text.get(), string->language);
  host::SetTextCountry(text.get(), string->country);
  return text;
}

OwnedEStr EStrNewFromHXText(HXText text) {
  return EStrNewImpl(CHXTextRef(text).getString(nullptr, CHXText::kPdfString), kESEPdfString);
}

OwnedEStr EStrNewFromIDImpl(StrIDS id) {
  OwnedEStr string = EStrNewImpl(nullptr, kESEDefault);
  EStrSetBytesFromID(*string, id);
  return string;
}

void EStrSetBytesFromID(EStr& string, StrIDS id) {
  char text[kLocalizedSize];
  EStrSetBytes(string, mdGetString(id, text, sizeof text), kESEDefault);
}

OwnedEStr EStrNewFromZamObjImpl(ZamObj object) {
  OwnedEStr string = EStrNewImpl(nullptr, kESEPdfDoc);
  EStrSetBytesFromZamObj(*string, object);
  return string;
}

void EStrSetBytesFromZamObj(EStr& string, ZamObj object) {
  const std::string bytes = PdfStringOf(object);
  EStrSetBytesWithSize(string, bytes.data(), kESEPdfString, static_cast<int32_t>(bytes.size()));
}

OwnedEStr EStrZamDictGet(ZamObj dictionary, HXAtom key) {
  return GuardedOr(nullptr, [&] {
    const ZamObj value = host::LookUpKey(dictionary, key);
    return host::TypeOfObject(value) == kZamString ? EStrNewFromZamObjImpl(value) : nullptr;
  });
}

void EStrZamDictPut(ZamObj dictionary, HXAtom key, const EStr* string) {
  ZamDoc file = host::FileOfObject(dictionary);
  if (!string || key == kNullAtom) return;
  if (!file || host::TypeOfObject(dictionary) != kZamDict) Raise(kErrorOutOfMemory);
  OwnedEStr stored = EStrCopySetEncodingImpl(string, kESEPdfString);
  host::PutKey(dictionary, key, host::NewStringObject(file, false, stored->bytes, stored->length));
  EStrDestroy(stored);
}

bool IsUIMirrored() {
  static const bool kIsMirrored =
      EnsureTable(host::kCoreTool, kCoreToolVersion) &&
      EnsureTable(host::kPlenViewUserInterface, kUserInterfaceVersion, host::FindToolTable) &&
      host::IsInterfaceMirrored();
  return kIsMirrored;
}

}  // namespace quelvix
