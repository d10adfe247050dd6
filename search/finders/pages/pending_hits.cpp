/*
 * Collects hits by page and hands them out in the order of a search that may wrap round. Add
 * merges new hits into those a page already has, and taking pages moves them out of the map, so
 * that a later call does not hand out the same hits again.
 */
#include "search/finders/pages/pending_hits.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>
#include <tuple>

#include "host/api/core.h"
#include "support/platform/atoms.h"

namespace quelvix {
namespace {

// Orders hits as the word finder orders words.
auto PlaceOf(const SearchWordHit& hit) {
  const std::string_view name = host::NameOfAtom(hit.kind);
  const auto kind = std::ranges::find(kContentKindNames, name) - std::begin(kContentKindNames);
  return std::tuple(kind, hit.field, hit.position);
}

}  // namespace

void PendingHits::Add(PageHits page) {
  if (page.hits.empty()) return;
  std::vector<SearchWordHit>& hits = pages_[page.page];
  if (hits.empty()) {
    hits = std::move(page.hits);
    return;
  }
  std::vector<SearchWordHit> merged;
  // Both lists must already be in PlaceOf order. Where they share a place, the newly added hit is
  // the one that stays.
  std::ranges::set_union(page.hits, hits, std::back_inserter(merged), {}, PlaceOf, PlaceOf);
  hits = std::move(merged);
}

void PendingHits::AddDocInfoPendingHit(HXInfoField field) {
  Add({kDocumentLevel, {{.kind = DocInfoWithFieldNames_K, .field = ValueFieldOf(field)}}});
}

std::vector<PageHits> PendingHits::TakeTillThisPage(int32_t page, int32_t startPage) {
  std::vector<PageHits> taken;
  if (page >= startPage) {
    Take(startPage, page, taken);
  } else {
    // In a search begun at page 3, page 1 comes after the wrap: pages from 3 up go first, then
    // those up to 1.
    Take(startPage, std::numeric_limits<int32_t>::max(), taken);
    Take(kDocumentLevel, page, taken);
  }
  return taken;
}

void PendingHits::Take(int32_t firstPage, int32_t lastPage, std::vector<PageHits>& taken) {
  auto next = pages_.lower_bound(firstPage);
  while (next != pages_.end() && next->first <= lastPage) {
    taken.push_back({next->first, std::move(next->second)});
    next = pages_.erase(next);
  }
}

}  // namespace quelvix
