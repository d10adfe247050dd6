// Checks a query's criteria on a document that is searched page by page.

#pragma once

#include "common/words/stemmer.h"
#include "search/finders/find_base.h"
#include "search/finders/pages/pending_hits.h"
#include "search/finders/pages/word_matcher.h"

namespace quelvix {

enum class CriteriaVerdict {
  kFailed,
  kPassed,   // None of the criteria speaks against the document.
  kMatched,  // At least one speaks for it, which makes it a hit of a query without words.
};

// A criterion's text is searched like a query's words, in the criterion's kind of content alone.
// What it finds becomes pending hits. Tags and custom fields exist only in indexes, and are passed
// over.
class CriteriaCheck {
 public:
  CriteriaCheck(const CFindBase& finder, CStemmer* stemmer, PendingHits& pending)
      : finder_(finder), query_(finder.Query()->record), stemmer_(stemmer), pending_(pending) {}

  CriteriaVerdict MatchCriteria(bool isPdf);

 private:
  CriteriaVerdict MatchCriterion(const _t_SearchCriteria& criterion);
  CriteriaVerdict MatchDate(const _t_SearchCriteria& criterion, const char* key, HXInfoField field);
  CriteriaVerdict MatchAttachmentName(const _t_SearchCriteria& criterion) const;
  CriteriaVerdict MatchSingleCriteriaWithPDFS(const _t_SearchCriteria& criterion);
  CriteriaVerdict MatchTextCriteriaUsingPDFS(HXAtom kind, bool isOnPages,
                                             const _t_SearchCriteria& criterion);
  CriteriaVerdict MatchManifestValue(const _t_SearchCriteria& criterion);
  WordList ReadWords(const PageReader& reader, int32_t page) const;
  std::vector<SearchWordHit> SearchPage(const PageReader& reader, int32_t page,
                                        WordMatcher& matcher, const _t_SearchCriteria& criterion);

  const CFindBase& finder_;
  const QueryRecord& query_;
  CStemmer* const stemmer_;
  PendingHits& pending_;
  PageWords words_{FoldingOf(query_), !query_.Has(kOptionMatchCase)};
};

}  // namespace quelvix
