#include "search/finders/indexes/document_hits.h"

#include <algorithm>
#include <optional>

namespace quelvix {
namespace {

// `hitAt` is given a position with its pass and its offset there, and may answer nothing.
template <typename HitAt>
_t_DocumentHits GroupByPage(std::span<const uint32_t> passEnds, std::span<const uint32_t> positions,
                            HitAt hitAt) {
  _t_DocumentHits result;
  for (const uint32_t position : positions) {
    const int32_t pass = GetPageNum(passEnds, position);
    if (pass < 0) continue;
    const int32_t offset = GetActualWordOffset(passEnds, pass, position);
    if (offset == kFirstSlot) result.matchedWithoutPageHits = true;
    if (offset < 0) continue;
    const std::optional<SearchWordHit> hit = hitAt(position, pass, offset);
    if (!hit) continue;

    const int32_t page = pass - 1;
    if (result.pages.empty() || result.pages.back().page != page) result.pages.push_back({page});
    result.pages.back().hits.push_back(*hit);
    ++result.wordCount;
  }
  return result;
}

}  // namespace

void _t_DocumentHits::BeginAt(int32_t startPage) {
  if (startPage == 0) return;
  // Not the ranges form: clang-tidy cannot read its result type in this standard library.
  std::stable_partition(pages.begin(), pages.end(),
                        [&](const PageHits& hits) { return hits.page >= startPage; });
}

_t_DocumentHits MapHits(const CachedRecord& record, std::span<const uint32_t> positions) {
  const std::span<const uint32_t> passEnds = record.passEnds;
  return GroupByPage(
      passEnds, positions,
      [&](uint32_t position, int32_t /*pass*/, int32_t /*offset*/) -> std::optional<SearchWordHit> {
        // No field number is set aside: the host gives the last one to every other field past it.
        const WordPlace place = GetObjectTypeAndID(position, record.objectMap, passEnds);
        return SearchWordHit{.kind = place.kind,
                             .field = place.field,
                             .position = place.offset,
                             .ordinal = place.offset};
      });
}

_t_DocumentHits MapHits(const IndexRecord& record, std::span<const uint32_t> positions) {
  return GroupByPage(
      record.passEnds, positions,
      [&](uint32_t position, int32_t pass, int32_t offset) -> std::optional<SearchWordHit> {
        const std::optional<uint16_t> entry = record.WordTableEntry(pass, offset);
        if (!entry) return std::nullopt;
        const WordPlace place = GetObjectTypeAndID(position, record.objectMap);
        return SearchWordHit{
            .kind = place.kind, .field = place.field, .position = *entry, .ordinal = position};
      });
}

}  // namespace quelvix
