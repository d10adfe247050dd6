#include "host/core/text.h"

#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "host/core/encodings.h"
#include "host/core/memory.h"
#include "host/core/tables.h"

namespace plenavo {
namespace {

HXText NewText(std::u16string units) { return new HXTextRec{std::move(units)}; }

std::string_view Counted(const void* bytes, int32_t count) {
  return {static_cast<const char*>(bytes), bytes ? static_cast<size_t>(std::max(count, 0)) : 0};
}

std::string_view Terminated(const void* bytes) {
  return bytes ? static_cast<const char*>(bytes) : "";
}

// Up to the first unit of two zero bytes.
std::string_view TerminatedUnits(const void* units) {
  const auto* bytes = static_cast<const char*>(units);
  size_t count = 0;
  while (bytes && (bytes[count] || bytes[count + 1])) count += 2;
  return {bytes, count};
}

std::u16string FromUnicode(std::string_view bytes, HXUnicodeFormat format) {
  if (format == kUtf8) return FromUtf8(bytes);
  if (format == kUtf16BigEndian) return FromBigEndian(bytes);
  std::u16string units(bytes.size() / 2, 0);
  bytes.copy(reinterpret_cast<char*>(units.data()), units.size() * 2);
  return units;
}

std::u16string FromTerminatedUnicode(const void* units, HXUnicodeFormat format) {
  return FromUnicode(format == kUtf8 ? Terminated(units) : TerminatedUnits(units), format);
}

std::string ToUnicode(std::u16string_view units, HXUnicodeFormat format) {
  if (format == kUtf8) return ToUtf8(units);
  if (format == kUtf16BigEndian) return ToBigEndian(units);
  return {reinterpret_cast<const char*>(units.data()), units.size() * 2};
}

std::u16string FromTerminatedPdfString(const char* bytes) {
  const std::string_view string = Terminated(bytes);
  return FromPdfString(string.starts_with("\xFE\xFF") ? TerminatedUnits(bytes) : string);
}

HXEncoding EncodingOf(HXScript script) {
  return script == kScriptJapanese ? kEncodingShiftJis : kEncodingPdfDoc;
}

const char* LendBytes(HXText text, HXEncoding encoding) {
  if (!text) return "\0";
  // Converting again to the same bytes must not move those that a caller still holds.
  std::string bytes = Encode(text->units, encoding).append(2, '\0');
  if (bytes != text->lentBytes) text->lentBytes = std::move(bytes);
  return text->lentBytes.c_str();
}

void ReplaceAll(HXText text, const std::u16string& what, const std::u16string& by) {
  if (what.empty()) return;
  for (size_t at = 0; (at = text->units.find(what, at)) != std::u16string::npos; at += by.size()) {
    text->units.replace(at, what.size(), by);
  }
}

icu::UnicodeString IcuString(HXText text) {
  const std::u16string_view units = UnitsOf(text);
  return {units.data(), static_cast<int32_t>(units.size())};
}

void Filter(HXText text, HXTextFilter filter) {
  icu::UnicodeString string = IcuString(text);
  switch (filter) {
    case kFilterNone: break;
    case kFilterUpperCase: string.toUpper(icu::Locale::getRoot()); break;
    case kFilterLowerCase: string.toLower(icu::Locale::getRoot()); break;
    case kFilterBrackets: string.insert(0, u'[').append(u']'); break;
    case kFilterStretch: string.padTrailing(string.length() * 3 / 2, u'~'); break;
    case kFilterReverse: string.reverse(); break;
  }
  text->units.assign(string.getBuffer(), string.length());
}

void FormatFixed(HXFixed value, char* buffer, size_t size, int16_t decimals) {
  constexpr double kFixedOne = 0x10000;
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.*f", std::clamp<int>(decimals, 0, 16), value / kFixedOne);
  std::string text = digits;
  // The locale chooses the separator, but a stored number always has a point.
  if (const size_t point = text.find_first_not_of("-0123456789"); point != std::string::npos) {
    text[point] = '.';
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  std::snprintf(buffer, size, "%s", text.c_str());
}

void ProvideMakingCalls() {
  Provide(host::NewText, [] { return NewText({}); });
  Provide(host::NewTextFromUnicode, [](const void* units, HXUnicodeFormat format) {
    return NewText(FromTerminatedUnicode(units, format));
  });
  Provide(host::NewTextFromCountedUnicode,
          [](const void* units, HXUnicodeFormat format, int32_t n) {
            return NewText(FromUnicode(Counted(units, n), format));
          });
  Provide(host::NewTextFromBytes, [](const char* bytes, HXEncoding encoding) {
    return NewText(Decode(Terminated(bytes), encoding));
  });
  Provide(host::NewTextFromCountedBytes, [](const char* bytes, int32_t n, HXEncoding encoding) {
    return NewText(Decode(Counted(bytes, n), encoding));
  });
  Provide(host::NewTextFromScript, [](const char* bytes, HXScript script) {
    return NewText(Decode(Terminated(bytes), EncodingOf(script)));
  });
  Provide(host::NewTextFromCountedScript, [](const char* bytes, int32_t n, HXScript script) {
    return NewText(Decode(Counted(bytes, n), EncodingOf(script)));
  });
  Provide(host::NewTextFromPdfString,
          [](const char* bytes) { return NewText(FromTerminatedPdfString(bytes)); });
  Provide(host::NewTextFromCountedPdfString,
          [](const char* bytes, int32_t n) { return NewText(FromPdfString(Counted(bytes, n))); });
  Provide(host::NewTextFromSigned, [](int32_t n) { return NewText(FromUtf8(std::to_string(n))); });
  Provide(host::NewTextFromUnsigned,
          [](uint32_t n) { return NewText(FromUtf8(std::to_string(n))); });
  Provide(host::CopyText, [](HXText text) { return text ? new HXTextRec(*text) : NewText({}); });
  Provide(host::DestroyText, [](HXText text) { delete text; });
}

void ProvideEditingCalls() {
  Provide(host::WipeText, [](HXText text) {
    explicit_bzero(text->units.data(), text->units.size() * sizeof(char16_t));
    explicit_bzero(text->lentBytes.data(), text->lentBytes.size());
  });
  Provide(host::SetTextFromUnicode, [](HXText text, const void* units, HXUnicodeFormat format) {
    text->units = FromTerminatedUnicode(units, format);
  });
  Provide(host::SetTextFromBytes, [](HXText text, const char* bytes, HXEncoding encoding) {
    text->units = Decode(Terminated(bytes), encoding);
  });
  Provide(host::AssignText, [](HXText target, HXText source) { target->units = UnitsOf(source); });
  Provide(host::AppendText, [](HXText target, HXText tail) { target->units += UnitsOf(tail); });
  Provide(host::ClearText, [](HXText text) { text->units.clear(); });
  Provide(host::ReplaceInText, [](HXText text, HXText what, HXText by) {
    ReplaceAll(text, std::u16string(UnitsOf(what)), std::u16string(UnitsOf(by)));
  });
  Provide(host::ReplacePlaceholder, [](HXText text, const char* placeholder, HXText by) {
    ReplaceAll(text, FromUtf8(Terminated(placeholder)), std::u16string(UnitsOf(by)));
  });
  Provide(host::FilterText, Filter);
  Provide(host::NormalizeLineEnds, [](HXText text) {
    ReplaceAll(text, u"\r\n", u"\n");
    ReplaceAll(text, u"\r", u"\n");
  });
  Provide(host::SetTextCountry, [](HXText text, uint16_t country) { text->country = country; });
  Provide(host::SetTextLanguage, [](HXText text, uint16_t language) { text->language = language; });
}

void ProvideReadingCalls() {
  Provide(host::IsTextEmpty, [](HXText text) -> HXBool { return UnitsOf(text).empty(); });
  Provide(host::CompareTexts, [](HXText a, HXText b) -> int32_t {
    return IcuString(a).caseCompare(IcuString(b), U_FOLD_CASE_DEFAULT);
  });
  Provide(host::CompareTextsExactly,
          [](HXText a, HXText b) { return std::clamp(UnitsOf(a).compare(UnitsOf(b)), -1, 1); });
  Provide(host::TextUnits, [](HXText text) { return text ? text->units.c_str() : u""; });
  Provide(host::CopyTextUnicode, [](HXText text, HXUnicodeFormat format) -> void* {
    return CopyToBlock(ToUnicode(UnitsOf(text), format));
  });
  Provide(host::TextBytes, LendBytes);
  Provide(host::CopyTextBytes, [](HXText text, HXEncoding encoding) {
    return CopyToBlock(Encode(UnitsOf(text), encoding));
  });
  Provide(host::TextScriptBytes,
          [](HXText text, HXScript script) { return LendBytes(text, EncodingOf(script)); });
  Provide(host::CopyTextScriptBytes, [](HXText text, HXScript script) {
    return CopyToBlock(Encode(UnitsOf(text), EncodingOf(script)));
  });
  Provide(host::CopyTextPdfString, [](HXText text, int32_t* length) {
    const std::string bytes = ToPdfString(UnitsOf(text));
    if (length) *length = static_cast<int32_t>(bytes.size());
    return CopyToBlock(bytes);
  });
  Provide(host::BestTextEncoding,
          [](HXText text, HXEncoding preferred) { return BestEncoding(UnitsOf(text), preferred); });
}

}  // namespace

std::u16string_view UnitsOf(HXText text) { return text ? text->units : std::u16string_view(); }

std::string Utf8Of(HXText text) { return ToUtf8(UnitsOf(text)); }

std::unique_ptr<HXTextRec> TextFromUtf8(std::string_view bytes) {
  return std::unique_ptr<HXTextRec>(NewText(FromUtf8(bytes)));
}

void ProvideTextCalls() {
  ProvideMakingCalls();
  ProvideEditingCalls();
  ProvideReadingCalls();
  Provide(host::FormatFixed, FormatFixed);
}

}  // namespace plenavo
