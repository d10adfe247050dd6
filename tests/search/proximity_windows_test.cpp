/*
 * Compares ProximityWindows with a slow search that follows the definition, over 500 rounds of
 * random hits. The hits enter FillBuckets in order of word number, and ReduceProximityHits then
 * gives back, page by page, those that lie in a window with every query word. Both ways must keep
 * the same ordinals.
 */
#include "search/finders/pages/proximity_windows.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace quelvix {
namespace {

// Tries the window that begins at each hit.
std::set<uint32_t> KeptByDefinition(const std::vector<_ProximityHit>& hits, size_t wordCount,
                                    uint32_t range) {
  std::set<uint32_t> kept;
  for (const _ProximityHit& first : hits) {
    std::set<size_t> words;
    std::set<uint32_t> inside;
    for (const _ProximityHit& hit : hits) {
      // The range is inclusive: with a range of 2, a window that begins at word 5 reaches word 7.
      if (hit.wordNumber < first.wordNumber || hit.wordNumber > first.wordNumber + range) continue;
      words.insert(hit.queryWord);
      inside.insert(hit.hit.ordinal);
    }
    if (words.size() == wordCount) kept.merge(inside);
  }
  return kept;
}

TEST(ProximityWindowsTest, KeepsExactlyTheHitsOfFullWindows) {
  // A fixed seed makes a failing round repeatable.
  std::mt19937 random(1);
  for (int round = 0; round < 500; ++round) {
    const size_t wordCount = 2 + random() % 3;
    const auto range = static_cast<uint32_t>(random() % 12);
    ProximityWindows windows(wordCount, range);
    std::vector<_ProximityHit> hits;
    // A step of 0 gives two hits the same number, and the result must still list it once.
    for (uint32_t number = 0; hits.size() < 25; number += random() % 5) {
      const auto page = static_cast<int32_t>(number / 10);
      windows.FillBuckets(hits.emplace_back(
          _ProximityHit{page, number, random() % wordCount, {.ordinal = number}}));
    }

    std::vector<uint32_t> kept;
    for (const PageHits& page : windows.ReduceProximityHits()) {
      for (const SearchWordHit& hit : page.hits) {
        EXPECT_EQ(page.page, static_cast<int32_t>(hit.ordinal / 10));
        kept.push_back(hit.ordinal);
      }
    }
    const std::set<uint32_t> expected = KeptByDefinition(hits, wordCount, range);
    ASSERT_EQ(kept, std::vector(expected.begin(), expected.end())) << "round " << round;
  }
}

}  // namespace
}  // namespace quelvix
