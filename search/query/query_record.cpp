/*
 * Turns a client's request into a record that no longer depends on the client's memory. The
 * constructor first copies the plain members, then replaces the pointers to criteria and refine
 * paths with arrays of its own, and last settles the options. ConfineToOnePage can narrow the
 * result afterwards.
 */
#include "search/query/query_record.h"

#include <algorithm>

#include "common/registry/index_paths.h"
#include "common/words/normalization.h"

namespace quelvix {

CHXText HXTextDupNormalizeDashes(HXText text) {
  if (!text) return CHXText(text);
  Word word = WordOf(text);
  NormalizeDash(word);
  return TextOf(word);
}

QueryRecord::QueryRecord(const _t_SrchQueryDataPriv& request) : _t_SrchQueryDataPriv(request) {
  size = sizeof(_t_SrchQueryDataPriv);
  CopyCriteria(request);
  CopyRefinePaths(request);
  NormalizeOptions();
}

// With 100 dummy words, a range of 900 shrinks to 100 and one of 50 stays. A query without
// proximity takes the 100 as its range.
void QueryRecord::ConfineToOnePage(int32_t dummyWords) {
  if (matchType != kMatchAllWords) return;
  const auto distance = static_cast<uint32_t>(dummyWords);
  if (!Has(kOptionProximity) || (dummyWords > 0 && distance < proximityRange)) {
    proximityRange = distance;
  }
  options |= kOptionProximity;
}

bool QueryRecord::Admits(const CHXPathName& path) const {
  return !IsRefined() || std::ranges::any_of(refined_, [&](const CHXPathName& refined) {
    return ComparePaths(refined, path);
  });
}

void QueryRecord::CopyCriteria(const _t_SrchQueryDataPriv& request) {
  for (int32_t i = 0; request.criteria && i < request.criteriaCount; ++i) {
    criteria_.push_back(CopyCriterion(request.criteria[i]));
  }
  // Set only after the loop, because a growing vector moves its elements and would leave an
  // earlier pointer dangling.
  criteriaCount = static_cast<int32_t>(criteria_.size());
  criteria = criteria_.data();
}

// Reads only the part of the value that the data type names. A blank criterion keeps its place but
// takes nothing from the request.
_t_SearchCriteria QueryRecord::CopyCriterion(const _t_SearchCriteria& criterion) {
  if (criterion.kind == kCriterionNone) return {};
  _t_SearchCriteria copy{.kind = criterion.kind,
                         .name = Keep(CHXText(criterion.name)),
                         .op = criterion.op,
                         .dataType = criterion.dataType};
  if (criterion.dataType == kDataText) {
    copy.value.text = Keep(HXTextDupNormalizeDashes(criterion.value.text));
  } else if (criterion.dataType == kDataNumber) {
    copy.value.number = criterion.value.number;
  } else if (criterion.dataType == kDataDate) {
    copy.value.date = criterion.value.date;
    copy.value.date.hour = copy.value.date.minute = copy.value.date.second = 0;
  }
  return copy;
}

// The criteria hold bare handles, and texts_ keeps what they refer to for as long as the record
// lives.
HXText QueryRecord::Keep(CHXText text) { return texts_.emplace_back(std::move(text)).get(); }

void QueryRecord::CopyRefinePaths(const _t_SrchQueryDataPriv& request) {
  for (int32_t i = 0; request.refinePaths && i < request.refineCount; ++i) {
    // Null paths are dropped, so the count can shrink: three entries with one null give a
    // refineCount of 2. Both arrays are filled together to keep their indexes in step.
    if (!request.refinePaths[i]) continue;
    const CHXPathName& path = refined_.emplace_back(
        request.refinePaths[i], request.refineFileSystems ? request.refineFileSystems[i] : nullptr);
    refinedPaths_.push_back(path.get());
    refinedFileSystems_.push_back(path.fileSys());
  }
  refineCount = static_cast<int32_t>(refined_.size());
  refinePaths = refinedPaths_.data();
  refineFileSystems = refinedFileSystems_.data();
}

void QueryRecord::NormalizeOptions() {
  if (where == 0) where = kWhereText;
  if (matchType != kMatchAllWords) options &= ~kOptionProximity;
  // Either of the two options is enough to switch stemming off.
  if (Has(kOptionMatchCase | kOptionWholeWords)) options &= ~kOptionStemming;
}

}  // namespace quelvix
