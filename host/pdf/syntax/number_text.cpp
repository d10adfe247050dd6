#include "host/pdf/syntax/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "host/core/errors.h"
#include "host/pdf/syntax/file_adapters.h"
#include "host/pdf/syntax/packed_objects.h"

namespace plenavo {
namespace {

constexpr char kPlainEntry = 'n';
constexpr char kPackedEntry = 'o';
// More than any dictionary of field values has.
constexpr int kMostTokens = 100'000;

struct LexBuffer {
  LexBuffer() { Mu(pdf_lexbuf_init, &buffer, PDF_LEXBUF_SMALL); }
  ~LexBuffer() { pdf_lexbuf_fin(MuContext(), &buffer); }
  LexBuffer(const LexBuffer&) = delete;
  LexBuffer& operator=(const LexBuffer&) = delete;

  pdf_lexbuf buffer;
};

// Longer than any float in fixed notation.
constexpr size_t kLongestNumber = 64;

bool IsPlainNumber(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  constexpr std::string_view kDigits = "0123456789";
  return (!whole.empty() || !fraction.empty()) &&
         whole.find_first_not_of(kDigits) == std::string_view::npos &&
         fraction.find_first_not_of(kDigits) == std::string_view::npos;
}

// The digits before the point as MuPDF adds them up, in 32 bits that wrap round however many there
// are.
int32_t WholePartIn32Bits(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  uint32_t sum = 0;
  for (const char digit : text.substr(0, text.find('.'))) sum = sum * 10 + (digit - '0');
  return static_cast<int32_t>(negative ? 0U - sum : sum);
}

// What MuPDF makes of a number's text, which it reads in 32 bits before the point; a real number
// then only about as exactly as a float holds it.
bool ReadsAs(const char* text, pdf_token token, const PdfObject& number) {
  if (!IsPlainNumber(text)) return false;
  const char* point = std::strchr(text, '.');
  const bool negative = text[0] == '-';
  const double whole = WholePartIn32Bits(text);
  if (token == PDF_TOK_INT) return whole == static_cast<int32_t>(number.Integer());
  const double fraction = point ? std::strtod(point, nullptr) : 0;
  const double read = whole + (negative ? -fraction : fraction);
  constexpr double kFloatPrecision = 1e-6;
  return std::abs(read - number.Real()) <= kFloatPrecision * std::max(1.0, std::abs(read));
}

// The text of the numbers right after the name `key` that read as `number`, when they are the same.
// With a null key, that of the object's own value. The bytes of a plain object begin with its
// number and "obj", those of a packed one with its value.
std::optional<std::string> FindText(fz_stream* tokens, const char* key, bool isPlain,
                                    const PdfObject& number) {
  LexBuffer lex;
  std::optional<std::string> found;
  bool isInObject = !isPlain;
  bool follows = key == nullptr;
  for (int count = 0; count < kMostTokens; ++count) {
    const pdf_token token = Mu(pdf_lex, tokens, &lex.buffer);
    if (token == PDF_TOK_EOF || token == PDF_TOK_ERROR || token == PDF_TOK_ENDOBJ ||
        token == PDF_TOK_STREAM) {
      break;
    }
    if (!isInObject) {
      isInObject = token == PDF_TOK_OBJ;
      continue;
    }
    const bool isNumber = token == PDF_TOK_INT || token == PDF_TOK_REAL;
    if (isNumber && follows && ReadsAs(lex.buffer.scratch, token, number)) {
      if (found && *found != lex.buffer.scratch) return std::nullopt;
      found = lex.buffer.scratch;
    }
    if (!key) break;
    follows = token == PDF_TOK_NAME && std::strcmp(lex.buffer.scratch, key) == 0;
  }
  return found;
}

std::optional<std::string> ReadAgain(const PdfObject& dict, const char* key,
                                     const PdfObject& number) {
  pdf_obj* const raw = Mu(pdf_dict_gets, dict.get(), key);
  const bool isOwnObject = Mu(pdf_is_indirect, raw);
  const int object = isOwnObject ? Mu(pdf_to_num, raw) : Mu(pdf_obj_parent_num, dict.get());
  pdf_document* const document = Mu(pdf_get_bound_document, dict.get());
  if (object <= 0 || !document || object >= Mu(pdf_xref_len, document)) return std::nullopt;
  const pdf_xref_entry* const entry = Mu(pdf_get_xref_entry, document, object);
  if (!entry || entry->stm_buf || document->repair_attempted) return std::nullopt;

  const char* const after = isOwnObject ? nullptr : key;
  if (entry->type == kPlainEntry) {
    Mu(fz_seek, document->file, entry->ofs, SEEK_SET);
    return FindText(document->file, after, true, number);
  }
  if (entry->type != kPackedEntry) return std::nullopt;
  const ObjectStream stream = UnpackObjectStream(document, static_cast<int>(entry->ofs));
  const std::string_view bytes = stream.BytesOf(object);
  if (bytes.empty()) return std::nullopt;
  const OwnedMuStream tokens(
      Mu(fz_open_memory, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
  return FindText(tokens.get(), after, false, number);
}

std::string TextAsRead(const PdfObject& number) {
  if (Mu(pdf_is_int, number.get())) return std::to_string(number.Integer());
  std::array<char, kLongestNumber> digits;
  const auto end =
      std::to_chars(digits.begin(), digits.end(), number.Real(), std::chars_format::fixed).ptr;
  return {digits.begin(), end};
}

}  // namespace

std::string NumberTextAt(const PdfObject& dict, const char* key) {
  const PdfObject number = dict[key];
  std::optional<std::string> text;
  Try([&] { text = ReadAgain(dict, key, number); });
  return text ? *std::move(text) : TextAsRead(number);
}

}  // namespace plenavo
