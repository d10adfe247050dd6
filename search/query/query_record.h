// A query's own copy of the record that its client handed in.

#pragma once

#include <span>
#include <vector>

#include "host/api/query.h"
#include "support/files/path_name.h"
#include "support/memory/alloc.h"
#include "support/text/text.h"

namespace quelvix {

// A copy of the text with hyphens for its en and em dashes. Null gives no text.
CHXText HXTextDupNormalizeDashes(HXText text);

inline bool IsFileNameCriterion(const _t_SearchCriteria& criterion) {
  return criterion.kind == kCriterionFileName && criterion.dataType == kDataText;
}

// Owns everything that the record points to. Options that contradict each other are cleared, a
// query that names no content searches the text, and dates lose their time of day.
class QueryRecord : public _t_SrchQueryDataPriv {
 public:
  explicit QueryRecord(const _t_SrchQueryDataPriv& request);
  QueryRecord(const QueryRecord&) = delete;
  QueryRecord& operator=(const QueryRecord&) = delete;

  // In a page-level index `dummyWords` lie between two pages, so words that are no farther apart
  // are on one page. Makes a search for all words ask for that.
  void ConfineToOnePage(int32_t dummyWords);

  bool Has(uint32_t option) const { return (options & option) != 0; }
  // Whether the client wants no more than the next place at which to stop.
  bool IsStepwise() const { return onePage || firstHit; }
  std::span<const _t_SearchCriteria> Criteria() const { return criteria_; }

  bool IsRefined() const { return !refined_.empty(); }
  std::span<const CHXPathName> RefinePaths() const { return refined_; }
  // True for every path unless the query is refined to others.
  bool Admits(const CHXPathName& path) const;

 private:
  void CopyCriteria(const _t_SrchQueryDataPriv& request);
  _t_SearchCriteria CopyCriterion(const _t_SearchCriteria& criterion);
  HXText Keep(CHXText text);
  void CopyRefinePaths(const _t_SrchQueryDataPriv& request);
  void NormalizeOptions();

  miVector<_t_SearchCriteria> criteria_;
  std::vector<CHXText> texts_;
  std::vector<CHXPathName> refined_;
  miVector<HXPathName> refinedPaths_;
  miVector<HXFileSys> refinedFileSystems_;
};

}  // namespace quelvix
