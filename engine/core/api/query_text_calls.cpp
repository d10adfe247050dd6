/*
 * Converts query text and words between notations for callers that pass plain buffers and no
 * status word. Text results go through Convert, which writes only after the conversion has ended;
 * single characters go straight to the hex functions. No call takes the size of its output, so the
 * caller must provide enough room.
 */
#include <string>

#include "engine/core/api/copy_out.h"
#include "engine/core/api/guard.h"
#include "engine/core/base/bytes.h"
#include "engine/query/language/hex.h"
#include "engine/query/language/long_form.h"
#include "engine/query/language/query_convert.h"
#include "engine/zephrel.h"

using zephrel::CopyOut;
using zephrel::Guard;

namespace {

// With no status word to tell of a failure, the caller then finds an empty text.
template <typename Conversion>
void Convert(char* out, Conversion conversion) {
  CopyOut(Guard(conversion), out);
}

}  // namespace

void ixConvertQuery(const char* in, char* out) {
  Convert(out, [&] { return zephrel::QueryConvert(in); });
}

void ixConvertQuery2(char* out, const char* in) { ixConvertQuery(in, out); }

void ixLongQueryFormToShortQueryForm(char* text, uint32_t nearDistance) {
  Convert(text, [&] {
    // The text is input and output at once, so the work is done on a copy and the result then
    // overwrites the caller's buffer.
    std::string query = text;
    zephrel::LongQueryToShortQuery(query, nearDistance);
    return query;
  });
}

void ixCharToHex(uint8_t byte, char* out) { zephrel::ctohex(byte, out); }

void ixUnicodeCharToHex(uint16_t unit, char* out) { zephrel::Uctohex(unit, out); }

void ixHexToChar(uint8_t* out, const char* in) { *out = zephrel::hextoc(in); }

void ixUnicodeHexToChar(uint16_t* out, const char* in) { *out = zephrel::UHexToC(in); }

void ixCharWordToHexWord(char* out, const uint8_t* word, uint32_t length) {
  Convert(out, [&] { return zephrel::BinaryWordToHexWord(zephrel::AsText({word, length})); });
}
