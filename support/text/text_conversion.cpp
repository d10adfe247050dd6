// CHXText: from and to bytes.

#include <cstring>

#include "support/strings/byte_strings.h"
#include "support/strings/dual_strings.h"
#include "support/strings/utf16.h"
#include "support/text/object_bytes.h"
#include "support/text/text.h"

namespace quelvix {
namespace {

using Form = CHXText::encodingType;

// A byte form with its format settled, and with the three forms that name an encoding made one.
struct ByteForm {
  // For the document and interface forms the host's encoding replaces any format passed in, and
  // both then become kEncodedBytes, so the switches below need no case for them.
  ByteForm(Form given, const CHXText::OptionalFormat& format) : form(given) {
    const CHXText::Format settled = format ? *format : CHXText::getDefaultFormat(form);
    code = settled.code;
    encoding = settled.encoding;
    if (form == CHXText::kDocumentBytes) encoding = host::DocumentEncoding();
    if (form == CHXText::kInterfaceBytes) encoding = host::InterfaceEncoding();
    if (form == CHXText::kDocumentBytes || form == CHXText::kInterfaceBytes) {
      form = CHXText::kEncodedBytes;
    }
  }

  HXUnicodeFormat unicode() const { return static_cast<HXUnicodeFormat>(code); }

  Form form;
  int32_t code;
  HXEncoding encoding;
};

HXText NewTextFrom(const char* bytes, const ByteForm& as) {
  switch (as.form) {
    case CHXText::kScriptBytes: return host::NewTextFromScript(bytes, as.code);
    case CHXText::kEncodedBytes: return host::NewTextFromBytes(bytes, as.encoding);
    case CHXText::kUnicode: return host::NewTextFromUnicode(bytes, as.unicode());
    default: return host::NewTextFromPdfString(bytes);
  }
}

HXText NewTextFrom(std::string_view view, const ByteForm& as) {
  // An empty view may hold a null pointer, so the host gets a real, empty string instead.
  const char* bytes = view.empty() ? "" : view.data();
  const auto count = static_cast<int32_t>(view.size());
  switch (as.form) {
    case CHXText::kScriptBytes: return host::NewTextFromCountedScript(bytes, count, as.code);
    case CHXText::kEncodedBytes: return host::NewTextFromCountedBytes(bytes, count, as.encoding);
    case CHXText::kUnicode: return host::NewTextFromCountedUnicode(bytes, as.unicode(), count);
    default: return host::NewTextFromCountedPdfString(bytes, count);
  }
}

HostBlock<char> CopyBytes(const CHXText& text, const ByteForm& as) {
  using Block = HostBlock<char>;
  int32_t length = 0;
  switch (as.form) {
    case CHXText::kPdfString: return Block(host::CopyTextPdfString(text.get(), &length));
    case CHXText::kScriptBytes: return Block(host::CopyTextScriptBytes(text.get(), as.code));
    case CHXText::kEncodedBytes: return Block(host::CopyTextBytes(text.get(), as.encoding));
    case CHXText::kUnicode:
      return Block(static_cast<char*>(host::CopyTextUnicode(text.get(), as.unicode())));
    case CHXText::kMarkedUnicode:
      // The text "A" becomes FE FF 00 41, whatever the machine's byte order.
      return CopyToHostBlock(std::string(kWideMark) + BigEndianFromUnits(text.units()));
    default: return nullptr;
  }
}

const char* BorrowBytes(HXText text, const ByteForm& as) {
  switch (as.form) {
    case CHXText::kScriptBytes: return host::TextScriptBytes(text, as.code);
    case CHXText::kEncodedBytes: return host::TextBytes(text, as.encoding);
    // These are the host's own units in its own byte order, whatever Unicode format was asked for.
    case CHXText::kUnicode: return reinterpret_cast<const char*>(host::TextUnits(text));
    default: return nullptr;
  }
}

// Writes nothing when there are no bytes, so callers set the length to 0 first. Unmarked 16-bit
// units need miUCSStrlen, since miStrlen would take a zero byte, such as the high one of "A", for
// the end. It reads them as big-endian, but a 0 unit is the same in either order.
void Measure(const char* bytes, bool areUnits, int32_t* length) {
  if (!bytes || !length) return;
  *length = static_cast<int32_t>(areUnits ? miUCSStrlen(bytes) : miStrlen(bytes));
}

}  // namespace

CHXText::Format CHXText::getDefaultFormat(encodingType form) {
  if (form == kEncodedBytes) return host::InterfaceEncoding();
  return form == kUnicode ? kUtf16HostEndian : 0;
}

CHXText::CHXText(char character) : CHXText(std::string(1, character).c_str(), kPdfString) {}

CHXText::CHXText(const char* bytes, encodingType form, OptionalFormat format) {
  set(bytes, form, format);
}

CHXText::CHXText(std::string_view bytes, encodingType form, OptionalFormat format) {
  set(bytes, form, format);
}

CHXText::CHXText(const char16_t* units, int32_t byteCount, HXUnicodeFormat format) {
  set(units, byteCount, format);
}

CHXText::CHXText(ZamObj object, bool inScript, HXScript script) {
  // The script is passed on as the format in every case, but only kScriptBytes uses it: the
  // document form brings its own encoding, and a PDF string needs none.
  const encodingType scriptForm = script == kDocumentScript ? kDocumentBytes : kScriptBytes;
  set(BytesOfObject(object), inScript ? scriptForm : kPdfString, script);
}

CHXText CHXText::FromUtf8(std::string_view bytes) { return {bytes, kUnicode, kUtf8}; }

CHXText CHXText::FromUnits(std::u16string_view units, HXUnicodeFormat order) {
  // The host wants the count in bytes, so three units give 6.
  const std::string_view bytes(reinterpret_cast<const char*>(units.data()),
                               units.size() * sizeof(char16_t));
  return {bytes, kUnicode, order};
}

void CHXText::set(const char* bytes, encodingType form, OptionalFormat format) {
  // Null goes on as an empty view and so asks for an empty text, not for none.
  if (!bytes) return set(std::string_view(), form, format);
  // While gHXExtraVersion is 0 the present text stays as it is. Otherwise the new text is made
  // before `put` erases the old one, so the bytes may be ones that this text lent.
  if (gHXExtraVersion != 0) put(NewTextFrom(bytes, {form, format}));
}

void CHXText::set(std::string_view bytes, encodingType form, OptionalFormat format) {
  if (gHXExtraVersion != 0) put(NewTextFrom(bytes, {form, format}));
}

void CHXText::set(const char16_t* units, int32_t byteCount, HXUnicodeFormat format) {
  // With a count of 0, null units stand for an empty string.
  put(byteCount == 0 ? host::NewTextFromUnicode(units ? units : u"", format)
                     : host::NewTextFromCountedUnicode(units, format, byteCount));
}

const char* CHXText::getString(int32_t* length, encodingType form, OptionalFormat format) const {
  if (length) *length = 0;
  if (isEmpty()) return nullptr;
  // Each call keeps one more block in lentStrings_ until the text is erased. The pointer stays
  // valid as the vector grows, since only the HostBlock that holds it moves.
  if (form == kPdfString) return lentStrings_.emplace_back(getStringCopy(length, form)).get();
  const char* bytes = BorrowBytes(text_, {form, format});
  Measure(bytes, form == kUnicode, length);
  return bytes;
}

HostBlock<char> CHXText::getStringCopy(int32_t* length, encodingType form,
                                       OptionalFormat format) const {
  if (length) *length = 0;
  if (isEmpty()) return nullptr;
  const ByteForm as(form, format);
  HostBlock<char> copy = CopyBytes(*this, as);
  // UTF-8 is a Unicode format but has no 16-bit units, so it is measured as bytes. So is a marked
  // string: miStrlen goes by its mark and counts it, giving 4 for "A".
  Measure(copy.get(), form == kUnicode && as.unicode() != kUtf8, length);
  return copy;
}

int32_t CHXText::len(encodingType form, OptionalFormat format) const {
  int32_t length = 0;
  // A whole copy is made just to be measured, and is dropped at once; "AB" as 16-bit units gives
  // 4.
  getStringCopy(&length, form, format);
  return length;
}

std::string CHXText::bytes(encodingType form, OptionalFormat format) const {
  int32_t length = 0;
  const CHXTextCopy copy = getStringCopy(&length, form, format);
  // For an empty text the copy is null and the length 0, which makes an empty string.
  return {copy.get(), copy.get() + length};
}

std::string CHXText::utf8() const { return text_ ? host::TextBytes(text_, kEncodingUtf8) : ""; }

std::u16string CHXText::bigEndianUnits() const {
  const std::string ordered = BigEndianFromUnits(units());
  std::u16string result(ordered.size() / sizeof(char16_t), 0);
  // The bytes go into memory in big-endian order, so on a little-endian machine the unit for "A"
  // reads as 0x4100.
  std::memcpy(result.data(), ordered.data(), ordered.size());
  return result;
}

HXAtom CHXText::getHXAtom() const {
  const char* name = getString(nullptr, kInterfaceBytes);
  return name ? host::AtomFromName(name) : kNullAtom;
}

HXEncoding CHXText::getBestEncoding() const {
  return isEmpty() ? nullptr : host::BestTextEncoding(text_, host::DocumentEncoding());
}

// The form that the host chose is the answer: a PDF string that starts with FE FF counts as not
// encodable.
bool CHXText::canPDEncode() const { return !IsWide(getStringCopy(nullptr, kPdfString).get()); }

int32_t CHXText::valueAsHXInt32() const {
  std::string lowBytes;
  // Narrowing keeps just the low byte of each unit, which leaves ASCII digits and signs unchanged.
  for (const char16_t unit : units()) lowBytes += static_cast<char>(unit);
  return miAtoi(lowBytes.c_str());
}

}  // namespace quelvix
