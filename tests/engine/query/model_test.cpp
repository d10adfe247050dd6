// Random queries over random records, answered by the engine and by brute force.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "tests/engine/support/sample_index.h"

namespace zephrel {
namespace {

// What a query finds in one record.
using Positions = std::set<uint32_t>;

struct ModelRecord {
  std::string line;
  std::map<std::string, Positions> words;
  // Positions of the marks in rising order. They open and close a field in turn: with 4, 9 and 12
  // one field covers 4 to 8, and another runs from 12 to the end of the record.
  std::vector<uint32_t> fieldMarks;
  uint32_t number = 0;
  uint32_t numberPosition = 0;
  bool deleted = false;
};

struct ModelQuery {
  std::string text;
  // Gives the positions that the query hits in a record, and an empty set if the record is not
  // found. It takes no notice of deletion, which Check handles.
  std::function<Positions(const ModelRecord&)> answer;
  // False where the answer tells only whether the record is found, and which hits it may have.
  bool exact = true;
};

using Queries = std::vector<ModelQuery>;

Positions Union(const std::vector<Positions>& sets) {
  Positions all;
  for (const Positions& set : sets) all.insert(set.begin(), set.end());
  return all;
}

Positions Between(const Positions& set, uint32_t first, uint32_t last) {
  return {set.lower_bound(first), set.upper_bound(last)};
}

// Counts the sets that are not empty, in other words the members that found something.
size_t CountFound(const std::vector<Positions>& sets) {
  return sets.size() - static_cast<size_t>(std::ranges::count(sets, Positions()));
}

// Tries each hit of the first member as a start and requires member i to have a hit at start + i.
// With a at 1 and 4 and b at 2, the phrase "a b" hits 1 and 2. At least one member is required.
Positions Phrase(const std::vector<Positions>& members) {
  Positions hits;
  for (const uint32_t start : members.front()) {
    uint32_t length = 0;
    while (length < members.size() && members[length].contains(start + length)) ++length;
    for (uint32_t i = 0; length == members.size() && i < length; ++i) hits.insert(start + i);
  }
  return hits;
}

// The hits that share a window with a hit of every member.
Positions Near(const std::vector<Positions>& members, uint32_t window) {
  const Positions all = Union(members);
  Positions hits;
  // A window needs to be tried only where a hit begins it. With a at 1, b at 4 and 9 and a window
  // of 3, the start at 1 covers both and yields 1 and 4, while those at 4 and 9 miss a.
  for (const uint32_t start : all) {
    const auto isInside = [&](const Positions& member) {
      return !Between(member, start, start + window).empty();
    };
    if (std::ranges::all_of(members, isInside)) hits.merge(Between(all, start, start + window));
  }
  return hits;
}

Positions InField(const std::vector<Positions>& members, const std::vector<uint32_t>& marks) {
  Positions hits;
  for (size_t i = 0; i < marks.size(); i += 2) {
    // A mark without a partner leaves its field open to the end of the record.
    const uint32_t last = i + 1 < marks.size() ? marks[i + 1] - 1 : UINT32_MAX;
    std::vector<Positions> inside;
    for (const Positions& member : members) inside.push_back(Between(member, marks[i], last));
    // All members must be found in the same field; hits spread over two fields do not add up.
    if (CountFound(inside) == inside.size()) hits.merge(Union(inside));
  }
  return hits;
}

// Keeps a copy of all records given to the index, makes up queries and works out their answers by
// looking at each record. Entry i is record i + 1 of the index, so each partition and deletion has
// to reach both sides, in the same order. Records and queries draw on one random source, so a
// change to either shifts all that follows.
class Model {
 public:
  Model(uint32_t seed, bool hasPositions) : random_(seed), hasPositions_(hasPositions) {}

  // The new records enter the model at once, and the returned lines are for the index to add.
  Records NewPartition(uint32_t records, uint32_t maxWords, bool withRareWords) {
    Records lines;
    while (lines.size() < records) lines.push_back(NewRecord(maxWords, withRareWords).line);
    return lines;
  }

  // May pick a record that is already deleted, so ten calls can delete fewer than ten. The model
  // must hold a record, as Below cannot take 0.
  uint32_t DeleteAny() {
    const uint32_t index = Below(static_cast<uint32_t>(records_.size()));
    records_[index].deleted = true;
    return index + 1;
  }

  // As an optimisation does, which numbers the survivors afresh.
  void DropDeleted() {
    std::erase_if(records_, [](const ModelRecord& record) { return record.deleted; });
  }

