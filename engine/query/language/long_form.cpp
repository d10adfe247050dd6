/*
 * Rewrites the query in place. White space turns into blanks first, so that operators beside a tab
 * or a line break are found too.
 */
#include "engine/query/language/long_form.h"

#include <algorithm>
#include <string_view>

#include "engine/core/text/ascii.h"

namespace zephrel {
namespace {

// Two digits make " w:99 " exactly as long as " NEAR ". A higher cap would let the text grow.
constexpr uint32_t kMaxNearWindow = 99;

// Both begin and end with a blank, and the last one may start the next occurrence.
void ReplaceOperator(std::string& text, std::string_view word, std::string_view symbol) {
  // The search resumes at the symbol just written: " OR OR " becomes " | OR " and then " | | ".
  for (size_t at = 0; (at = text.find(word, at)) != std::string::npos;) {
    text.replace(at, word.size(), symbol);
  }
}

void LowerWithinOperators(std::string& text) {
  constexpr std::string_view kWithin = " W/";
  for (size_t at = 0; (at = text.find(kWithin, at)) != std::string::npos; ++at) {
    // With " W/" at the very end the index equals the size, where std::string yields a NUL.
    if (IsDigit(text[at + kWithin.size()])) text[at + 1] = 'w';
  }
}

void ShrinkBlanks(std::string& text) {
  const auto bothBlank = [](char a, char b) { return a == ' ' && b == ' '; };
  text.erase(std::unique(text.begin(), text.end(), bothBlank), text.end());
}

}  // namespace

void LongQueryToShortQuery(std::string& text, uint32_t nearWindow) {
  std::ranges::replace_if(text, IsWhiteSpace, ' ');
  ReplaceOperator(text, " AND ", " & ");
  ReplaceOperator(text, " OR ", " | ");
  ReplaceOperator(text, " NOT ", " ! ");
  ReplaceOperator(text, " NEAR ",
                  " w:" + std::to_string(std::min(nearWindow, kMaxNearWindow)) + " ");
  LowerWithinOperators(text);
  ShrinkBlanks(text);
}

}  // namespace zephrel
