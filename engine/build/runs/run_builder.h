#pragma once

#include <cstdint>
#include <vector>

#include "engine/build/runs/posting_nodes.h"
#include "engine/build/runs/run_file.h"
#include "engine/build/runs/run_format.h"
#include "engine/build/runs/sort_key.h"
#include "engine/zephrel.h"

namespace zephrel {

// Inverts the keys of a session in memory, and writes them out as a sorted run whenever its work
// areas are full. A record may go on in the next run. Failed writes throw kIxWriteError.
class RunBuilderT {
 public:
  // Orders two length-prefixed keys.
  using CompareFunction = int (*)(const void*, const void*);

  enum class Result {
    kTableFull = 5,  // The key was not added; it can be once the run has ended.
    kAdded = 6,
    kRunFull = 8,  // The key was added, and the run must end now.
  };

  // The table's size is a power of two. The largest area takes the postings, the middle one the
  // keys and the smallest the output; an empty one is replaced. Without a comparison, keys are in
  // dictionary order.
  RunBuilderT(uint32_t tableSize, ListMode mode, const WorkAreas& areas,
              CompareFunction compare = nullptr);

  void SetOutput(MFileT& runs) { runs_ = &runs; }

  // Adds an occurrence of a key of 1 to 255 bytes, with the flags of ixIndexWordSpecial.
  Result IndexWord(const WordTypeT& word, uint32_t flags);

  // Ends the current record. False when it had no key.
  bool IncrementRecord(const RunValues& values);

  void EndIndexRun(const RunValues& values);

  // Writes the last run and closes the run file.
  void EndIndexing(const RunValues& values);

  uint32_t GetDiskSpaceUsage() const { return runs_->GetDataFileLength(); }

  // The length of the current record's vector of 1 + ln(frequency), over its postings in this run.
  float CalculateDocumentWeight() const;

 private:
  // Stands in the key area, unaligned, in front of each length-prefixed key.
  struct [[gnu::packed, gnu::may_alias]] KeyHeader {
    uint64_t occurrences;
    uint32_t entries;
    uint16_t firstNode;
    uint16_t lastNode;
  };

  static constexpr uint32_t kKeyHeaderSize = sizeof(KeyHeader);

  WorkAreas SetBuffers(WorkAreas areas);

  SortKey KeyAt(uint32_t offset) const;
  KeyHeader& HeaderAt(size_t offset) const;
  KeyHeader& HeaderOf(const SortKey& key) const;
  uint16_t* FindSlot(const SortKey& key);
  uint16_t AddKey(const SortKey& key, bool oncePerRun);
  void AddOccurrence(KeyHeader& header);
  uint32_t NewNodeValue() const { return mode_ == ListMode::kWord ? position_ : 1; }
  template <typename Visit>
  void ForEachKey(Visit visit) const;

  void SortIndex();
  void WriteIndex();
  ByteView FillOutputBuffer(uint16_t& node);
  void ResetInternalIndex();

  ListMode mode_;
  CompareFunction compare_;
  std::vector<uint8_t> ownAreas_;
  WorkAreas areas_;
  PostingNodes nodes_;
  std::span<uint8_t> keys_;
  std::span<uint8_t> output_;
  std::vector<uint16_t> table_;  // Offsets into keys_, where 0 is a free slot.
  std::vector<SortKey> sorted_;
  uint32_t keysEnd_ = 1;
  uint16_t record_ = 1;
  uint32_t recordBase_ = 0;
  uint32_t position_ = 0;
  MFileT* runs_ = nullptr;
};

}  // namespace zephrel
