/*
 * Checks ranked queries on small indexes, above all by working out expected scores a second time.
 * Random records go both to an index and to a direct evaluation of the formulas, partition by
 * partition and in the same order, so that record numbers agree on both sides. Each query then
 * runs with and without normalized weights and with and without a filter, and its hits must equal
 * the direct scores exactly. The other tests use small fixed inputs for required and excluded
 * terms, the limit on ranked hits and refused texts, and a larger random index for failing reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>

#include "engine/query/ranking/term_weight.h"
#include "tests/engine/support/file_faults.h"
#include "tests/engine/support/index_contents.h"
#include "tests/engine/support/sample_index.h"

namespace zephrel {
namespace {

// An empty filter is passed as null, which ranks without a filter.
Hits Rank(const SampleIndex& index, const std::string& terms, const std::string& filter = "") {
  return TakeHits(Call(ixProcessQuery, index.Manager(), ShortForm(terms).c_str(),
                       filter.empty() ? nullptr : ShortForm(filter).c_str()));
}

// The formulas, evaluated directly over records that are counts of words, with the roundings to
// single precision that the engine makes, so that the scores agree to the last bit.
class DirectRanking {
 public:
  explicit DirectRanking(uint32_t mode) : mode_(mode) {}

  // Call this once for each partition of the index, in the index's order: the smallest and largest
  // weight are taken over these lines alone, and a record's number is its place in records_ plus
  // one.
  void Add(const Records& partition) {
    std::vector<float> weights;
    for (const std::string& line : partition) {
      std::istringstream words(line);
      records_.emplace_back();
      std::vector<std::string> firstSeen;
      for (std::string word; words >> word;) {
        if (++records_.back()[word] == 1) firstSeen.push_back(word);
      }
      weights.push_back(RecordWeight(records_.back(), firstSeen));
    }
    // A partition keeps its weights in 256 steps between the smallest and the largest.
    const auto [low, high] = std::ranges::minmax(weights);
    const double step = static_cast<float>(std::pow(double{high} / low, 1.0 / 256));
    for (const float weight : weights) {
      // Truncation brings a weight back at or just below its true value. With low 1 and high 16
      // the step is 2^(1/64), so a weight of 3 gets code 101 and comes back as about 2.986. The
      // largest weight would come to about 256 and is held to 255.
      const double code = std::trunc(std::log(double{weight} / low) / std::log(step));
      weights_.push_back(static_cast<float>(std::pow(step, std::min(code, 255.0)) * low));
    }
  }

  float Score(uint32_t record, const std::string& terms) const {
    float score = 0;
    std::istringstream words(terms);
    for (std::string term; words >> term;) {
      // Weight looks the term up with at(), which throws for a word the record lacks, so Holds
      // must come first. A record with none of the terms keeps the score 0, which the test takes
      // as no hit.
      if (Holds(record, term)) score += Weight(record, term);
    }
    return score;
  }

  bool Holds(uint32_t record, const std::string& word) const {
    return records_[record - 1].contains(word);
  }

 private:
  using Counts = std::map<std::string, uint32_t>;

  // The words' terms are summed in the order in which the words first came.
  float RecordWeight(const Counts& counts, const std::vector<std::string>& firstSeen) const {
    // For "a a b" the terms are ln 2 + 1 = 1.693 and 1, so mode 1 gives sqrt(2.867 + 1) = 1.966.
    // The other modes give the largest count, 2.
    float squares = 0;
    uint32_t largest = 0;
    for (const std::string& word : firstSeen) {
      const auto term = static_cast<float>(std::log(counts.at(word)) + 1);
      squares += term * term;
      largest = std::max(largest, counts.at(word));
    }
    return mode_ == kIxParamRelevanceMode1 ? std::sqrt(squares) : static_cast<float>(largest);
  }

  float Weight(uint32_t record, const std::string& term) const {
    const uint32_t tf = records_[record - 1].at(term);
    const float w = weights_[record - 1];
    if (mode_ == kIxParamRelevanceMode1) return static_cast<float>((std::log(tf) + 1) / w);
    // Without a relevance mode each term counts 1, so a score is the number of query terms that
    // the record holds.
    if (mode_ != kIxParamRelevanceMode2) return 1;
    const auto n = static_cast<uint32_t>(records_.size());
    // Both n and df run over the records of all partitions. Deleted records stay in them, as
    // nothing is ever taken out of records_.
    const auto df = static_cast<uint32_t>(
        std::ranges::count_if(records_, [&](auto& r) { return r.contains(term); }));
    const float brevity = w < 25.0F ? 1.0F : 25.0F / w;
    const float rarity = static_cast<float>(n) / static_cast<float>(df);
    const auto numerator = static_cast<float>(0.6 * std::log(tf + 0.5) * std::log(double{rarity}));
    const auto q = static_cast<float>(numerator / (std::log(n) * std::log(w + 1.0)));
    // With tf 3, w 10, df 10 and n 1000, brevity is 1 and q is 3.4615 / 16.564 = 0.209, which
    // gives 0.609 * 0.6 + 0.4 = 0.765.
    return static_cast<float>((0.4 * brevity + q) * 0.6 + 0.4);
  }

  uint32_t mode_;
  std::vector<Counts> records_;
  std::vector<float> weights_;
};

Records RandomPartition(std::mt19937& random, size_t records) {
  Records lines(records);
  for (std::string& line : lines) {
    // A line has 1 to 256 words, the letters "a" to "t". Each letter is drawn below a limit that
    // is itself random, so early letters are common and late ones rare, which spreads both the
    // counts in a record and the number of records with a word.
    for (auto words = 1 + random() % (4 << random() % 7); words > 0; --words) {
      line += {static_cast<char>('a' + random() % (1 + random() % 20)), ' '};
    }
  }
  return lines;
}

// The parameter is the option that sets the relevance mode, or one that does not.
class RankingFormulaTest : public testing::TestWithParam<uint32_t> {};

TEST_P(RankingFormulaTest, ScoresEqualTheFormulas) {
  constexpr uint32_t kRecords = 90, kDeleted = 7;
  std::mt19937 random(5);
  SampleIndex index(kIxWordIndex, GetParam());
  DirectRanking direct(GetParam());
  for (const size_t records : {70, 20}) {
    const Records partition = RandomPartition(random, records);
    index.Add(partition);
    direct.Add(partition);
  }
  // The direct side is not told of the deletion. The record gives no hit, but it must still count
  // in n, df and its partition's smallest and largest weight.
  index.Delete({kDeleted});

  // Each letter alone, and two together, whose sum is the same in whichever order they are added.
  std::vector<std::string> queries = {"g k"};
  for (char letter = 'a'; letter <= 't'; ++letter) queries.emplace_back(1, letter);
  for (const std::string& query : queries) {
    std::map<uint32_t, float> scores;
    double squares = 0;
    for (uint32_t record = 1; record <= kRecords; ++record) {
      const float score = direct.Score(record, query);
      if (score == 0 || record == kDeleted) continue;
      scores[record] = score;
      squares += double{score} * score;
    }
    // The norm is 1.3 times the root mean square of the scores, taken before the filter, so a
    // filter must not change a hit's weight. If all scores are equal, each normalized weight is 1
    // / 1.3 = 0.769.
    const double norm = 1.3 * std::sqrt(squares / scores.size());

    for (const bool normalized : {false, true}) {
      for (const std::string filter : {"", "p"}) {
        ixSetNormalizedHits(index.Manager(), normalized);
        const Hits hits = Rank(index, query, filter);
        const auto passes = [&](auto& entry) {
          return filter.empty() || direct.Holds(entry.first, filter);
        };
        EXPECT_EQ(std::ssize(hits), std::ranges::count_if(scores, passes));
        // Hits of equal weight may come in either order, which is why each hit is looked up by its
        // record.
        EXPECT_TRUE(std::ranges::is_sorted(hits, std::greater(), &TestHit::weight));
        for (const TestHit& hit : hits) {
          // A hit on the deleted record, or on one without the terms, has no entry here, and at()
          // throws.
          const float score = scores.at(hit.record);
          const float weight = normalized ? static_cast<float>(std::min(score / norm, 1.0)) : score;
          EXPECT_EQ(hit.weight, weight) << query << " in record " << hit.record;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RankingFormulaTest,
                         testing::Values(kIxParamSingleFile, kIxParamRelevanceMode1,
                                         kIxParamRelevanceMode2));

TEST(RankingTest, TermWeightsMatchWorkedExamples) {
  using enum RelevanceMode;
  EXPECT_FLOAT_EQ(TermWeight(kVectorLength, {3, 2, 1, 1}), 1.0493062F);
  // A record weight of 0 cannot be divided by, and the term then counts 1.
  EXPECT_FLOAT_EQ(TermWeight(kVectorLength, {3, 0, 1, 1}), 1);
  EXPECT_FLOAT_EQ(TermWeight(kLargestFrequency, {3, 10, 10, 1000}), 0.7653863F);
  // With one record in all, ln n is 0 and the rarity part must drop out: brevity is 25 / 50, and
  // 0.4 * 0.5 * 0.6 + 0.4 = 0.52.
  EXPECT_FLOAT_EQ(TermWeight(kLargestFrequency, {3, 50, 1, 1}), 0.52F);
}

TEST(RankingTest, RequiredAndExcludedTermsAreTestedForEachRecord) {
  Records records(20, "x");
  records[0] = records[8] = "a";
  records[4] = "b";
  records[19] = "c";
  SampleIndex index(kIxRecordIndex);
  index.Add(records);
  EXPECT_EQ(Rank(index, "+a +b -c"), Hits());

  index.Add({"a b c", "a b", "a b d", "d"});
  // A sign may stand apart from its term, and "+-" excludes. Record 21 falls out for its c and
  // record 24 for want of a and b. The unsigned d is not required but lifts record 23 above 22.
  EXPECT_EQ(RecordsOf(Rank(index, "+a + b +-c d")), (Numbers{23, 22}));
  // An excluded term alone gives nothing to score, so it does not find the records without it.
  EXPECT_EQ(Rank(index, "-c"), Hits());
}

TEST(RankingTest, TermsWithOneHashKeepTheirOwnCounts) {
  // The terms are 0x64 and 0x70.
  SampleIndex index(kIxWordIndex, kIxParamRelevanceMode2);
  index.Add({"d", "p", "p", "p"});
  // One record holds d and three hold p, so by the formula their weights differ, about 0.851
  // against 0.684. Counts mixed up between the two would show.
  const Hits hits = Rank(index, "d p");
  EXPECT_EQ(hits.at(0), Rank(index, "d").at(0));
  EXPECT_EQ(hits.at(1), Rank(index, "p").at(0));
}

TEST(RankingTest, ScoringStopsAtTheLimitAndKeepsOneFewer) {
  SampleIndex index;
  index.Add({"a b", "a", "a b c"}).Add({"a b c"});
  ixSetMaxRankedHits(index.Manager(), 3);
  ::QueryVectorBaseT* best = Call(ixProcessQuery, index.Manager(), "0x61 0x62 0x63", nullptr);
  uint32_t count, records, hits;
  Call(ixNumHits, best, &count, &records, &hits);
  // The records would score 2, 1, 3 and 3. Scoring ends after the third, so record 4 is never
  // reached, and the best two of the three are kept.
  EXPECT_EQ(std::tuple(count, records, hits), std::tuple(2, 2, 2));
  EXPECT_EQ(TakeHits(best), (Hits{{3, 1, 1, 3}, {1, 1, 1, 2}}));

  // Even a limit of 0 lets the first record through.
  ixSetMaxRankedHits(index.Manager(), 0);
  EXPECT_EQ(RecordsOf(Rank(index, "a b")), (Numbers{1}));
}

TEST(RankingTest, FaultyTermsAreRefused) {
  SampleIndex index;
  index.Add({"a"});
  for (const char* text : {"61", "0x6", "0x61 +", "0x61 & 0x62"}) {
    int32_t status = kIxOk;
    EXPECT_EQ(ixProcessQuery(index.Manager(), text, nullptr, &status), nullptr);
    EXPECT_EQ(status, kIxTermNotHex) << text;
  }
  // A filter that matches nothing is no error, unlike the texts above.
  EXPECT_EQ(Rank(index, "a", "missing"), Hits());
}

// From the failed read on nothing can be read. A weight that could not be read is not taken as 1.
TEST(RankingTest, FailedReadIsAnErrorWhereverItFalls) {
  SampleIndex index(kIxWordIndex, kIxParamRelevanceMode1);
  index.Add(RandomRecords(3, 400, 60, 3000));
  const std::string terms = ShortForm("w1 w2 w3");
  const Hits expected = Rank(index, "w1 w2 w3");
  int failures = 0;
  // Each round lets failAt reads succeed and fails all later ones, on a reopened index so that it
  // does not build on what the round before had read.
  for (int failAt = 0;; ++failAt) {
    index.Reopen();
    int reads = 0;
    int32_t status = kIxOk;
    ::QueryVectorBaseT* hits = nullptr;
    {
      const FileFaults faults(
          [&](std::string_view call) { return call == "pread" && reads++ >= failAt; });
      hits = ixProcessQuery(index.Manager(), terms.c_str(), nullptr, &status);
    }
    if (status < 0) {
      ++failures;
      EXPECT_EQ(hits, nullptr);
    } else {
      // A round that reports success must have the full result; hits cut short by a failed read
      // would differ here.
      EXPECT_EQ(TakeHits(hits), expected) << failAt;
    }
    // The count includes failed reads, so reads <= failAt means that none failed in this round and
    // later rounds would be no different.
    if (reads <= failAt) break;
  }
  EXPECT_GT(failures, 1);
}

}  // namespace
}  // namespace zephrel