  ModelQuery NewQuery(int depth) {
    // At depth 0 only the first four cases can come up. They have no subqueries, which is what
    // ends the recursion.
    switch (Below(depth == 0 ? 4 : 14)) {
      case 0: return Wildcard();
      case 1: return Below(2) == 0 ? KeyRange() : NumberRange();
      case 2:
      case 3: return Term();
      case 4: return And(Several(depth - 1));
      case 5: return Or(Several(depth - 1));
      case 6: return Not(Several(depth - 1));
      case 7: return Xor(Several(depth - 1));
      case 8: return FuzzyAnd();
      case 9:
      case 10: return NewPhrase();
      case 11: return Within();
      case 12: return ProximityList();
      default: return hasPositions_ ? Field() : Term();
    }
  }

  // Collects the hits of all words that pass the test. The text is only what the engine is asked,
  // so it may stay empty when just the answer is used.
  static ModelQuery Words(std::string text, std::function<bool(std::string_view)> matches) {
    return {std::move(text), [=](const ModelRecord& record) {
              Positions hits;
              for (const auto& [word, positions] : record.words) {
                if (matches(word)) hits.insert(positions.begin(), positions.end());
              }
              return hits;
            }};
  }

  void Check(const ModelQuery& query, const Hits& hits) const {
    std::vector<Positions> found(records_.size());
    for (const TestHit& hit : hits) {
      // A hit may not be reported twice unless the query is inexact. A record number of 0 or
      // beyond the last one makes at() throw.
      EXPECT_TRUE(found.at(hit.record - 1).insert(hit.position).second || !query.exact);
    }
    EXPECT_TRUE(std::ranges::is_sorted(
        hits, {}, [](const TestHit& hit) { return std::pair(hit.record, hit.position); }));
    for (size_t i = 0; i < records_.size() && !testing::Test::HasFailure(); ++i) {
      Positions expected = records_[i].deleted ? Positions() : query.answer(records_[i]);
      // Without positions the engine reports one hit for each record, at position 1.
      if (!hasPositions_ && !expected.empty()) expected = {1};
      // For an inexact query both sides must still agree on whether the record is found. If it is,
      // the hits reported must be among those expected.
      if (query.exact || expected.empty() || found[i].empty()) {
        EXPECT_EQ(found[i], expected) << "record " << i + 1 << ": " << records_[i].line;
      } else {
        EXPECT_TRUE(std::ranges::includes(expected, found[i])) << "record " << i + 1;
      }
    }
  }

 private:
  using Combination = std::function<Positions(const std::vector<Positions>&, const ModelRecord&)>;

  // Uses the remainder because std::uniform_int_distribution may give other numbers with another
  // standard library, while the output of std::mt19937 is fixed.
  uint32_t Below(uint32_t limit) { return static_cast<uint32_t>(random_() % limit); }

  // A few words are everywhere and many are rare.
  std::string CommonWord() {
    std::string word;
    // Writes the rank with the letters a to d as digits: 1 is "a", 4 is "d", 5 is "aa" and 6 is
    // "ba". The limit is itself random, from 2 to 512, which favours the low ranks; the longest
    // words have five letters.
    for (uint32_t rank = Below(2U << Below(9)) + 1; rank != 0; rank = (rank - 1) / 4) {
      word += static_cast<char>('a' + (rank - 1) % 4);
    }
    return word;
  }

  // These fill runs and dictionary pages.
  std::string RareWord() {
    std::string word = "z";
    for (uint32_t length = 30 + Below(200); word.size() < length;) {
      word += static_cast<char>('n' + Below(8));
    }
    return word;
  }

  // The reference holds only until the next record is added, so the caller copies the line at
  // once.
  const ModelRecord& NewRecord(uint32_t maxWords, bool withRareWords) {
    ModelRecord& record = records_.emplace_back();
    const uint32_t length = 2 + Below(maxWords);
    // Most numbers stay below 300, where the ranges asked for will meet them; one in eight can be
    // any 32-bit value.
    record.number = Below(8) == 0 ? static_cast<uint32_t>(random_()) : Below(300);
    record.numberPosition = 1 + Below(length);
    for (uint32_t position = 1; position <= length; ++position) {
      if (position == record.numberPosition) {
        // Fields are marked from position 3 on. As the number takes at most one of the first two
        // positions, each record has at least one word.
        record.line += "#num." + std::to_string(record.number) + " ";
      } else if (position > 2 && Below(12) == 0) {
        record.line += "@part ";
        record.fieldMarks.push_back(position);
      } else {
        AddWord(record, withRareWords && Below(3) == 0 ? RareWord() : CommonWord(), position, "");
        // The "=" puts a second word at the position of the one before it.
        if (Below(10) == 0) AddWord(record, CommonWord(), position, "=");
      }
    }
    return record;
  }

  static void AddWord(ModelRecord& record, const std::string& word, uint32_t position,
                      const std::string& mark) {
    // When the second word equals the first, nothing is written, so the line and the model hold it
    // once.
    if (record.words[word].insert(position).second) record.line += mark + word + " ";
  }

