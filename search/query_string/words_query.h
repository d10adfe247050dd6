// The part of a query string that stands for words.

#pragma once

#include <cstdint>
#include <string>

#include "host/api/query.h"

namespace quelvix {

// How the index that a query string is meant for was built.
struct IndexDialect {
  uint16_t wordFinderVersion = 0;
  const char* stemmingLocale = nullptr;  // Null for the host's language.
  bool hasFileNames = false;             // Cached indexes have none.
};

// Takes the options and the proximity range from `query`. Empty when the words give no term, or
// `where` names no kind of content.
std::string CreateWordsQueryString(const _t_SrchQueryDataPriv& query, HXText words, uint32_t where,
                                   SearchMatchType matchType, const IndexDialect& dialect);

// Whether an index's keys hold every mark with which a search page by page looks for the words.
// Keys leave out those around a word, such as its brackets, which a word may be typed with, and
// hold those that end a word before the next in one width only.
bool KeysHoldTypedMarks(HXText words, uint32_t options, SearchMatchType matchType);

}  // namespace quelvix
