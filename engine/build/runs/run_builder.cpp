/*
 * Collects keys and their postings in three fixed areas and writes them out as sorted runs.
 * IndexWord finds a key through the hash table, which holds offsets into the key area, and each
 * key's header there leads to a linked list of postings. When IndexWord reports a full table or
 * run, the caller has to call EndIndexRun before it adds more; IncrementRecord ends a run by
 * itself when the 16-bit record number is used up. SetOutput must come before the first run ends.
 */
#include "engine/build/runs/run_builder.h"

#include <algorithm>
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
// Key offsets are kept in 16 bits, in the table and as the return value of AddKey.
constexpr uint32_t kLargestKeyArea = std::numeric_limits<uint16_t>::max();
constexpr uint64_t kMostOccurrences = std::numeric_limits<uint32_t>::max();
constexpr uint32_t kOwnAreaSize = 60000;
// Stays within the 16 bits that a node has for a count.
constexpr uint32_t kLargestCount = 49152;

uint32_t Hash(const SortKey& key) {
  constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15;
  const auto mix = [](uint64_t hash, uint64_t piece) {
    const auto product = SortKey::Head{hash ^ piece} * kMultiplier;
    return static_cast<uint64_t>(product ^ product >> 64);
  };
  uint64_t hash = mix(mix(0, key.GetHead() >> 64), key.GetHead());
  // Works back from the key's end in eight-byte pieces, so that no load runs past the last byte.
  for (uint32_t end = key.Length(); end > SortKey::kShortLength; end -= sizeof(uint64_t)) {
    hash = mix(hash, LoadNative<uint64_t>(key.Bytes() + end - sizeof(uint64_t)));
  }
  return static_cast<uint32_t>(hash);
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

// Runs while areas_ is being initialised, so ownAreas_ has to be declared before it, and the
// members that use the areas after it.
WorkAreas RunBuilderT::SetBuffers(WorkAreas areas) {
  for (size_t i = 0; i < areas.size(); ++i) {
    if (!areas[i].empty()) continue;
    // Sized for all the areas at once: a second empty area resizes to the same length, and the
    // spans already given out stay valid.
    ownAreas_.resize(areas.size() * kOwnAreaSize);
    areas[i] = std::span(ownAreas_).subspan(i * kOwnAreaSize, kOwnAreaSize);
  }
  std::ranges::sort(areas, std::greater(), [](auto area) { return area.size(); });
  return areas;
}

RunBuilderT::Result RunBuilderT::IndexWord(const WordTypeT& word, uint32_t flags) {
  const SortKey key(word.text, word.length);
  uint16_t* slot = FindSlot(key);
  // A refused key takes no position, so that it keeps its own when the next run takes it.
  if (!slot) return Result::kTableFull;
  // The first key of a record takes position 1 even with the flag, because IncrementRecord reads
  // position 0 as a record without keys.
  if (!(flags & kIxWordSamePosition) || position_ == 0) ++position_;
  if (*slot == 0) {
    *slot = AddKey(key, flags & kIxWordOncePerRun);
  } else if (!(flags & kIxWordOncePerRun)) {
    AddOccurrence(HeaderAt(*slot));
  }
  // Checked after each key so that the next call always has room for one more node and the longest
  // key; AddKey and AddOccurrence do not check for themselves.
  const bool full = nodes_.Full() || keys_.size() - keysEnd_ < kKeyHeaderSize + kIxKeyBufferSize;
  return full ? Result::kRunFull : Result::kAdded;
}

inline SortKey RunBuilderT::KeyAt(uint32_t offset) const {
  const uint8_t* key = &keys_[offset + kKeyHeaderSize];
  return {key + 1, key[0]};
}

inline RunBuilderT::KeyHeader& RunBuilderT::HeaderAt(size_t offset) const {
  return *reinterpret_cast<KeyHeader*>(&keys_[offset]);
}

// Works only for a key that lies in keys_, such as those from KeyAt, and not for one in the
// caller's buffer.
inline RunBuilderT::KeyHeader& RunBuilderT::HeaderOf(const SortKey& key) const {
  return HeaderAt(key.Bytes() - keys_.data() - 1 - kKeyHeaderSize);
}

// The key's slot or a free one; null when there is neither within half of the table.
inline uint16_t* RunBuilderT::FindSlot(const SortKey& key) {
  const size_t mask = table_.size() - 1;
  size_t slot = Hash(key);
  for (size_t probe = 0; probe <= mask / 2; ++probe) {
    // The step grows by one each time, which visits no slot twice in a table whose size is a power
    // of two. In a table of 8, hash 5 tries slots 5, 6, 0 and 3, then gives up.
    slot = (slot + probe) & mask;
    if (table_[slot] == 0 || KeyAt(table_[slot]) == key) return &table_[slot];
  }
  return nullptr;
}

inline uint16_t RunBuilderT::AddKey(const SortKey& key, bool oncePerRun) {
  // A once-per-run key is entered under the run's first record, whichever record it came from.
  const uint16_t node = oncePerRun ? nodes_.Add(1, 1) : nodes_.Add(record_, NewNodeValue());
  const auto offset = static_cast<uint16_t>(keysEnd_);
  uint8_t* keyRecord = &keys_[offset];
  // The header takes 16 bytes, so a three-byte key at offset 1 is followed by the next record at
  // 21.
  keysEnd_ += kKeyHeaderSize + 1 + key.Length();
  StoreNative(keyRecord, KeyHeader{1, 1, node, node});
  keyRecord[kKeyHeaderSize] = static_cast<uint8_t>(key.Length());
  std::memcpy(keyRecord + kKeyHeaderSize + 1, key.Bytes(), key.Length());
  return offset;
}

// Makes a new node for each position in kWord mode, but only one for each record in the others.
// Three occurrences in one record under kIdf give one entry with the value 3, and an occurrence
// count of 3.
inline void RunBuilderT::AddOccurrence(KeyHeader& header) {
  const uint16_t last = header.lastNode;
  if (mode_ == ListMode::kWord || nodes_.Record(last) != record_) {
    // The same key twice at one position counts once.
    if (nodes_.Value(last) == position_ && nodes_.Record(last) == record_) return;
    const uint16_t node = nodes_.Add(record_, NewNodeValue());
    nodes_.Link(last, node);
    header.lastNode = node;
    ++header.entries;
  } else {
    nodes_.SetValue(last, std::min(nodes_.Value(last) + 1, kLargestCount));
  }
  ++header.occurrences;
}

bool RunBuilderT::IncrementRecord(const RunValues& values) {
  if (record_ == kLastRecordOfRun) {
    // The run is written before the base moves, since its entries are still relative to the old
    // one. Record 65536 then becomes base 65535 plus 1.
    EndIndexRun(values);
    recordBase_ += std::exchange(record_, 0);
  }
  ++record_;
  return std::exchange(position_, 0) != 0;
}

void RunBuilderT::EndIndexRun(const RunValues& values) {
  SortIndex();
  // Clearing resets only the table and the end marks. The keys and nodes that sorted_ refers to
  // stay in place until the next IndexWord, so WriteIndex can still read them.
  ResetInternalIndex();  // First, so that the areas cannot overflow after a failed write.
  runs_->BeginIndexRun();
  WriteIndex();
  Require(runs_->EndIndexRun(values), kIxWriteError);
}

void RunBuilderT::EndIndexing(const RunValues& values) {
  EndIndexRun(values);
  Require(runs_->Close(), kIxCannotClose);
}

template <typename Visit>
void RunBuilderT::ForEachKey(Visit visit) const {
  for (uint32_t offset = 1; offset < keysEnd_;) {
    const SortKey key = KeyAt(offset);
    visit(key);
    offset += kKeyHeaderSize + 1 + key.Length();
  }
}

void RunBuilderT::SortIndex() {
  sorted_.clear();
  ForEachKey([&](const SortKey& key) { sorted_.push_back(key); });
  if (compare_) {
    std::ranges::sort(sorted_, [&](const SortKey& a, const SortKey& b) {
      return compare_(a.Bytes() - 1, b.Bytes() - 1) < 0;
    });
  } else {
    std::sort(sorted_.begin(), sorted_.end());
  }
}

void RunBuilderT::WriteIndex() {
  for (const SortKey& key : sorted_) {
    const KeyHeader header = HeaderOf(key);
    // The unary plus makes a copy, as std::min takes references and those cannot bind to a packed
    // field.
    const auto occurrences = static_cast<uint32_t>(std::min(+header.occurrences, kMostOccurrences));
    const WordRecT counts = {occurrences, header.entries * RunEntrySize(mode_), header.entries};
    Require(runs_->WriteWord(key.Bytes() - 1) && runs_->WriteWordRec(counts), kIxWriteError);
    for (uint16_t node = header.firstNode; node != 0;) {
      Require(runs_->WriteBlock(FillOutputBuffer(node)), kIxWriteError);
    }
  }
}

// Takes as many entries as fit, and moves `node` past them.
inline ByteView RunBuilderT::FillOutputBuffer(uint16_t& node) {
  // Copies, which the compiler need not read again after every store.
  const PostingNodes nodes = nodes_;
  const std::span<uint8_t> output = output_;
  const uint32_t base = recordBase_;
  const uint32_t entrySize = RunEntrySize(mode_);
  size_t size = 0;
  // Each store writes a whole RunEntry, so a whole one must fit, though size grows only by what
  // the mode keeps and the next store covers the rest. The area must hold at least one RunEntry,
  // or WriteIndex would make no headway.
  for (; node != 0 && size + sizeof(RunEntry) <= output.size(); node = nodes.Next(node)) {
    StoreNative(&output[size], RunEntry{base + nodes.Record(node), nodes.Value(node)});
    size += entrySize;
  }
  return output.first(size);
}

void RunBuilderT::ResetInternalIndex() {
  std::ranges::fill(table_, 0);
  nodes_.Clear();
  keysEnd_ = 1;
}

// Has to be called before IncrementRecord, while record_ still names the record. It walks every
// key of the run; four keys that occur once each give a sum of 4 and a weight of 2.
float RunBuilderT::CalculateDocumentWeight() const {
  float sum = 0;
  ForEachKey([&](const SortKey& key) {
    uint32_t frequency = 0;
    for (uint16_t node = HeaderOf(key).firstNode; node != 0; node = nodes_.Next(node)) {
      if (nodes_.Record(node) != record_) continue;
      frequency += mode_ == ListMode::kIdf ? nodes_.Value(node) : 1;
    }
    if (frequency > 0) sum += SquaredTermWeight(frequency);
  });
  return sum > 0 ? std::sqrt(sum) : 1;
}

}  // namespace zephrel
