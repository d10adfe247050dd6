#include "engine/build/runs/run_builder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include "engine/core/base/status_error.h"
#include "engine/core/format/record_table.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr uint16_t kLastRecordOfRun = std::numeric_limits<uint16_t>::max();
constexpr uint32_t kLargestKeyArea = std::numeric_limits<uint16_t>::max();
constexpr uint32_t kLargestCount = 49152;

// Reads eight bytes at a time, the last of them overlapping the ones before.
uint32_t Hash(ByteView key) {
  constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15;
  const uint8_t* bytes = key.data();
  const size_t size = key.size();
  uint64_t hash = size;
  const auto mix = [&](uint64_t piece) { hash = (std::rotl(hash, 32) ^ piece) * kMultiplier; };
  if (size >= sizeof(uint64_t)) {
    const size_t last = size - sizeof(uint64_t);
    for (size_t at = 0; at < last; at += sizeof(uint64_t)) mix(LoadNative<uint64_t>(bytes + at));
    mix(LoadNative<uint64_t>(bytes + last));
  } else {
    for (const uint8_t byte : key) mix(byte);
  }
  return static_cast<uint32_t>(hash >> 48);
}

}  // namespace

RunBuilderT::RunBuilderT(uint32_t tableSize, ListMode mode, const WorkAreas& areas,
                         CompareFunction compare)
    : mode_(mode),
      compare_(compare),
      areas_(SetBuffers(areas)),
      nodes_(areas_[0], mode),
      keys_(areas_[1].first(std::min<size_t>(areas_[1].size(), kLargestKeyArea))),
      output_(areas_[2]),
      table_(tableSize) {}

WorkAreas RunBuilderT::SetBuffers(WorkAreas areas) {
  std::ranges::sort(areas, std::greater(), [](auto area) { return area.size(); });
  return areas;
}

RunBuilderT::Result RunBuilderT::IndexWord(std::string_view key, uint32_t flags) {
  uint16_t* slot = FindSlot(key);
  if (!slot) return Result::kTableFull;
  if (!(flags & kIxWordSamePosition) || position_ == 0) ++position_;
  if (*slot == 0) {
    *slot = AddKey(key, flags & kIxWordOncePerRun);
  } else if (!(flags & kIxWordOncePerRun)) {
    AddOccurrence(&keys_[*slot]);
  }
  const bool full = nodes_.Full() || keys_.size() - keysEnd_ < kKeyHeaderSize + kIxKeyBufferSize;
  return full ? Result::kRunFull : Result::kAdded;
}

// The key's slot or a free one; null when there is neither within half of the table.
inline uint16_t* RunBuilderT::FindSlot(std::string_view key) {
  const size_t mask = table_.size() - 1;
  size_t slot = Hash(AsBytes(key));
  for (size_t probe = 0; probe <= mask / 2; ++probe) {
    slot = (slot + probe) & mask;
    if (table_[slot] == 0) return &table_[slot];
    const uint8_t* known = &keys_[table_[slot] + kKeyHeaderSize];
    if (AsText({known + 1, known[0]}) == key) return &table_[slot];
  }
  return nullptr;
}

inline uint16_t RunBuilderT::AddKey(std::string_view key, bool oncePerRun) {
  const uint16_t node = oncePerRun ? nodes_.Add(1, 1) : nodes_.Add(record_, NewNodeValue());
  const auto offset = static_cast<uint16_t>(keysEnd_);
  uint8_t* keyRecord = &keys_[offset];
  keysEnd_ += kKeyHeaderSize + 1 + key.size();
  StoreNative(keyRecord, KeyHeader{1, 1, node, node});
  keyRecord[kKeyHeaderSize] = static_cast<uint8_t>(key.size());
  std::memcpy(keyRecord + kKeyHeaderSize + 1, key.data(), key.size());
  return offset;
}

