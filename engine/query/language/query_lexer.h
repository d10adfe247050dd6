#pragma once

#include <cstdint>
#include <string_view>

namespace zephrel {

// The kinds of tokens, and of the nodes made from them. Each is named by a character of the query.
enum class TokenKind : char {
  kEnd = '\0',
  kOperand = '0',  // A hex term or a number section.
  kNumber = '#',
  kParameter = ':',
  kNot = '!',
  kWithin = 'w',
  kAnd = '&',
  kMember = 'm',
  kXor = '^',
  kOr = '|',
  kMinus = '-',
  kQuote = '"',
  kList = '(',
  kAngleList = '<',
  kProximityList = '{',
  kListEnd = ')',
  kAngleListEnd = '>',
  kProximityListEnd = '}',
};

// What the count of a parameter is for. A count without a letter is for the same as the last one,
// even if that was in an earlier query.
enum class ParameterKind { kFuzzy, kWindow, kMember, kWithin };

struct Token {
  TokenKind kind = TokenKind::kEnd;
  size_t start = 0;
  std::string_view text;
  uint32_t number = 0;  // Of a parameter, a within operator or a bare number.
};

inline constexpr char kNumberSectionMark = '#';
inline constexpr size_t kMalformedTerm = std::string_view::npos;

// The length of the hex term at the start of `text`, or kMalformedTerm.
size_t MeasureHexTerm(std::string_view text);
// True when `text` starts with the term that stands for a stop word, and finds nothing.
bool IsStopWordTerm(std::string_view text);

// Both remove what they read from the start of `text`. The number is 0 if there are no digits.
void SkipWhiteSpace(std::string_view& text);
uint32_t TakeNumber(std::string_view& text, uint32_t limit);

// Cuts a query into tokens, and throws at the first one that is malformed. A copy reads on from the
// same place.
class QueryLexer {
 public:
  QueryLexer(std::string_view text, ParameterKind& lastParameter)
      : text_(text), rest_(text), lastParameter_(&lastParameter) {}

  Token GetNextToken();
  // Reads the number that may follow the opener of a proximity list.
  uint32_t ReadWindow();

  // The text from the token's start to the end of the query.
  std::string_view TextFrom(const Token& token) const { return text_.substr(token.start); }
  ParameterKind LastParameter() const { return *lastParameter_; }

 private:
  TokenKind ReadToken(uint32_t& number);
  TokenKind ReadParameter(uint32_t& number);
  uint32_t ReadCount();
  void SkipEmptyLists();
  // Takes the next character if it is `c` in either case.
  bool Accept(char c);

  std::string_view text_;
  std::string_view rest_;
  ParameterKind* lastParameter_;
};

}  // namespace zephrel