  ModelQuery Term() {
    const std::string term = CommonWord();
    return {term, [=](const ModelRecord& record) {
              const auto word = record.words.find(term);
              return word == record.words.end() ? Positions() : word->second;
            }};
  }

  ModelQuery Wildcard() {
    const std::string part = CommonWord() + CommonWord();
    switch (Below(4)) {
      case 0: return Words(part + "*", [=](auto word) { return word.starts_with(part); });
      case 1: return Words("*" + part, [=](auto word) { return word.ends_with(part); });
      // The question mark stands for exactly one character.
      case 2: return Words("?" + part, [=](auto word) { return word.substr(1) == part; });
      default: return Words("z*n", [](auto word) { return word[0] == 'z' && word.back() == 'n'; });
    }
  }

  // With two letters in common the bounds are fewer than a hundred keys apart.
  ModelQuery KeyRange() {
    const std::string head = CommonWord().substr(0, 1) + CommonWord().substr(0, 1);
    const std::string a = head + CommonWord();
    const std::string b = head + CommonWord();
    // A letter H precedes the words in the keys that a range is compared with. The bounds are not
    // sorted, since either order must give the same range. With two letters fixed and five at
    // most, no more than 1 + 4 + 16 + 64 = 85 common words fall between them.
    return Words("(H" + a + " - H" + b + ")",
                 [=](auto word) { return word >= std::min(a, b) && word <= std::max(a, b); });
  }

  ModelQuery NumberRange() {
    const uint32_t a = Below(300);
    const uint32_t b = Below(4) == 0 ? static_cast<uint32_t>(random_()) : Below(300);
    return {"#num." + std::to_string(a) + " - " + std::to_string(b) + "#",
            [=](const ModelRecord& record) {
              // The query names its bounds in either order too.
              const bool inside =
                  record.number >= std::min(a, b) && record.number <= std::max(a, b);
              return inside ? Positions{record.numberPosition} : Positions();
            }};
  }

  Queries Several(int depth) {
    Queries members(2 + Below(2));
    for (ModelQuery& member : members) member = NewQuery(depth);
    return members;
  }

  Queries Terms(uint32_t count) {
    Queries members(count);
    for (ModelQuery& member : members) member = Term();
    return members;
  }

  static ModelQuery Join(const std::string& open, const Queries& members,
                         const std::string& between, const std::string& close,
                         Combination combine) {
    ModelQuery query = {open};
    for (const ModelQuery& member : members) {
      // The closing text takes the place of the separator after the last member, so the list must
      // not be empty.
      query.text += member.text + (&member == &members.back() ? close : between);
      // One inexact member makes the whole query inexact. Only operators that ask whether a member
      // found anything take such members; phrases, proximity and fields are built from exact ones.
      query.exact = query.exact && member.exact;
    }
    // Copies the members and the combining function, so the query stays usable after the lists it
    // was built from are gone.
    query.answer = [=](const ModelRecord& record) {
      std::vector<Positions> answers;
      for (const ModelQuery& member : members) answers.push_back(member.answer(record));
      return combine(answers, record);
    };
    return query;
  }

  static Combination AtLeast(size_t count) {
    // Covers AND, OR and the tolerant AND by its count alone: once enough members are found, the
    // hits of all of them are returned.
    return [=](auto& sets, auto&) { return CountFound(sets) >= count ? Union(sets) : Positions(); };
  }

  static ModelQuery And(const Queries& members) {
    return Join("(", members, " & ", ")", AtLeast(members.size()));
  }

  static ModelQuery Or(const Queries& members) { return Join("(", members, "|", ")", AtLeast(1)); }

  ModelQuery FuzzyAnd() {
    const uint32_t fuzzy = 1 + Below(3);
    // A tolerance of 1 to 3 over four terms requires 3 down to 1 of them.
    return Join("(", Terms(4), " & ", " :f" + std::to_string(fuzzy) + ")", AtLeast(4 - fuzzy));
  }

  static ModelQuery Not(const Queries& members) {
    // If only one member is found and it is not the first, sets[0] is empty, so returning it is
    // right in that case as well.
    return Join("(", members, " ! ", ")",
                [](auto& sets, auto&) { return CountFound(sets) == 1 ? sets[0] : Positions(); });
  }

  static ModelQuery Xor(const Queries& members) {
    return Join("(", members, " ^ ", ")", [](auto& sets, auto&) {
      Positions hits;
      for (const Positions& set : sets) {
        // Works from left to right, and two that are both found cancel out. When three members are
        // all found, the first two leave nothing and the hits of the third remain.
        hits = CountFound({hits, set}) == 1 ? Union({hits, set}) : Positions();
      }
      return hits;
    });
  }

