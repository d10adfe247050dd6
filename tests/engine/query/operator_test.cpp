// What the model test leaves open: exact hits, limits, and the operator-at-a-time interface.

#include <gtest/gtest.h>

#include "engine/query/language/token_queue.h"
#include "engine/query/reader/partition_terms.h"
#include "tests/engine/support/sample_index.h"

namespace zephrel {
namespace {

Numbers PositionsOf(const Hits& hits) {
  Numbers positions;
  for (const TestHit& hit : hits) positions.push_back(hit.position);
  return positions;
}

TEST(OperatorTest, PositionalOperatorsGiveTheseHits) {
  struct Case {
    Records records;
    const char* query;
    Numbers positions;
  };
  const Case kCases[] = {
      {{"a a a b"}, "\"a a\"", {1, 2, 3}},
      // The rarer word opens its record, where nothing can stand before it.
      {{"b x a", "a"}, "\"a b\"", {}},
      {{"a x b x x a"}, "a w:2 b", {1, 3}},
      {{"b a a x a"}, "a w:2 b", {1, 2, 3}},
      {{"a x =b"}, "x w:0 b", {2, 2}},
      {{"a x x b c x x x a"}, "{4 a b c}", {1, 4, 5}},
      // A run of one word's hits does not carry the window on, however close they stand.
      {{"a b x a x a x a", "a", "b"}, "{2 a b}", {1, 2, 4}},
      {{"a b a a a a a a x a b", "a", "b"}, "{1 a b}", {1, 2, 3, 10, 11}},
      // A hit that waits for the other words is written once they come, if it is still in reach.
      {{"a b x x a x b", "a", "b"}, "{2 b a}", {1, 2, 5, 7}},
      {{"a b x x a x x b", "a", "b"}, "{2 b a}", {1, 2}},
      {{"a x b x x a x c"}, "{3 a b c}", {}},
      {{"a @f =a b @f =a a @f a", "a"}, "a M f", {2, 7}},
      {{"@f a @f b @f a b @f"}, "(a & b) M f", {6, 7}},
      {{"@f a @f b @f a b @f"}, "(a & b :f1) M f", {2, 6, 7}},
      {{"@f a @f"}, "(a & missing) M f", {}},
      // Two words at one place are one hit there.
      {{"@f a =b @f"}, "(a & b) M f", {2}},
  };
  for (const Case& test : kCases) {
    EXPECT_EQ(PositionsOf(SampleIndex().Add(test.records).Query(test.query)), test.positions)
        << test.query << " in " << test.records.front();
  }
}

TEST(OperatorTest, IdfHitsCarryTheirCounts) {
  SampleIndex index(kIxIdfIndex);
  index.Add({"a b a a", "b b a"});
  EXPECT_EQ(index.Query("a"), (Hits{{1, 1, 3}, {2, 1, 1}}));
  EXPECT_EQ(index.Query("b | a"), (Hits{{1, 1, 1}, {2, 1, 2}}));
}

TEST(OperatorTest, ExpansionsKeepTheirLimits) {
  Records records;
  for (int i = 10'000; i < 45'000; ++i) records.push_back("k" + std::to_string(i));
  SampleIndex index;
  index.Add(records);
  EXPECT_EQ(index.Find("k*").size(), 35'000U);
  EXPECT_EQ(index.Find("Hk15000 - Hk10000").back(), 100U);
  EXPECT_EQ(index.Find("Hk44998 - Z"), (Numbers{34'999, 35'000}));
  EXPECT_EQ(index.Find("Hl - Z"), Numbers());

  uint32_t usualLimit = 0;
  ixGetMaximumWildcardTestLimit(&usualLimit);
  ixSetMaximumWildcardTestLimit(50);
  EXPECT_EQ(index.Find("k*0"), (Numbers{1, 11, 21, 31, 41}));
  ixSetMaximumWildcardTestLimit(usualLimit);
}

TEST(OperatorTest, NumberRangesReachTheEndsAndAnyFieldName) {
  // A field's name is no pattern: its "?" stands for itself and is looked up unescaped.
  SampleIndex index;
  index.Add({"a #ok?.0", "a #ok?.1", "a #ok?.4294967295", "a #ok.1"});
  EXPECT_EQ(index.Find("#ok?.0 - 4294967295#"), (Numbers{1, 2, 3}));
  EXPECT_EQ(index.Find("#ok?.1 - 99999999999#"), (Numbers{2, 3}));
  EXPECT_EQ(index.Find("#ok?.0#"), (Numbers{1}));
}

TEST(OperatorTest, TokenQueueAppliesOneOperatorAtATime) {
  constexpr uint32_t kFirstPartition = 4580;
  SampleIndex index;
  index.Add({"a b", "b x a", "@f a @f b", "b"});
  FileClassT file(index.Path());
  ASSERT_TRUE(file.Open(OpenMode::kReadOnly) && file.Seek(kFirstPartition));
  PartitionReaderT reader(0);
  reader.OpenPartition(file);
  PartitionTerms terms(reader, nullptr);

  const auto fire = [&](QueueOperator op, std::vector<std::string> texts, uint32_t count = 0,
                        std::string_view field = "") {
    TokenQueue queue(terms);
    for (const std::string& text : texts) queue.AddToken(nullptr, ShortForm(text), op);
    const VectorPtr result = queue.FireOperator(op, count, field);
    Numbers records;
    for (bool more = HasHits(result.get()); more; more = result->SkipRecord()) {
      records.push_back(result->Record());
    }
    return records;
  };
  using enum QueueOperator;
  EXPECT_EQ(fire(kNot, {"b", "a"}), (Numbers{4}));
  EXPECT_EQ(fire(kPhrase, {"a", "b"}), (Numbers{1}));
  EXPECT_EQ(fire(kWithin, {"a", "b"}, 2), (Numbers{1, 2, 3}));
  EXPECT_EQ(fire(kRange, {"Hw", "Hy"}), (Numbers{2}));
  EXPECT_EQ(fire(kAnd, {"a", "b"}, 0, "0x4866"), Numbers());
  EXPECT_EQ(fire(kOr, {"b", "a"}, 0, "0x4866"), (Numbers{3}));
  std::vector<std::string> twoBatches(1500, "a");
  twoBatches.push_back("x");
  EXPECT_EQ(fire(kAnd, twoBatches), (Numbers{2}));
}

}  // namespace
}  // namespace zephrel
