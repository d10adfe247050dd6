// The hits of a document that cannot be reported yet.

#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "host/api/words.h"
#include "search/finders/page_hits.h"

namespace quelvix {

// Hits wait here until it is known that the document as a whole matches. Those of the criteria and
// those of the words are merged, so that the client hears of each page and each word once.
class PendingHits {
 public:
  bool IsEmpty() const { return pages_.empty(); }

  void Add(PageHits page);
  // A hit on the first word of a field's value.
  void AddDocInfoPendingHit(HXInfoField field);

  // Both answer pages in the order of a search that began at `startPage`.
  std::vector<PageHits> TakeTillThisPage(int32_t page, int32_t startPage);
  std::vector<PageHits> TakeAll(int32_t startPage) {
    return TakeTillThisPage(startPage - 1, startPage);
  }

 private:
  void Take(int32_t firstPage, int32_t lastPage, std::vector<PageHits>& taken);

  std::map<int32_t, std::vector<SearchWordHit>> pages_;
};

}  // namespace quelvix