inline void RunBuilderT::AddOccurrence(uint8_t* keyRecord) {
  auto header = LoadNative<KeyHeader>(keyRecord);
  const uint16_t last = header.lastNode;
  const bool sameRecord = nodes_.Record(last) == record_;
  if (mode_ == ListMode::kWord && nodes_.Value(last) == position_ && sameRecord) return;
  if (mode_ == ListMode::kWord || !sameRecord) {
    header.lastNode = nodes_.Add(record_, NewNodeValue());
    nodes_.Link(last, header.lastNode);
    ++header.entries;
  } else {
    nodes_.SetValue(last, std::min(nodes_.Value(last) + 1, kLargestCount));
  }
  header.occurrences += header.occurrences < std::numeric_limits<uint32_t>::max();
  StoreNative(keyRecord, header);
}

bool RunBuilderT::IncrementRecord(const RunValues& values) {
  if (record_ == kLastRecordOfRun) {
    EndIndexRun(values);
    recordBase_ += std::exchange(record_, 0);
  }
  ++record_;
  return std::exchange(position_, 0) != 0;
}

void RunBuilderT::EndIndexRun(const RunValues& values) {
  SortIndex();
  ResetInternalIndex();  // First, so that the areas cannot overflow after a failed write.
  runs_->BeginIndexRun();
  WriteIndex();
  Require(runs_->EndIndexRun(values), kIxWriteError);
}

void RunBuilderT::EndIndexing(const RunValues& values) {
  EndIndexRun(values);
  Require(runs_->Close(), kIxCannotClose);
}

// Visits each length-prefixed key of the run.
template <typename Visit>
void RunBuilderT::ForEachKey(Visit visit) const {
  for (uint32_t offset = 1; offset < keysEnd_;) {
    const uint8_t* key = &keys_[offset + kKeyHeaderSize];
    visit(key);
    offset += kKeyHeaderSize + 1 + key[0];
  }
}

void RunBuilderT::SortIndex() {
  sorted_.clear();
  ForEachKey([&](const uint8_t* key) { sorted_.emplace_back(key); });
  if (compare_) {
    std::ranges::sort(
        sorted_, [&](auto a, auto b) { return compare_(a, b) < 0; }, &SortKey::Key);
  } else {
    std::sort(sorted_.begin(), sorted_.end());
  }
}

void RunBuilderT::WriteIndex() {
  for (const SortKey& key : sorted_) {
    const auto header = LoadNative<KeyHeader>(key.Key() - kKeyHeaderSize);
    const WordRecT counts = {header.occurrences, header.entries * RunEntrySize(mode_),
                             header.entries};
    Require(runs_->WriteWord(key.Key()) && runs_->WriteWordRec(counts), kIxWriteError);
    for (uint16_t node = header.firstNode; node != 0;) {
      Require(runs_->WriteBlock(FillOutputBuffer(node)), kIxWriteError);
    }
  }
}

// Takes as many entries as fit, and moves `node` past them.
inline ByteView RunBuilderT::FillOutputBuffer(uint16_t& node) {
  const uint32_t entrySize = RunEntrySize(mode_);
  size_t size = 0;
  for (; node != 0 && size + sizeof(RunEntry) <= output_.size(); node = nodes_.Next(node)) {
    StoreNative(&output_[size], RunEntry{recordBase_ + nodes_.Record(node), nodes_.Value(node)});
    size += entrySize;
  }
  return output_.first(size);
}

void RunBuilderT::ResetInternalIndex() {
  std::ranges::fill(table_, 0);
  nodes_.Clear();
  keysEnd_ = 1;
}

float RunBuilderT::CalculateDocumentWeight() const {
  float sum = 0;
  ForEachKey([&](const uint8_t* key) {
    uint32_t frequency = 0;
    for (uint16_t node = LoadNative<KeyHeader>(key - kKeyHeaderSize).firstNode; node != 0;
         node = nodes_.Next(node)) {
      if (nodes_.Record(node) != record_) continue;
      frequency += mode_ == ListMode::kIdf ? nodes_.Value(node) : 1;
    }
    if (frequency > 0) sum += SquaredTermWeight(frequency);
  });
  return sum > 0 ? std::sqrt(sum) : 1;
}

}  // namespace zephrel
