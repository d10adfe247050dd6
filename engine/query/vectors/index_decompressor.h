#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/base/status_error.h"
#include "engine/core/btree/btree_format.h"
#include "engine/core/format/posting_list.h"
#include "engine/core/format/word_info.h"
#include "engine/core/io/bit_reader.h"
#include "engine/query/vectors/hit.h"
#include "engine/zephrel.h"

namespace zephrel {

// The partition that a list belongs to, with the bounds that a sound list keeps.
struct ListSource {
  FileClassT* file = nullptr;
  uint32_t end = 0;  // The file offset at which the list's section ends.
  uint32_t lastRecord = 0;
};

// What the per-record table says of one record.
struct RecordWeight {
  float weight = 0;
  uint32_t wordCount = 0;
};

// Reads a posting list, or a partition's per-record table, from front to back. The hits that it
// delivers ascend strictly and lie inside the partition; a list that breaks this, or cannot be
// read, throws kIxReadError.
class IndexDecompressorT {
 public:
  IndexDecompressorT() = default;
  IndexDecompressorT(const IndexDecompressorT&) = delete;
  IndexDecompressorT& operator=(const IndexDecompressorT&) = delete;
  virtual ~IndexDecompressorT() = default;

  // An inline list is copied, so `info` need not outlive the call.
  void StartDecompression(const ListSource& source, const WordIndexInfoT& info);
  // Moves from one list on disk to another of the same partition, and keeps what has been read.
  void StartNextDiskIndex(const WordIndexInfoT& info);
  bool DecoderStarted() const { return source_.file != nullptr; }
  ListMode Mode() const { return mode_; }

  // Record and idf lists. The answer is false at the end. The second always leaves the current hit.
  bool GetRecordRM(TermInstanceT& entry);
  bool GetRecordStartingAtRM(TermInstanceT& entry, uint32_t record);

  // Word lists. The answer is false at the end. The second gives the first hit at or after the
  // target, which may be the one delivered last.
  bool NextWordHit(TermInstanceT& hit) {
    if (words_.next == words_.size && !DecodeNextBlock()) return false;
    hit = words_.block[words_.next++];
    return true;
  }
  bool NextWordHit(TermInstanceT& hit, RecWrdT target);

  // The per-record table. Records are asked for in ascending order, 0 standing for the next one.
  // There is no answer past the end.
  void SetDocumentWeightInfo(float largest, float smallest, float step);
  // Gives the lowest weight that the record's code stands for.
  std::optional<RecordWeight> NextDocWeight(uint32_t record);
  // These give the one in the middle.
  std::optional<RecordWeight> GetTermCount() { return GetTermCountAt(0); }
  std::optional<RecordWeight> GetTermCountAt(uint32_t record);

 private:
  static constexpr size_t kDiskBufferSize = 4096;
  // An inline list lies inside a dictionary value, and a word of zeros follows it.
  static constexpr size_t kInlineBufferSize = kMaxValueLength + sizeof(uint64_t);

  struct RecordState {
    uint32_t indexInSegment = 0;
    uint32_t previous = 0;
    uint32_t lastRecord = 0;  // These two are from the header of the latest full segment.
    uint32_t lastCount = 0;
  };

  // Where a group of blocks ends. An absent entry ends at hit 0.
  struct SkipEntry {
    RecWrdT lastHit;
    uint32_t endHit = 0;
    uint64_t endBit = 0;
  };

  struct WordState {
    std::array<SkipEntry, kSkipLevels> skips;
    RecWrdT passed;  // The last hit that has been decoded or skipped.
    std::array<HitRecT, kWordBlockHits> block;
    uint32_t size = 0;
    uint32_t next = 0;
  };

  struct TableState {
    float largestWeight = 0;
    float smallestWeight = 0;
    float headerStep = 0;      // As the partition's header gives it.
    float step = 0;            // As the writer computed it from the two weights.
    uint32_t segmentBits = 0;  // 0 until the table's header has been read.
    uint32_t segmentRecords = 0;
    uint32_t codeBits = 0;
    uint64_t firstSegmentBit = 0;
  };

  struct TableEntry {
    uint32_t wordCount = 0;
    uint32_t code = 0;
  };

  void Reset(const WordIndexInfoT& info);
  void RequireSound(bool condition = true) const {
    Require(condition && !reader_.Failed(), kIxReadError);
  }

  uint32_t ReadCount() { return mode_ == ListMode::kIdf ? reader_.BIO_GetGamma() : 1; }

  bool InFullBlock() const { return entries_ - decoded_ >= kWordBlockHits; }
  void ReadSegmentHeaders();
  bool SkipGroupBefore(RecWrdT target);
  bool DecodeNextBlock();
  // Decodes the block whose skip entries have been read.
  void DecodeBlock();
  void DecodeBlockCode(uint32_t hits);

  void ReadTableHeader();
  std::optional<TableEntry> DecodeTableEntry(uint32_t record);

  ListSource source_;
  ListMode mode_ = ListMode::kRecord;
  uint32_t entries_ = 0;
  uint32_t decoded_ = 0;  // Skipped entries count too.
  BioReader reader_;
  WordState words_;
  RecordState records_;
  TableState table_;
  std::unique_ptr<uint8_t[]> diskBuffer_;
  std::array<uint8_t, kInlineBufferSize> inlineBuffer_;
};

}  // namespace zephrel
