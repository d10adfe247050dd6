#include "engine/query/reader/partition_terms.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/text/ascii.h"
#include "engine/query/language/hex.h"
#include "engine/query/vectors/compressed_vector.h"

namespace zephrel {
namespace {

constexpr size_t kMaxTermLength = 200;
constexpr std::string_view kTermDelimiters = "&|!^():;\"-><+{} \n\r\tMNU";

void CheckTermLength(std::string_view term) {
  Require(term.size() <= kMaxTermLength || term.find_first_of(kTermDelimiters) <= kMaxTermLength,
          kIxTermTooLong);
}

// The OR of any number of a partition's lists, which are merged a batch at a time.
class ListUnion {
 public:
  ListUnion(QueryProcessorT processor, const PartitionHeader& header)
      : processor_(std::move(processor)), bitsLeft_(uint64_t{header.length} * 8) {}

  void Add(VectorPtr list) {
    // Each entry takes at least one bit of the partition. Keys that claim more between them share
    // their lists, which would let a small file cost a very long time.
    Require(list->EntryCount() <= bitsLeft_, kIxReadError);
    bitsLeft_ -= list->EntryCount();
    lists_.push_back(std::move(list));
    if (lists_.size() == SelectionTree::kBatchSize) batches_.push_back(Merge(lists_));
    if (batches_.size() == kMaxBatches) batches_.push_back(Merge(batches_));
  }

  VectorPtr Merge() {
    if (batches_.empty()) return Merge(lists_);
    batches_.push_back(Merge(lists_));
    return Merge(batches_);
  }

 private:
  // Each batch that has been merged may keep a temporary file open.
  static constexpr size_t kMaxBatches = 32;

  VectorPtr Merge(std::vector<VectorPtr>& vectors) {
    VectorPtr merged = vectors.empty() ? EmptyVector() : processor_.Load(vectors).ProcessOr();
    vectors.clear();
    return merged;
  }

  QueryProcessorT processor_;
  uint64_t bitsLeft_;
  std::vector<VectorPtr> lists_;
  std::vector<VectorPtr> batches_;
};

// The level of the largest block of numbers that starts at `start` and does not pass `last`.
uint32_t LargestBlockLevel(uint32_t start, uint32_t last) {
  uint32_t level = 1;
  for (; start != 0 && level < kNumberLevels; ++level) {
    const uint32_t size = NumberBlockSize(level + 1);
    if ((start - 1) % size != 0 || size - 1 > last - start) break;
  }
  return level;
}

}  // namespace

VectorPtr PartitionTerms::TokentoVector(std::string_view term) {
  CheckTermLength(term);
  if (term.starts_with(kNumberSectionMark)) return ProcessNumberSection(term.substr(1));
  if (hasWildCard(term)) return ProcessWildCard(term);
  return KeyToVector(AddWordTypePrefix(HexWordToBinaryWord(term)));
}

VectorPtr PartitionTerms::KeyToVector(std::string_view key) {
  if (reader_.FindKey(key)) return reader_.GetCurrentQueryVector();
  return std::make_unique<CompressedQueryVectorT>();
}

bool PartitionTerms::hasWildCard(std::string_view term) {
  term.remove_prefix(std::min(term.size(), kHexPrefix.size()));
  const auto end = std::ranges::find_if_not(term, IsHexDigit);
  return end != term.end() && (*end == kAnyRun || *end == kAnyByte);
}

VectorPtr PartitionTerms::ProcessWildCard(std::string_view term) {
  reader_.RenewKeyLimit();
  reader_.ProcessWildCardPattern(AddWordTypePrefix(HexWordToBinaryWord2(term)));
  int32_t report = kIxOk;
  reader_.GetFirstWildCardMatch(nullptr, &report);
  if (report == kIxEndOfScan) return EmptyVector();

  reader_.CountKey();
  ListUnion matches(NewProcessor(), reader_.Header());
  do {
    if (report == kIxFound) matches.Add(reader_.GetCurrentQueryVector());
    reader_.GetNextWildCardMatch(nullptr, &report);
  } while (report == kIxFound && !reader_.KeyLimitReached());
  return matches.Merge();
}

VectorPtr PartitionTerms::ProcessRange(std::string_view low, std::string_view high,
                                       uint32_t maxKeys) {
  Require(!low.empty() && !high.empty(), kIxBadQuery);
  CheckTermLength(low);
  CheckTermLength(high);
  std::string first = HexWordToBinaryWord(low);
  std::string last = HexWordToBinaryWord(high);
  if (first > last) std::swap(first, last);

  ListUnion keys(NewProcessor(), reader_.Header());
  int32_t report = kIxOk;
  reader_.DF_FindKey(nullptr, first, &report);
  std::string_view key = reader_.DF_CurrentKey(nullptr, &report);
  for (; maxKeys != 0 && report == kIxOk && key >= first && key <= last; --maxKeys) {
    keys.Add(reader_.GetCurrentQueryVector());
    key = reader_.DF_NextKey(nullptr, &report);
  }
  return keys.Merge();
}

VectorPtr PartitionTerms::ProcessNumberSection(std::string_view section) {
  section = section.substr(0, section.find(kNumberSectionMark));
  SkipWhiteSpace(section);
  std::string field;
  if (section.starts_with('0')) {
    // A name is no pattern, so nothing in it is escaped.
    field = HexWordToBinaryWord(section);
    section.remove_prefix(std::min(section.size(), section.find('.')));
  }
  if (section.starts_with('.')) section.remove_prefix(1);

  const auto takeBound = [&] {
    SkipWhiteSpace(section);
    const uint32_t bound = TakeNumber(section, UINT32_MAX);
    SkipWhiteSpace(section);
    return bound;
  };
  const uint32_t low = takeBound();
  if (!section.starts_with('-')) return NumberRangeSearch(field, low, low);
  section.remove_prefix(1);
  return NumberRangeSearch(field, low, takeBound());
}

// Covers the range with the largest blocks that fit, of which there are fewer than a hundred.
VectorPtr PartitionTerms::NumberRangeSearch(std::string_view field, uint32_t low, uint32_t high) {
  if (low > high) std::swap(low, high);
  ListUnion blocks(NewProcessor(), reader_.Header());
  for (uint64_t next = low; next <= high;) {
    const auto start = static_cast<uint32_t>(next);
    const uint32_t level = LargestBlockLevel(start, high);
    blocks.Add(TokentoNumberVector(field, level, start));
    next += NumberBlockSize(level);
  }
  return blocks.Merge();
}

VectorPtr PartitionTerms::TokentoNumberVector(std::string_view field, uint32_t level,
                                              uint32_t start) {
  return KeyToVector(NumberKey(field, level, start));
}

}  // namespace zephrel
