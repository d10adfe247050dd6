/*
 * Splits content bytes into operands and operators in one forward pass. Next sorts each token by
 * its first byte, hands it to a reader that moves next_ past it, and stops at the first operator.
 * Names and strings are decoded over their own source bytes, which works because decoded text is
 * never longer than its source. Operand bytes are therefore views into the content, which must
 * outlive them, and the operand list itself lasts until the following call of Next.
 */
#include "host/pdf/page/content_lexer.h"

#include <algorithm>
#include <array>

namespace plenavo {
namespace {

constexpr size_t kMostOperands = size_t{1} << 20;
// What follows an inline image must look like operators for this many bytes.
constexpr size_t kBytesCheckedAfterImage = 8;

enum class ByteClass : uint8_t { kRegular, kSpace, kDelimiter, kNumeric };

constexpr std::array<ByteClass, 256> kByteClasses = [] {
  std::array<ByteClass, 256> classes{};
  // Counting the zero byte as space lets the token loops stop at the string's terminator without
  // comparing against end_.
  classes[0] = ByteClass::kSpace;
  for (const char c : std::string_view(" \t\n\f\r")) classes[c] = ByteClass::kSpace;
  for (const char c : std::string_view("()<>[]{}/%")) classes[c] = ByteClass::kDelimiter;
  for (const char c : std::string_view("0123456789+-.")) classes[c] = ByteClass::kNumeric;
  return classes;
}();

ByteClass ClassOf(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }
bool IsSpace(char c) { return ClassOf(c) == ByteClass::kSpace; }
bool EndsToken(char c) { return IsSpace(c) || ClassOf(c) == ByteClass::kDelimiter; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
bool IsPrintable(char c) { return c > ' ' && c <= '~'; }

// Negative for what is no hexadecimal digit.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

}  // namespace

bool ContentLexer::Next() {
  operands_.clear();
  while (next_ < end_) {
    switch (ClassOf(*next_)) {
      case ByteClass::kSpace: ++next_; continue;
      case ByteClass::kNumeric: Push({Operand::kNumber, ReadNumber()}); continue;
      case ByteClass::kDelimiter: break;
      case ByteClass::kRegular:
        const std::string_view keyword = ReadKeyword();
        // These are values and not operators, so the operation goes on; they are not given as
        // operands.
        if (keyword == "true" || keyword == "false" || keyword == "null") continue;
        // The image's dictionary entries have been gathered as operands by now, and ID is reported
        // as the operator. Its EI is skipped with the data.
        if (keyword == "ID") SkipInlineImage();
        operator_ = OperatorCode(keyword);
        return true;
    }
    switch (*next_++) {
      case '(': Push({Operand::kString, 0, ReadLiteralString()}); break;
      case '/': Push({Operand::kName, 0, ReadName()}); break;
      case '%': SkipComment(); break;
      case '<':
        if (*next_ == '<') {
          ++next_;
        } else {
          Push({Operand::kString, 0, ReadHexString()});
        }
        break;
      // Brackets, braces and stray closing marks are dropped here, as is the '>' that
      // ReadHexString leaves unread.
      default: break;
    }
  }
  return false;
}

inline void ContentLexer::Push(const Operand& operand) {
  // Past the limit the earlier operands are kept and new ones dropped, which bounds the memory
  // used.
  if (operands_.size() < kMostOperands) operands_.push_back(operand);
}

inline float ContentLexer::ReadNumber() {
  char* next = next_;
  // Only the first of several signs counts, so "--5" gives -5 and "+-5" gives 5.
  const bool negative = *next == '-';
  while (*next == '-' || *next == '+') ++next;
  float value = 0;
  for (; IsDigit(*next); ++next) value = value * 10 + static_cast<float>(*next - '0');
  if (*next == '.') {
    float place = 1;
    for (++next; IsDigit(*next); ++next) value += static_cast<float>(*next - '0') * (place *= 0.1F);
  }
  next_ = next;
  return negative ? -value : value;
}

inline std::string_view ContentLexer::ReadKeyword() {
  const char* const start = next_;
  while (!EndsToken(*next_)) ++next_;
  return {start, next_};
}

std::string_view ContentLexer::ReadName() {
  char* const start = next_;
  char* out = start;
  while (!EndsToken(*next_)) {
    // The second digit is looked at only if the first is valid, so the reads stop at the
    // terminator. "A#42C" becomes "ABC".
    const bool isEscape = *next_ == '#' && HexValue(next_[1]) >= 0 && HexValue(next_[2]) >= 0;
    *out++ = isEscape ? static_cast<char>(HexValue(next_[1]) << 4 | HexValue(next_[2])) : *next_;
    next_ += isEscape ? 3 : 1;
  }
  return {start, out};
}

inline std::string_view ContentLexer::ReadLiteralString() {
  char* const start = next_;
  char* out = start;
  char* next = start;
  for (int depth = 1; next < end_;) {
    const char c = *next++;
    // Inner parentheses belong to the string: "(a(b)c)" gives "a(b)c". Escaped ones never get
    // here, since ReadEscape takes them.
    if (c == ')' && --depth == 0) break;
    if (c == '(') ++depth;
    if (c != '\\') {
      *out++ = c;
    } else if (next < end_) {
      next_ = next;
      out = ReadEscape(out);
      next = next_;
    }
  }
  next_ = next;
  return {start, out};
}

// Answers the end of what it wrote.
char* ContentLexer::ReadEscape(char* out) {
  constexpr std::string_view kLetters = "nrtbf";
  constexpr std::string_view kMeanings = "\n\r\t\b\f";
  const char c = *next_++;
  if (c == '\r' && *next_ == '\n') ++next_;
  // A backslash before a line break joins the lines and writes nothing.
  if (c == '\r' || c == '\n') return out;
  if (IsOctalDigit(c)) {
    int value = c - '0';
    // At most three octal digits are taken: "\101" goes 1, 8, 65 and gives 'A'.
    for (int i = 0; i < 2 && IsOctalDigit(*next_); ++i) value = value << 3 | (*next_++ - '0');
    *out = static_cast<char>(value);
  } else {
    const size_t letter = kLetters.find(c);
    *out = letter == std::string_view::npos ? c : kMeanings[letter];
  }
  return out + 1;
}

std::string_view ContentLexer::ReadHexString() {
  char* const start = next_;
  size_t digits = 0;
  for (; next_ < end_ && *next_ != '>'; ++next_) {
    const int value = HexValue(*next_);
    if (value < 0) continue;
    char& byte = start[digits / 2];
    byte = static_cast<char>(digits++ % 2 == 0 ? value << 4 : byte | value);
  }
  // A missing last digit counts as 0: "<4A5>" has three digits and gives the two bytes 4A and 50.
  return {start, (digits + 1) / 2};
}

void ContentLexer::SkipComment() {
  while (next_ < end_ && *next_ != '\n' && *next_ != '\r') ++next_;
}

// The data has no stated length, and may hold the letters that end it.
void ContentLexer::SkipInlineImage() {
  constexpr std::string_view kEnd = "EI";
  const std::string_view rest(next_, end_);
  // The search starts at 1 so that there is a byte before the match to test.
  for (size_t at = rest.find(kEnd, 1); at != std::string_view::npos; at = rest.find(kEnd, at + 1)) {
    const size_t after = at + kEnd.size();
    // ASCII filters end their data with '>', which may touch the EI. The byte after is read
    // through next_ because it may be the terminator, which counts as space.
    const bool standsAlone =
        (!IsPrintable(rest[at - 1]) || rest[at - 1] == '>') && IsSpace(next_[after]);
    const auto isText = [](char c) { return IsPrintable(c) || (c != 0 && IsSpace(c)); };
    if (standsAlone && std::ranges::all_of(rest.substr(after, kBytesCheckedAfterImage), isText)) {
      next_ += after;
      return;
    }
  }
  // Without a believable end, the rest of the content is taken as image data.
  next_ = end_;
}

}  // namespace plenavo
