// Has the host's older search plug-in search an index of its format, and reports what that finds.

#pragma once

#include <cstdint>
#include <memory>

#include "host/api/legacy_search.h"
#include "search/finders/find_base.h"

namespace quelvix {

// After the search each step reports the facts of one document or the hits of one page.
class CKorvaneIndexFind : public CFindBase {
 public:
  CKorvaneIndexFind(const CHXPathName& definition, SearchQueryKey key)
      : CFindBase(JobKind::kOlderFormat, key), definition_(definition) {}

  bool DoWork() override;
  void ReportAbandoned() override;

 private:
  struct ResultDeleter {
    void operator()(LegacySearchResult* result) const;
  };

  // Answers whether there are documents to report.
  bool SearchIndex();
  // False for a document that is to be left out.
  bool ReportFacts(const LegacyDocumentHits& document);
  void ReportEnd(const LegacyDocumentHits& document) const;
  void MoveToNextDocument();

  const CHXPathName definition_;
  std::unique_ptr<LegacySearchResult, ResultDeleter> result_;
  int32_t current_ = 0;
  bool isNewDocument_ = true;
  int32_t nextPage_ = 0;
};

}  // namespace quelvix
