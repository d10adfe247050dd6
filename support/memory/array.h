// A growable array of pointers in host memory. The items stay the caller's.

#pragma once

#include <cstdint>
#include <limits>
#include <memory>

namespace quelvix {

// Answers the index at which an item belongs.
using ArrayPositionProc = int16_t (*)(void* item);
// Answers -1 when `a` belongs after `b`, 1 when before, else 0.
using ArrayCompareProc = int32_t (*)(void* context, void* a, void* b);

inline constexpr int16_t kMaxArrayItems = std::numeric_limits<int16_t>::max();

struct Array {
  int16_t count;
  int16_t capacity;
  ArrayPositionProc position;
  void** items;
};

void ArrayDelete(Array* array);

struct ArrayDeleter {
  void operator()(Array* array) const { ArrayDelete(array); }
};
using OwnedArray = std::unique_ptr<Array, ArrayDeleter>;

// Without a procedure, items are added at the end.
OwnedArray ArrayNew(ArrayPositionProc position = nullptr);

int16_t ArrayGetCount(const Array& array);
void* ArrayGetItem(const Array& array, int16_t index);
int16_t ArrayGetItemIndex(const Array& array, const void* item);  // -1 when it is not there.

// Raises kErrorSizeOverflow when the array is full.
void ArrayAddItem(Array& array, void* item);
void ArrayDeleteItem(Array& array, int16_t index);
// Fits the block to `count` items, in steps of eight. It shrinks only to half its size or less.
void ArrayGrow(Array& array, int16_t count);

void ArraySort(Array& array, ArrayCompareProc compare, void* context);
// Both sort ascending. The items are the numbers themselves, or dual strings.
int32_t ArrayCompareUnsignedLongs(void* context, void* a, void* b);
int32_t ArrayCompareStrings(void* context, void* a, void* b);

}  // namespace quelvix
