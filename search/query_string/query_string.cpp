/*
 * Joins the term of the words and those of the criteria with AND, leaving out empty ones.
 */
#include "search/query_string/query_string.h"

#include "search/query_string/criteria_terms.h"

namespace quelvix {

std::optional<std::string> CreateHexQueryString(HXText words, const _t_SrchQueryDataPriv& query,
                                                const IndexDialect& dialect) {
  std::string text = CreateWordsQueryString(query, words, query.where, query.matchType, dialect);
  // The words' term may be alternatives joined by " | ". The brackets make the criteria apply to
  // all of them, not just to the last.
  if (!text.empty()) text = "(" + text + ")";

  const CriteriaTerms criteria(query, dialect);
  for (int32_t i = 0; query.criteria && i < query.criteriaCount; ++i) {
    const std::string term = criteria.TermOf(query.criteria[i]);
    if (!text.empty() && !term.empty()) text += " & ";
    text += term;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace quelvix
