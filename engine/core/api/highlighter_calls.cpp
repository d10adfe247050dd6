/*
 * Makes, fills, asks and frees a matcher of wildcard patterns for flat callers.
 */
#include "engine/core/api/guard.h"
#include "engine/core/base/bytes.h"
#include "engine/core/text/word_highlighter.h"
#include "engine/zephrel.h"

using zephrel::AsText;
using zephrel::Guard;

struct WordHighlighterT : zephrel::WordHighlighterT {};

WordHighlighterT* ixCreateHighlightMatcher(int32_t* status) {
  return Guard(status, [] { return new WordHighlighterT; });
}

void ixDeleteHighlightMatcher(WordHighlighterT* matcher) { delete matcher; }

void ixAddWildCardPatternToHighlightMatcher(WordHighlighterT* matcher, const uint8_t* pattern,
                                            uint32_t length, int32_t* status) {
  // Guard clears the status word that it is given, so it gets a local one. An error from an
  // earlier pattern thus outlasts later successes, and a caller who starts with a clear status can
  // check once after the last pattern.
  int32_t outcome = kIxOk;
  Guard(&outcome, [&] { matcher->AddWildcard(AsText({pattern, length})); });
  if (outcome < 0) *status = outcome;
}

BooleanT ixHighlightMatcherMatch(const WordHighlighterT* matcher, const uint8_t* word,
                                 uint32_t length) {
  return matcher->Match(AsText({word, length}));
}
