// The terms that criteria add to a query string. Each is empty when its criterion gives none.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "search/query_string/words_query.h"

namespace quelvix {

// "Before" and "after" reach as far as the bounds.
std::string CreateNumberQuery(std::string_view tag, SearchCriteriaOpType op, uint32_t value,
                              uint32_t lowerBound, uint32_t upperBound);
std::string CreateDateCriteriaQuery(std::string_view tag, SearchCriteriaOpType op,
                                    const HXTimeRec& date);

// Whether an index tells exactly which documents meet the criterion. It holds each number and date
// beyond what it can tell apart as the nearest that it can, where a bound must not lie.
bool IndexesCanTell(const _t_SearchCriteria& criterion);
bool IndexesCanTellAll(const _t_SrchQueryDataPriv& query);

// A criterion's text is looked for as a phrase, with the options of its query.
class CriteriaTerms {
 public:
  CriteriaTerms(const _t_SrchQueryDataPriv& query, const IndexDialect& dialect)
      : query_(query), dialect_(dialect) {}

  std::string TermOf(const _t_SearchCriteria& criterion) const;

 private:
  std::string CreateTextCriteriaQuery(const _t_SearchCriteria& criterion, uint32_t where) const;
  std::string CreateDocInfoCriteriaTextQuery(const _t_SearchCriteria& criterion,
                                             uint16_t field) const;
  std::string CreateTagQuery(const _t_SearchCriteria& criterion) const;
  std::string CreateCustomFieldQuery(const _t_SearchCriteria& criterion) const;
  std::string CreateFileNameQuery(const _t_SearchCriteria& criterion) const;
  // The text term for the keys of another prefix, given as a term.
  std::string TextUnder(const std::string& prefix, const _t_SearchCriteria& criterion) const;

  const _t_SrchQueryDataPriv& query_;
  const IndexDialect& dialect_;
};

}  // namespace quelvix
