// Picks, from the content outside the pages, the one field that a criterion is about.

#pragma once

#include <cstdint>
#include <vector>

#include "search/finders/pages/page_words.h"

namespace quelvix {

bool IsAboutOneField(const _t_SearchCriteria& criterion);

// Loads the words of the criterion's field, for a criterion with a text.
void LoadFieldWords(const WordList& list, const _t_SearchCriteria& criterion, PageWords& words);

// A manifest's dates and numbers are not words to match, but values to compare.
struct FieldValues {
  std::vector<SearchWordHit> hits;  // On each value that meets the criterion.
  bool isHeld = false;              // The field has a value of the criterion's type.
};
FieldValues CheckFieldValues(const WordList& list, const _t_SearchCriteria& criterion);

}  // namespace quelvix
