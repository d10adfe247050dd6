#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/io/temporary_file.h"
#include "engine/query/vectors/query_vector.h"

namespace zephrel {

// Buffer sizes, in bytes.
inline constexpr uint32_t kResultVectorSize = 102400;
inline constexpr uint32_t kCallerVectorSize = 4096;
inline constexpr uint32_t kEmptyVectorSize = 100;

// A vector that is filled by appending hits, then rewound and walked in either direction. It keeps
// one block of hits in memory, and the others, if there are any, in a temporary file.
class UncompressedQueryVectorT final : public QueryVectorBaseT {
 public:
  explicit UncompressedQueryVectorT(uint32_t bufferBytes = kResultVectorSize);

  // An entry that repeats the place of the one before is stored but not counted.
  [[gnu::always_inline]] void AddInstance(const TermInstanceT& entry) {
    if (block_.size() == room_) [[unlikely]]
      MakeRoom();
    block_.push_back(entry);
    dirty_ = true;
    Count(entry);
  }
  // Appends all of `source`, which may be null, with `offset` added to each record number.
  void Append(QueryVectorBaseT* source, uint32_t offset);

  void Rewind() override;
  bool NextHit() override {
    if (entryCount_ == 0) return false;
    if (current_ == &block_.back()) return NextBlock();
    ++current_;
    return true;
  }
  // Always leaves the current hit.
  bool NextHit(RecWrdT target) override;
  bool PreviousHit();
  // These reach the first hit of the next record, and the last hit of the one before.
  bool NextRecord();
  bool PreviousRecord();
  // Throws kIxNoCurrentHit when the vector is empty.
  RecWrdT Current() const;

  // A ranked vector is in order of weight, so only its entry count means anything.
  void SetRankedVectorFlag() { ranked_ = true; }
  bool IsRanked() const { return ranked_; }

 private:
  void Count(const TermInstanceT& entry) {
    const bool newRecord = entry.record > lastAdded_.record;
    const uint32_t lastPosition = newRecord ? 0 : lastAdded_.position;
    const bool newHit = entry.position > lastPosition;
    lastAdded_ = {newRecord ? entry.record : lastAdded_.record,
                  newHit ? entry.position : lastPosition};
    recordCount_ += newRecord;
    hitCount_ += newHit;
    ++entryCount_;
  }

  void MakeRoom();
  bool OnLastBlock() const { return blockStart_ + block_.size() == entryCount_; }
  // These leave the cursor on the block's first hit.
  bool NextBlock();
  void LoadBlock(uint32_t start);
  void SaveBlock();

  const uint32_t capacity_;  // Hits in a block.
  uint32_t room_ = 0;        // How many of them are allocated so far.
  std::vector<HitRecT> block_;
  uint32_t blockStart_ = 0;  // How many hits come before the block.
  RecWrdT lastAdded_;
  bool dirty_ = false;  // The block holds hits that the file does not.
  bool ranked_ = false;
  TemporaryFile spillFile_;
};

using ResultPtr = std::unique_ptr<UncompressedQueryVectorT>;

inline ResultPtr EmptyVector() {
  return std::make_unique<UncompressedQueryVectorT>(kEmptyVectorSize);
}

}  // namespace zephrel
