/*
 * Tests the vectors of hits that a query works with: filling and walking them through the ix
 * calls, combining two of them, and their ownership in the query processor. The tests of the ix
 * calls build vectors with MakeVector. A walk is then compared step by step, with Move against
 * Gives, or as a whole with TakeHits, which also deletes the vector. The last two tests use the
 * C++ classes directly.
 */
#include <gtest/gtest.h>

#include <bit>

#include "engine/query/operators/query_processor.h"
#include "tests/engine/support/sample_index.h"

namespace zephrel {
namespace {

using Handle = ::QueryVectorBaseT*;
using HitCall = decltype(&ixVectorNextHit);

Handle MakeVector(const Hits& hits) {
  Handle vector = Call(ixCreateResultVector);
  for (const TestHit& hit : hits) {
    // The weight crosses the interface as the bits of a float. The hit's count is not passed on.
    Call(ixVectorAddHit, vector, hit.record, hit.position, std::bit_cast<uint32_t>(hit.weight));
  }
  // The rewind puts the vector on its first hit, so a first ixVectorNextHit gives hits[1].
  Call(ixVectorRewind, vector);
  return vector;
}

// The status, and the hit that the call gave.
std::pair<int32_t, TestHit> Move(HitCall call, Handle vector) {
  // The nines tell an output that the call left alone from one that it set to zero.
  TestHit hit = {9, 9, 9};
  uint32_t weightBits = 9;
  int32_t status = 9;
  call(vector, &hit.record, &hit.position, &hit.count, &weightBits, &status);
  hit.weight = std::bit_cast<float>(weightBits);
  return {status, hit};
}

std::pair<int32_t, TestHit> Gives(int32_t status, TestHit hit) { return {status, hit}; }

// Three hits in each record. A caller's vector keeps 256 in memory.
Hits ManyHits(uint32_t count) {
  Hits hits;
  // For i = 4 this is record 2, position 2, weight 2.0. The weight differs from hit to hit, so a
  // hit read back from the wrong place shows.
  for (uint32_t i = 0; i < count; ++i) hits.push_back({i / 3 + 1, i % 3 + 1, 1, 0.5F * i});
  return hits;
}

TEST(VectorTest, SpillsOnlyPastItsBufferAndWalksBothWays) {
  ScratchFolder folder;
  // 256 hits just fit in memory and 257 are the first to spill. 512 fill the buffer exactly twice,
  // and 1000 leave a part of one, 3 * 256 + 232.
  for (const uint32_t count : {256, 257, 512, 1000}) {
    const Hits hits = ManyHits(count);
    Handle vector = MakeVector(hits);
    EXPECT_EQ(folder.TemporaryFiles().size(), count > 256 ? 1U : 0U);
    for (uint32_t i = 1; i < count; ++i)
      ASSERT_EQ(Move(ixVectorNextHit, vector), Gives(0, hits[i]));
    // A move past the end gives the last hit again and leaves the vector on it, so the walk back
    // starts with hits[count - 2].
    EXPECT_EQ(Move(ixVectorNextHit, vector), Gives(kIxEndOfVector, hits.back()));
    for (uint32_t i = count - 1; i-- > 0;) {
      ASSERT_EQ(Move(ixVectorPreviousHit, vector), Gives(0, hits[i]));
    }
    EXPECT_EQ(Move(ixVectorPreviousHit, vector), Gives(kIxEndOfVector, hits[0]));
    // The failed step back left the vector on hits[0]. TakeHits starts at the current hit and so
    // gets them all, and its delete must remove the temporary file too.
    EXPECT_EQ(TakeHits(vector), hits);
    EXPECT_TRUE(folder.TemporaryFiles().empty());
  }
}

TEST(VectorTest, MovesByRecordsAndTakesHitsAfterAWalk) {
  ScratchFolder folder;
  Hits hits = ManyHits(600);
  Handle vector = MakeVector(hits);
  // The next record is entered at its first hit, record 2 position 1, and the previous one at its
  // last, record 1 position 3. With no record before that, the move falls back to the vector's
  // first hit.
  EXPECT_EQ(Move(ixVectorNextRecord, vector), Gives(0, hits[3]));
  EXPECT_EQ(Move(ixVectorPreviousRecord, vector), Gives(0, hits[2]));
  EXPECT_EQ(Move(ixVectorPreviousRecord, vector), Gives(kIxEndOfVector, hits[0]));

  // A repeated place is stored but not counted.
  hits.push_back({200, 3, 1, 0});
  // The last of the 600 hits, i = 599, is already at record 200, position 3. The vector stands at
  // its start after the walk, yet the new hit must go to the end.
  Call(ixVectorAddHit, vector, 200, 3, 0);
  uint32_t count, records, places;
  Call(ixNumHits, vector, &count, &records, &places);
  EXPECT_EQ(std::tuple(count, records, places), std::tuple(600, 200, 600));
  Call(ixVectorRewind, vector);
  EXPECT_EQ(TakeHits(vector), hits);
}

TEST(VectorTest, NullAndEmptyVectorsGiveZerosAndEveryMoveEndsThere) {
  constexpr TestHit kZeros = {0, 0, 0, 0};
  constexpr int kMoveLimit = 5;
  Handle one = MakeVector({{1, 1}});
  Handle other = MakeVector({{2, 1}});
  Handle empty = MakeVector({});
  // The operands share no record, so the result is a vector without hits, not null. Two empty
  // operands do give null, as checked below.
  Handle disjoint = Call(ixVectorAnd, one, other);
  ASSERT_NE(disjoint, nullptr);
  for (const Handle vector : {Handle{}, empty, disjoint}) {
    // A walk to the end must end at once, and a bounded one fails where it would not.
    for (const HitCall call : {ixVectorCurrentHit, ixVectorNextHit, ixVectorNextRecord,
                               ixVectorPreviousHit, ixVectorPreviousRecord}) {
      int moves = 0;
      std::pair<int32_t, TestHit> last;
      while ((last = Move(call, vector)).first == kIxOk && ++moves < kMoveLimit) {
      }
      EXPECT_EQ(moves, 0);
      EXPECT_EQ(last, Gives(kIxEndOfVector, kZeros));
    }
  }
  EXPECT_EQ(Call(ixVectorAnd, empty, empty), nullptr);
  for (const Handle vector : {one, other, empty, disjoint}) Call(ixDeleteResultVector, vector);
}

TEST(VectorTest, FailedSpillIsReported) {
  ixSetLocationForTemporaryFiles("/nonexistent/");
  // These 256 hits need no file, so the bad folder is first met by the hit after them.
  Handle vector = MakeVector(ManyHits(256));
  int32_t status = kIxOk;
  ixVectorAddHit(vector, 1000, 1, 0, &status);
  ixSetLocationForTemporaryFiles(nullptr);
  EXPECT_EQ(status, kIxCannotOpen);
  // The refused hit is not stored, and those before it can still be read.
  EXPECT_EQ(TakeHits(vector), ManyHits(256));
}

TEST(VectorTest, CallersVectorsAreCombined) {
  Handle a = MakeVector({{1, 1}, {2, 1, 1, 0.5}, {2, 5}});
  Handle b = MakeVector({{2, 1, 1, 0.25}, {2, 3}, {3, 1}});
  // Or merges by record and position. The shared place, record 2 position 1, comes once and with
  // weight 0.5, not 0.25 or the sum.
  EXPECT_EQ(TakeHits(Call(ixVectorOr, a, b)),
            (Hits{{1, 1}, {2, 1, 1, 0.5}, {2, 3}, {2, 5}, {3, 1}}));
  // And and Not decide by whole records: record 2 is in both, so And keeps its hits from either
  // side and Not drops them all, though position 5 is in a alone.
  EXPECT_EQ(TakeHits(Call(ixVectorAnd, a, b)), (Hits{{2, 1, 1, 0.5}, {2, 3}, {2, 5}}));
  EXPECT_EQ(TakeHits(Call(ixVectorNot, a, b)), (Hits{{1, 1}}));
  EXPECT_EQ(TakeHits(Call(ixVectorNot, a, nullptr)), TakeHits(Call(ixVectorAnd, a, a)));
  // The combinations leave their operands to the caller, while TakeHits has deleted each result.
  Call(ixDeleteResultVector, a);
  Call(ixDeleteResultVector, b);
}

TEST(VectorTest, PairingXorKeepsTheSurplusOfASharedRecord) {
  UncompressedQueryVectorT a, b;
  for (const HitRecT hit : {HitRecT{1, 1}, {2, 1}, {2, 2}, {2, 3}}) a.AddInstance(hit);
  for (const HitRecT hit : {HitRecT{2, 7}, {3, 1}}) b.AddInstance(hit);
  // In a record that both have, hits cancel in pairs. Record 2 has three in a and one in b, so {2,
  // 1} goes together with {2, 7}, and {2, 2} and {2, 3} remain.
  const ResultPtr result = QueryProcessorT().Xor(&a, &b);
  std::vector<RecWrdT> places = {result->Current()};
  while (result->NextHit()) places.push_back(result->Current());
  EXPECT_EQ(places, (std::vector<RecWrdT>{{1, 1}, {2, 2}, {2, 3}, {3, 1}}));
}

// A vector of at most one hit that counts its destruction.
class TrackedVector final : public QueryVectorBaseT {
 public:
  TrackedVector(bool withHit, int& destroyed)
      : QueryVectorBaseT(Kind::kUncompressed), destroyed_(destroyed) {
    hit_ = {1, 1};
    // Zero counts make the vector empty even though hit_ is set.
    recordCount_ = hitCount_ = entryCount_ = withHit ? 1 : 0;
  }
  ~TrackedVector() override { ++destroyed_; }
  bool NextHit() override { return false; }
  bool NextHit(RecWrdT) override { return false; }

