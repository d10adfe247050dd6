/*
 * Exercises guarded error handling, overflow-checked allocation and the pointer array. An error
 * raised inside a lambda comes back as the return value of Guarded, so the tests compare codes and
 * carry on. The array tests store small integers cast to pointers: Item makes them and Numbers
 * turns them back, and the tests never dereference one.
 */
#include "host/core/memory.h"

#include <gmock/gmock.h>

#include "host/core/errors.h"
#include "support/errors.h"
#include "support/memory/alloc.h"
#include "support/memory/array.h"
#include "tests/harness/host_test.h"

namespace quelvix {
namespace {

using testing::Each;
using testing::ElementsAre;

using MemoryTest = harness::HostTest;

void* Item(uintptr_t number) { return reinterpret_cast<void*>(number); }

std::vector<uintptr_t> Numbers(const Array& array) {
  std::vector<uintptr_t> numbers;
  // A full array has 32767 items, the largest int16_t, so i stops there before an increment could
  // overflow.
  for (int16_t i = 0; i < ArrayGetCount(array); ++i) {
    numbers.push_back(reinterpret_cast<uintptr_t>(ArrayGetItem(array, i)));
  }
  return numbers;
}

TEST_F(MemoryTest, AnErrorUnwindsToTheInnermostGuardOnly) {
  const size_t frames = plenavo::CountErrorFrames();
  const auto witness = std::make_shared<int>();
  const HXError outer = Guarded([&] {
    const HXError inner = Guarded([&] {
      const std::shared_ptr<int> held = witness;
      // Adds a frame inside the inner guard; the count of frames + 1 below shows that the
      // unwinding removed it and left just the outer guard's own.
      const _miExceptionPushPop deeper;
      Raise(kErrorEndOfFile);
    });
    EXPECT_EQ(inner, kErrorEndOfFile);
    // Just the witness itself is left, so held was destroyed on the way out rather than jumped
    // over.
    EXPECT_EQ(witness.use_count(), 1);
    EXPECT_EQ(plenavo::CountErrorFrames(), frames + 1);
  });
  EXPECT_EQ(outer, 0);
  EXPECT_EQ(plenavo::CountErrorFrames(), frames);
}

TEST_F(MemoryTest, ACaughtErrorNeverReadsAsSuccess) {
  EXPECT_EQ(Guarded([] { Raise(kErrorFile); }), kErrorGeneral);
  EXPECT_EQ(CatchError([] { Raise(kErrorFile); }), kErrorFile);
  EXPECT_EQ(GuardedOr(7, []() -> int { Raise(0); }), 7);
}

TEST_F(MemoryTest, OverflowAndExhaustionAreErrors) {
  // The product is 2^32, which would wrap to 0 in 32 bits.
  EXPECT_EQ(HXcalloc(0x10000, 0x10000), nullptr);
  EXPECT_EQ(Guarded([] { HXSureCalloc(0x10000, 0x10000); }), kErrorOutOfMemory);
  uint32_t sum = 5;
  EXPECT_FALSE(HXSafeAdd(0xFFFFFFFF, 1, sum));
  EXPECT_EQ(sum, 5U);

  miVector<int> numbers;
  plenavo::RefuseAllocationAfter(0);
  EXPECT_EQ(Guarded([&] { numbers.push_back(1); }), kErrorOutOfMemory);

  const HostBlock<char> fresh(static_cast<char*>(HXSureRealloc(nullptr, 100)));
  EXPECT_THAT(std::string(fresh.get(), 100), Each('\0'));
}

TEST_F(MemoryTest, AnArrayGrowsAndShrinksInSteps) {
  const OwnedArray array = ArrayNew();
  for (uintptr_t i = 0; i < 9; ++i) ArrayAddItem(*array, Item(i));
  EXPECT_EQ(array->capacity, 16);
  ArrayDeleteItem(*array, 0);
  ArrayDeleteItem(*array, 3);
  EXPECT_EQ(array->capacity, 8);
  EXPECT_THAT(Numbers(*array), ElementsAre(1, 2, 3, 5, 6, 7, 8));
  EXPECT_EQ(ArrayGetItemIndex(*array, Item(5)), 3);
  EXPECT_EQ(ArrayGetItemIndex(*array, Item(4)), -1);

  // With a comparison that finds all items equal, a new item goes in front: 0, then 1 0, then 2 1
  // 0.
  const OwnedArray stack = ArrayNew([](void*) -> int16_t { return 0; });
  for (uintptr_t i = 0; i < 3; ++i) ArrayAddItem(*stack, Item(i));
  EXPECT_THAT(Numbers(*stack), ElementsAre(2, 1, 0));
}

TEST_F(MemoryTest, AFullArrayHoldsAndSortsEveryItem) {
  const OwnedArray array = ArrayNew();
  // Both numbers are prime, so the values run through 0 to 10006 in scrambled order and then
  // repeat, which gives the sort duplicates too.
  for (uintptr_t i = 0; i < kMaxArrayItems; ++i) ArrayAddItem(*array, Item(i * 7919 % 10007));
  EXPECT_EQ(Guarded([&] { ArrayAddItem(*array, nullptr); }), kErrorSizeOverflow);

  std::vector<uintptr_t> expected = Numbers(*array);
  std::ranges::sort(expected);
  ArraySort(*array, ArrayCompareUnsignedLongs, nullptr);
  EXPECT_EQ(expected.size(), 32767U);
  EXPECT_EQ(Numbers(*array), expected);
}

}  // namespace
}  // namespace quelvix