  // Without positions each of the next three is an AND.
  ModelQuery NewPhrase() {
    Queries members = Terms(1 + Below(3));
    for (ModelQuery& member : members) {
      // About a third of the places accept one of two alternatives, which gives the phrase members
      // with merged hits.
      if (Below(3) == 0) member = Or({member, Below(2) == 0 ? Term() : Wildcard()});
    }
    const Combination phrase = [](auto& sets, auto&) { return Phrase(sets); };
    return Join("\"", members, " ", "\"", hasPositions_ ? phrase : AtLeast(members.size()));
  }

  ModelQuery Within() {
    const uint32_t distance = Below(6);
    return Proximity("(", Terms(2), " w:" + std::to_string(distance) + " ", ")", distance, false);
  }

  ModelQuery ProximityList() {
    // A window of 0 can still match, because two words may share a position.
    const uint32_t window = Below(12);
    return Proximity("{" + std::to_string(window) + " ", Terms(2 + Below(3)), " ", "}", window,
                     true);
  }

  // Within writes only some of the hits that the model finds near; a proximity list writes them
  // all.
  ModelQuery Proximity(const std::string& open, const Queries& members, const std::string& between,
                       const std::string& close, uint32_t window, bool exact) const {
    // An AND is exact even for Within, as no positions are left to choose from.
    if (!hasPositions_) return Join(open, members, between, close, AtLeast(members.size()));
    ModelQuery query =
        Join(open, members, between, close, [=](auto& sets, auto&) { return Near(sets, window); });
    query.exact = exact;
    return query;
  }

  ModelQuery Field() {
    // The name is the one that NewRecord writes with its marks.
    return Join("(", Terms(1 + Below(3)), " & ", " M part)",
                [](auto& sets, auto& record) { return InField(sets, record.fieldMarks); });
  }

  std::mt19937 random_;
  bool hasPositions_;
  std::vector<ModelRecord> records_;
};

void Compare(Model& model, const SampleIndex& index, int queries) {
  for (int i = 0; i < queries && !testing::Test::HasFailure(); ++i) {
    // Depths 0, 1 and 2 take turns, so simple queries are mixed with nested ones.
    const ModelQuery query = model.NewQuery(i % 3);
    SCOPED_TRACE(query.text);
    model.Check(query, index.Query(query.text));
  }
}

class ModelTest : public testing::TestWithParam<uint32_t> {};

TEST_P(ModelTest, SmallPartitionsWithDeletions) {
  // The index type doubles as the seed. Only the word index has positions.
  Model model(GetParam(), GetParam() == kIxWordIndex);
  SampleIndex index(GetParam(), kIxParamDistributed);
  for (const uint32_t records : {40, 1, 25}) index.Add(model.NewPartition(records, 40, false));
  Compare(model, index, 500);

  for (int i = 0; i < 10; ++i) index.Delete({model.DeleteAny()});
  index.Reopen();
  Compare(model, index, 500);

  Call(ixOptimizeIndex, index.Manager(), 3);
  Call(ixEndOptimization, index.Manager(), index.Folder().Path("merged").c_str(),
       kIxDeleteMergedPartitions);
  // The merge has closed the gaps in the numbering, so the model must close its own before the
  // next comparison.
  model.DropDeleted();
  index.Reopen();
  EXPECT_EQ(ixGetNumberOfUnoptimizedInsertions(index.Manager()), 0);
  Compare(model, index, 500);
}

// The rare words take more runs than one merge pass takes, and give the dictionary two levels or
// more. The common ones fill whole segments of skip entries, and their hits spill out of a vector.
TEST_P(ModelTest, LargePartition) {
  const bool hasPositions = GetParam() == kIxWordIndex;
  Model model(GetParam(), hasPositions);
  SampleIndex index(GetParam());
  // Puts five records in front, so the numbers in the large partition do not start at 1.
  index.Add(model.NewPartition(5, 20, false));
  // An index without positions gets many short records instead of a few long ones, because it
  // holds one hit at most for a word in a record.
  index.Add(hasPositions ? model.NewPartition(300, 500, true) : model.NewPartition(8000, 12, true));
  index.Delete({model.DeleteAny()});
  Compare(model, index, hasPositions ? 120 : 45);
  const Hits nearlyAll = index.Query("a* | b* | z*");
  EXPECT_GT(nearlyAll.size(), 6400U);
  // Words start with a to d or z, so this test matches just what the three wildcards ask for.
  model.Check(Model::Words("", [](auto word) { return word[0] < 'c' || word[0] == 'z'; }),
              nearlyAll);
  EXPECT_EQ(index.Folder().TemporaryFiles(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(IndexTypes, ModelTest,
                         testing::Values(kIxRecordIndex, kIxWordIndex, kIxIdfIndex));

}  // namespace
}  // namespace zephrel
