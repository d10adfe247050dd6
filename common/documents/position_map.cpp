#include "common/documents/position_map.h"

#include <algorithm>
#include <utility>

#include "common/words/word_keys.h"

namespace quelvix {
namespace {

// How far past the end before it the first word of a run lies. The first word of a pass also
// lies past the position that holds no word.
constexpr uint32_t kRunStartAfterEnd = 1;
constexpr uint32_t kPassStartAfterEnd = 2;

}  // namespace

int32_t GetPageNum(std::span<const uint32_t> passEnds, uint32_t position) {
  const auto end = std::ranges::lower_bound(passEnds, position);
  return end != passEnds.end() ? static_cast<int32_t>(end - passEnds.begin()) : -1;
}

int32_t GetActualWordOffset(std::span<const uint32_t> passEnds, int32_t pass, uint32_t position) {
  if (pass < 0 || std::cmp_greater_equal(pass, passEnds.size())) return kFirstSlot;
  const int64_t firstWord = (pass > 0 ? int64_t{passEnds[pass - 1]} : 0) + kPassStartAfterEnd;
  const int64_t offset = position - firstWord;
  return offset >= 0 && std::in_range<int32_t>(offset) ? static_cast<int32_t>(offset) : kFirstSlot;
}

WordPlace GetObjectTypeAndID(uint32_t position, std::span<const _t_ObjectMapRec> map,
                             std::span<const uint32_t> passEnds) {
  const auto run = std::ranges::lower_bound(map, position, {}, &_t_ObjectMapRec::end);
  if (run == map.end()) return {};
  WordPlace place = {GetObjectTypeAtom(run->letter), run->field};
  if (!passEnds.empty()) {
    const uint32_t previousEnd = run == map.begin() ? 0 : std::prev(run)->end;
    const bool startsPass = run == map.begin() || std::ranges::binary_search(passEnds, previousEnd);
    place.offset = position - previousEnd - (startsPass ? kPassStartAfterEnd : kRunStartAfterEnd);
  }
  return place;
}

}  // namespace quelvix