 private:
  // Refers to the test's own counter, which outlives the vector.
  int& destroyed_;
};

TEST(VectorTest, ProcessorDestroysTheOperandsThatItStillHolds) {
  int destroyed = 0;
  QueryProcessorT processor;
  // Loading fails after two operands, one of them empty.
  processor.InitHeap();
  for (const bool withHit : {true, false}) {
    processor.ProcessVector(new TrackedVector(withHit, destroyed));
  }
  processor.ProcessVector(nullptr);
  // The empty operand must be destroyed as well, whether the processor dropped it on arrival or
  // held it until now.
  processor.HeapDeleteAllVectors();
  EXPECT_EQ(destroyed, 2);

  // This one is on the stack, so a delete by the processor would be an error. It is declared after
  // the counter that its destructor raises.
  TrackedVector takenOut(true, destroyed);
  processor.InitHeap();
  processor.ProcessVector(&takenOut);
  processor.ProcessVector(new TrackedVector(false, destroyed));
  processor.HeapStart();
  // Takes the vector out of the heap without destroying it, so the call below must not reach it.
  processor.HeapDeleteLastKey();
  processor.HeapDeleteAllVectors();
  // Two from the first round and the empty one of this round. The destructor of takenOut runs
  // after this check.
  EXPECT_EQ(destroyed, 3);
}

}  // namespace
}  // namespace zephrel
