#include "support/memory/array.h"

#include <algorithm>
#include <span>

#include "support/errors.h"
#include "support/memory/alloc.h"
#include "support/strings/dual_strings.h"

namespace quelvix {
namespace {

constexpr int kGrowthStep = 8;
constexpr int32_t kBelongsAfter = -1;

std::span<void*> ItemsOf(const Array& array) {
  return {array.items, static_cast<size_t>(array.count)};
}

template <typename T>
int32_t Ascending(T a, T b) {
  return (a < b) - (a > b);
}

// Shrinks the gap by a little more than half each round, the ratio that keeps the sort fast.
size_t NextGap(size_t gap) { return gap > 4 ? (gap * 5 - 1) / 11 : 1; }

}  // namespace

OwnedArray ArrayNew(ArrayPositionProc position) {
  OwnedArray array(NewHostBlock<Array>().release());
  array->position = position;
  return array;
}

void ArrayDelete(Array* array) {
  if (array) HXIfNotNullFree(array->items);
  HXIfNotNullFree(array);
}

int16_t ArrayGetCount(const Array& array) { return array.count; }

void* ArrayGetItem(const Array& array, int16_t index) { return ItemsOf(array)[index]; }

int16_t ArrayGetItemIndex(const Array& array, const void* item) {
  const std::span items = ItemsOf(array);
  const auto found = std::ranges::find(items, item);
  return static_cast<int16_t>(found == items.end() ? -1 : found - items.begin());
}

void ArrayAddItem(Array& array, void* item) {
  if (array.count == kMaxArrayItems) Raise(kErrorSizeOverflow);
  const int16_t index =
      array.position ? std::clamp<int16_t>(array.position(item), 0, array.count) : array.count;
  ArrayGrow(array, static_cast<int16_t>(array.count + 1));
  ++array.count;
  const std::span moved = ItemsOf(array).subspan(index);
  std::shift_right(moved.begin(), moved.end(), 1);
  moved.front() = item;
}

void ArrayDeleteItem(Array& array, int16_t index) {
  if (index < 0 || index >= array.count) return;
  const std::span moved = ItemsOf(array).subspan(index);
  std::shift_left(moved.begin(), moved.end(), 1);
  ArrayGrow(array, --array.count);
}

void ArrayGrow(Array& array, int16_t count) {
  const int wanted = std::min<int>((count / kGrowthStep + 1) * kGrowthStep, kMaxArrayItems);
  if (wanted <= array.capacity && wanted > array.capacity / 2) return;
  array.items = static_cast<void**>(HXSureRealloc(array.items, wanted * sizeof(void*)));
  array.capacity = static_cast<int16_t>(wanted);
}

// A Shell sort, which unlike std::sort stays inside the block whatever `compare` answers.
void ArraySort(Array& array, ArrayCompareProc compare, void* context) {
  const std::span items = ItemsOf(array);
  for (size_t gap = items.size(); gap > 1;) {
    gap = NextGap(gap);
    for (size_t start = items.size() - gap; start-- > 0;) {
      for (size_t at = start; at + gap < items.size(); at += gap) {
        if (compare(context, items[at], items[at + gap]) != kBelongsAfter) break;
        std::swap(items[at], items[at + gap]);
      }
    }
  }
}

int32_t ArrayCompareUnsignedLongs(void* /*context*/, void* a, void* b) {
  return Ascending(reinterpret_cast<uintptr_t>(a), reinterpret_cast<uintptr_t>(b));
}

int32_t ArrayCompareStrings(void* /*context*/, void* a, void* b) {
  return Ascending(miStrcmp(static_cast<const char*>(a), static_cast<const char*>(b)), 0);
}

}  // namespace quelvix
