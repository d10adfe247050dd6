// Picks, from the content outside the pages, the one field that a criterion is about.

#pragma once

#include <cstdint>
#include <vector>

#include "search/finders/pages/page_words.h"

namespace quelvix {

bool IsAboutOneField(const _t_SearchCriteria& criterion);

// Loads the words of the criterion's field. A manifest's dates and numbers are not words to match:
// they are checked here, and the answer is a hit on each that meets the criterion.
std::vector<SearchWordHit> LoadFieldWords(const WordList& list, const _t_SearchCriteria& criterion,
                                          PageWords& words);

}  // namespace quelvix
