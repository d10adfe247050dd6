#include "search/query_string/boolean_expression.h"

#include <algorithm>

#include "common/words/word_keys.h"
#include "search/query_string/hex_terms.h"

namespace quelvix {
namespace {

bool Joins(char kind) { return kind == '&' || kind == '|' || kind == '^'; }

}  // namespace

bool BooleanExpression::FollowsOperand(size_t index) const {
  return index > 0 && (KindAt(index - 1) == kPhrase || KindAt(index - 1) == ')');
}

void BooleanExpression::DropOperand(size_t index) {
  size_t first = index;
  size_t end = index + 1;
  for (; first > 0; --first) {
    const bool isEnclosed = KindAt(first - 1) == '(' && KindAt(end) == ')';
    if (!isEnclosed && !IsNegation(first - 1)) break;
    if (isEnclosed) ++end;
  }
  if (first > 0 && (Joins(KindAt(first - 1)) || KindAt(first - 1) == '!')) {
    --first;
  } else if (Joins(KindAt(end)) && !FollowsOperand(first)) {
    ++end;
  }
  tokens_.erase(tokens_.begin() + first, tokens_.begin() + end);
}

std::string BooleanExpression::Write() && {
  const auto isEmptyPhrase = [](const Token& token) {
    return token.kind == kPhrase && token.phrase.empty();
  };
  for (auto empty = tokens_.begin();
       (empty = std::ranges::find_if(tokens_, isEmptyPhrase)) != tokens_.end();) {
    DropOperand(empty - tokens_.begin());
  }
  if (tokens_.empty()) return {};

  // A negation of x becomes "(page marker NOT x)". These are the depths at which one is open: it
  // closes only when its depth comes back, so that it covers the whole group that it negates.
  std::vector<int> negations;
  int depth = 0;
  std::string text = "(";
  for (size_t i = 0; i < tokens_.size(); ++i) {
    const char kind = tokens_[i].kind;
    if (IsNegation(i)) {
      text += "( " + GetHexTag(kPageMarker) + " ";
      negations.push_back(depth);
    }
    // The engine supplies an AND after a group, but would pass over what follows a phrase.
    if (kind == '(' && FollowsOperand(i)) text += '&';
    text += kind == kPhrase ? tokens_[i].phrase : std::string(1, kind);
    depth += (kind == '(') - (kind == ')');
    for (; FollowsOperand(i + 1) && !negations.empty() && negations.back() == depth;
         negations.pop_back()) {
      text += ')';
    }
  }
  return text.append(negations.size() + 1, ')');
}

}  // namespace quelvix
