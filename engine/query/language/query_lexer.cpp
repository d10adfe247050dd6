/*
 * Reads a query from front to back by shortening rest_, while text_ keeps the whole, so the
 * difference in length gives a token's place. GetNextToken drops empty brackets, then ReadToken
 * picks the kind by the first character. The last parameter kind lives with the caller and is
 * shared by copies of a lexer, so it carries over from one query to the next.
 */
#include "engine/query/language/query_lexer.h"

#include <algorithm>

#include "engine/core/base/status_error.h"
#include "engine/core/text/ascii.h"
#include "engine/core/text/wildcard_pattern.h"
#include "engine/query/language/hex.h"
#include "engine/query/vectors/hit.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr std::string_view kStopWordTerm = "0xstop";
constexpr std::string_view kSingleCharacterTokens = "!&^|-(<{)>}\"";

// Only `text` is lowered, so the second argument must be in lower case already. A text that is too
// short is unequal.
bool StartsWithAnyCase(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(text.substr(0, lowerCase.size()), lowerCase, {}, ToLower);
}

// The "x" counts because decoding reads it as the digit 0. "0x610x62" is therefore one term, with
// the pairs 61, 0x and 62.
bool IsTermDigit(char c) { return IsHexDigit(c) || ToLower(c) == 'x'; }

}  // namespace

bool IsStopWordTerm(std::string_view text) { return StartsWithAnyCase(text, kStopWordTerm); }

size_t MeasureHexTerm(std::string_view text) {
  if (!StartsWithAnyCase(text, kHexPrefix)) return kMalformedTerm;
  // This test must precede the loop, which would stop at the "s" and return 2.
  if (IsStopWordTerm(text)) return kStopWordTerm.size();
  size_t end = kHexPrefix.size();
  // In "0x61*62 |" the end moves from 2 to 4, 5 and 7, where the blank stops it. "0x616" is
  // malformed, since its last digit has no partner.
  while (end < text.size()) {
    if (text[end] == kAnyRun || text[end] == kAnyByte) {
      ++end;
    } else if (IsTermDigit(text[end])) {
      if (end + 1 == text.size() || !IsTermDigit(text[end + 1])) return kMalformedTerm;
      end += 2;
    } else {
      break;
    }
  }
  return end;
}

void SkipWhiteSpace(std::string_view& text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
}

uint32_t TakeNumber(std::string_view& text, uint32_t limit) {
  uint64_t number = 0;
  for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
    // Clamping at each digit keeps the product far below the range of 64 bits, however many digits
    // follow. With a limit of 100, "250" goes 2, 25, 100.
    number = std::min<uint64_t>(number * 10 + static_cast<uint64_t>(text.front() - '0'), limit);
  }
  return static_cast<uint32_t>(number);
}

Token QueryLexer::GetNextToken() {
  SkipEmptyLists();
  Token token;
  token.start = text_.size() - rest_.size();
  // At the end of the text the token keeps the kind kEnd, however often it is asked for.
  if (!rest_.empty()) token.kind = ReadToken(token.number);
  token.text = text_.substr(token.start, text_.size() - rest_.size() - token.start);
  return token;
}

uint32_t QueryLexer::ReadWindow() {
  SkipWhiteSpace(rest_);
  // A term straight after the "{" leaves the window 0: the 0 of its 0x is no count.
  return StartsWithAnyCase(rest_, kHexPrefix) ? 0 : TakeNumber(rest_, kMaxPosition);
}

void QueryLexer::SkipEmptyLists() {
  SkipWhiteSpace(rest_);
  // Only a pair with nothing but white space inside is dropped. In "(())" the inner pair goes, but
  // the outer brackets still arrive as tokens.
  while (rest_.starts_with('(')) {
    std::string_view inside = rest_.substr(1);
    SkipWhiteSpace(inside);
    if (!inside.starts_with(')')) return;
    rest_ = inside.substr(1);
    SkipWhiteSpace(rest_);
  }
}

TokenKind QueryLexer::ReadToken(uint32_t& number) {
  const char first = rest_.front();
  // A leading 0 always means a hex term, so a bare number such as "05" is refused.
  if (first == '0') {
    const size_t length = MeasureHexTerm(rest_);
    Require(length != kMalformedTerm, kIxTermNotHex);
    rest_.remove_prefix(length);
    return TokenKind::kOperand;
  }
  if (IsDigit(first)) {
    number = TakeNumber(rest_, kMaxPosition);
    return TokenKind::kNumber;
  }
  rest_.remove_prefix(1);
  switch (ToLower(first)) {
    case kNumberSectionMark: {
      const size_t closer = rest_.find(kNumberSectionMark);
      // A number section without a closing mark runs to the end of the text.
      rest_.remove_prefix(closer == std::string_view::npos ? rest_.size() : closer + 1);
      return TokenKind::kOperand;
    }
    case ':': return ReadParameter(number);
    case 'm': *lastParameter_ = ParameterKind::kMember; return TokenKind::kMember;
    case 'w':
      Require(Accept(':'), kIxBadParameter);
      number = ReadCount();
      *lastParameter_ = ParameterKind::kWithin;
      return TokenKind::kWithin;
    default:
      Require(kSingleCharacterTokens.find(first) != std::string_view::npos, kIxTermNotHex);
      // The cast works because the value of each of these kinds is its character.
      return static_cast<TokenKind>(first);
  }
}

TokenKind QueryLexer::ReadParameter(uint32_t& number) {
  SkipWhiteSpace(rest_);
  // With no letter the stored kind stays as it was, so in ":f5" and a later ":7" both counts are
  // fuzzy.
  if (Accept('w')) *lastParameter_ = ParameterKind::kWindow;
  if (Accept('f')) *lastParameter_ = ParameterKind::kFuzzy;
  if (Accept('m')) {
    *lastParameter_ = ParameterKind::kMember;
    return TokenKind::kMember;
  }
  number = ReadCount();
  return TokenKind::kParameter;
}

uint32_t QueryLexer::ReadCount() {
  SkipWhiteSpace(rest_);
  // TakeNumber would give 0 for missing digits, so their absence has to be caught first.
  Require(!rest_.empty() && IsDigit(rest_.front()), kIxBadParameter);
  return TakeNumber(rest_, kMaxPosition);
}

bool QueryLexer::Accept(char c) {
  if (rest_.empty() || ToLower(rest_.front()) != c) return false;
  rest_.remove_prefix(1);
  return true;
}

}  // namespace zephrel
