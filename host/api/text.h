// Texts: Unicode inside, converted to and from bytes on request. Reading calls take a null text
// for an empty one. Borrowed bytes last until the text is changed, converted again or destroyed;
// copies are freed with host::Free. Both end with three zero bytes, so that even an odd number of
// bytes, taken for 16-bit units, comes to a 0 unit.

#pragma once

#include <cstddef>

#include "host/api/tables.h"
#include "host/api/types.h"

// The name of a byte encoding. Two encodings are equal when their names are.
using HXEncoding = const char*;
inline constexpr char kEncodingPdfDoc[] = "PDFDocEncoding";
inline constexpr char kEncodingShiftJis[] = "Shift-JIS";
// Bytes that are no UTF-8 become lone surrogates and back, so that any file name survives.
inline constexpr char kEncodingUtf8[] = "UTF-8";

// A writing system that implies an encoding.
using HXScript = int32_t;
inline constexpr HXScript kScriptRoman = 0;
inline constexpr HXScript kScriptJapanese = 1;

enum HXUnicodeFormat : int16_t { kUtf16BigEndian = 0, kUtf16HostEndian = 1, kUtf8 = 2 };

enum HXTextFilter : uint16_t {
  kFilterNone = 0,
  kFilterUpperCase = 2,
  kFilterLowerCase = 3,
  // Ways to show which texts of an interface went through the string table.
  kFilterBrackets = 4,
  kFilterStretch = 5,
  kFilterReverse = 6,
};

namespace host {

HOST_CALL(kPDModel, 306, DocumentEncoding, HXEncoding());
HOST_CALL(kPlenView, 384, InterfaceEncoding, HXEncoding());

HOST_CALL(kHXExtra, 3, NewText, HXText());
HOST_CALL(kHXExtra, 4, NewTextFromUnicode, HXText(const void* units, HXUnicodeFormat format));
HOST_CALL(kHXExtra, 5, NewTextFromCountedUnicode,
          HXText(const void* units, HXUnicodeFormat format, int32_t byteCount));
HOST_CALL(kHXExtra, 6, NewTextFromBytes, HXText(const char* bytes, HXEncoding encoding));
HOST_CALL(kHXExtra, 7, NewTextFromCountedBytes,
          HXText(const char* bytes, int32_t count, HXEncoding encoding));
HOST_CALL(kHXExtra, 8, NewTextFromScript, HXText(const char* bytes, HXScript script));
HOST_CALL(kHXExtra, 9, NewTextFromCountedScript,
          HXText(const char* bytes, int32_t count, HXScript script));
// A PDF text string is PDFDocEncoding, or UTF-16 or UTF-8 behind their byte-order marks.
HOST_CALL(kHXExtra, 10, NewTextFromPdfString, HXText(const char* bytes));
HOST_CALL(kHXExtra, 11, NewTextFromCountedPdfString, HXText(const char* bytes, int32_t count));
HOST_CALL(kHXExtra, 92, NewTextFromSigned, HXText(int32_t number));
HOST_CALL(kHXExtra, 93, NewTextFromUnsigned, HXText(uint32_t number));
HOST_CALL(kHXExtra, 37, CopyText, HXText(HXText text));
HOST_CALL(kHXExtra, 12, DestroyText, void(HXText text));
// Overwrites the characters, so that freed memory does not give them away.
HOST_CALL(kHXExtra, 147, WipeText, void(HXText text));

HOST_CALL(kHXExtra, 14, SetTextFromUnicode,
          void(HXText text, const void* units, HXUnicodeFormat format));
HOST_CALL(kHXExtra, 15, SetTextFromBytes,
          void(HXText text, const char* bytes, HXEncoding encoding));
HOST_CALL(kHXExtra, 36, AssignText, void(HXText target, HXText source));
HOST_CALL(kHXExtra, 34, AppendText, void(HXText target, HXText tail));
HOST_CALL(kHXExtra, 94, ClearText, void(HXText text));
HOST_CALL(kHXExtra, 39, ReplaceInText, void(HXText text, HXText what, HXText by));
HOST_CALL(kHXExtra, 40, ReplacePlaceholder, void(HXText text, const char* placeholder, HXText by));
HOST_CALL(kHXExtra, 141, FilterText, void(HXText text, HXTextFilter filter));
// Makes every CR, and every CR LF, one LF.
HOST_CALL(kHXExtra, 91, NormalizeLineEnds, void(HXText text));
// Two letters, the first in the high byte.
HOST_CALL(kHXExtra, 31, SetTextCountry, void(HXText text, uint16_t country));
HOST_CALL(kHXExtra, 33, SetTextLanguage, void(HXText text, uint16_t language));

HOST_CALL(kHXExtra, 90, IsTextEmpty, HXBool(HXText text));
HOST_CALL(kHXExtra, 38, CompareTexts, int32_t(HXText a, HXText b));  // Ignores case.
HOST_CALL(kHXExtra, 139, CompareTextsExactly, int32_t(HXText a, HXText b));

HOST_CALL(kHXExtra, 21, TextUnits, const char16_t*(HXText text));  // In the host's byte order.
HOST_CALL(kHXExtra, 22, CopyTextUnicode, void*(HXText text, HXUnicodeFormat format));
HOST_CALL(kHXExtra, 23, TextBytes, const char*(HXText text, HXEncoding encoding));
HOST_CALL(kHXExtra, 24, CopyTextBytes, char*(HXText text, HXEncoding encoding));
HOST_CALL(kHXExtra, 25, TextScriptBytes, const char*(HXText text, HXScript script));
HOST_CALL(kHXExtra, 26, CopyTextScriptBytes, char*(HXText text, HXScript script));
HOST_CALL(kHXExtra, 27, CopyTextPdfString, char*(HXText text, int32_t* length));
// `preferred` when it holds every character, else an encoding that does.
HOST_CALL(kHXExtra, 28, BestTextEncoding, HXEncoding(HXText text, HXEncoding preferred));

// Conversions without a text object. The units are big-endian, without a byte-order mark, and
// every count is in bytes. Each answers the size of the whole result and writes what fits, without
// a terminator. A character that the encoding lacks becomes '?' and sets *failed.
HOST_CALL(kCoreTool, 3, BytesToUnits,
          int32_t(HXEncoding encoding, const char* bytes, int32_t count, char* units,
                  int32_t room));
HOST_CALL(kCoreTool, 4, UnitsToBytes,
          int32_t(HXEncoding encoding, const char* units, int32_t count, char* bytes, int32_t room,
                  HXBool* failed));
// From a PDF text string to the document encoding. Answers the bytes written.
HOST_CALL(kPDModel, 303, PdfStringToBytes,
          int32_t(const char* string, int32_t count, char* bytes, int32_t room));
HOST_CALL(kCoreTool, 59, BestEncodingOfUnits, HXEncoding(const char* units, int32_t count));
HOST_CALL(kPlenScriptInterface, 1, PreferredEncodingOfUnits,
          HXEncoding(const char* units, int32_t count, HXEncoding preferred));

// With at most `decimals` places and no trailing zeros.
HOST_CALL(kPlenSupport, 14, FormatFixed,
          void(HXFixed value, char* buffer, size_t size, int16_t decimals));

}  // namespace host
