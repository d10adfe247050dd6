/*
 * Collects hits in blocks of equal capacity, of which one is in memory and the rest are in a
 * temporary file. Appending fills the last block, and MakeRoom first enlarges it and then starts
 * another. Walking swaps blocks through LoadBlock, which saves a changed block before it is
 * overwritten. The cursor points into the block's memory, so code that moves or replaces the block
 * sets it again.
 */
#include "engine/query/vectors/uncompressed_vector.h"

#include <algorithm>

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr uint32_t kHitSize = sizeof(HitRecT);
constexpr uint32_t kFirstRoom = 60;  // Small enough for the allocator's fastest path.
constexpr uint32_t kGrowthFactor = 8;

}  // namespace

// At least one hit must fit, since block starts are found by dividing by the capacity.
UncompressedQueryVectorT::UncompressedQueryVectorT(uint32_t bufferBytes)
    : QueryVectorBaseT(Kind::kUncompressed), capacity_(std::max(bufferBytes / kHitSize, 1U)) {}

void UncompressedQueryVectorT::Append(QueryVectorBaseT* source, uint32_t offset) {
  if (source == nullptr || source->EntryCount() == 0) return;
  // Rewind does nothing for a compressed vector, which must therefore still stand on its first
  // hit.
  source->Rewind();
  do {
    HitRecT hit = source->Hit();
    hit.record += offset;
    AddInstance(hit);
  } while (source->NextHit());
}

void UncompressedQueryVectorT::MakeRoom() {
  if (room_ < capacity_) {
    // With the default buffer the room grows from 60 to 480, 3840 and then 6400 hits.
    const uint32_t room = std::min(std::max(room_ * kGrowthFactor, kFirstRoom), capacity_);
    block_.reserve(room);
    room_ = room;
    current_ = block_.data();
    return;
  }
  // The vector may have been walked since the last hit was added.
  if (!OnLastBlock()) LoadBlock((entryCount_ - 1) / capacity_ * capacity_);
  // Blocks before the last are full, so an append after a walk comes here even if the last block
  // still has room.
  if (block_.size() < capacity_) return;
  SaveBlock();
  blockStart_ += capacity_;
  block_.clear();
  current_ = block_.data();
}

void UncompressedQueryVectorT::Rewind() {
  if (entryCount_ != 0) LoadBlock(0);
}

bool UncompressedQueryVectorT::NextHit(RecWrdT target) {
  if (!NextHit()) return false;
  // Whole blocks are passed by their last hit alone. If none reaches the target, the cursor stays
  // on the vector's last hit.
  while (block_.back().Place() < target) {
    current_ = &block_.back();
    if (!NextBlock()) return false;
  }
  // The target is usually near, so the steps start small and double.
  for (ptrdiff_t step = 1; Place() < target;) {
    step = std::min(step, &block_.back() - current_);
    const bool passes = step > 1 && current_[step].Place() >= target;
    if (!passes) current_ += step;
    step = passes ? 1 : 2 * step;
  }
  return true;
}

bool UncompressedQueryVectorT::PreviousHit() {
  if (entryCount_ == 0) return false;
  if (current_ != block_.data()) {
    --current_;
    return true;
  }
  if (blockStart_ == 0) return false;
  LoadBlock(blockStart_ - capacity_);
  current_ = &block_.back();
  return true;
}

bool UncompressedQueryVectorT::NextRecord() {
  for (const uint32_t record = Record(); Record() == record;) {
    if (!NextHit()) return false;
  }
  return true;
}

bool UncompressedQueryVectorT::PreviousRecord() {
  for (const uint32_t record = Record(); Record() == record;) {
    if (!PreviousHit()) return false;
  }
  return true;
}

RecWrdT UncompressedQueryVectorT::Current() const {
  Require(entryCount_ != 0, kIxNoCurrentHit);
  return Place();
}

bool UncompressedQueryVectorT::NextBlock() {
  if (OnLastBlock()) return false;
  LoadBlock(blockStart_ + capacity_);
  return true;
}

void UncompressedQueryVectorT::LoadBlock(uint32_t start) {
  // This stays valid after the resize below: a second block exists only once the full capacity is
  // reserved.
  current_ = block_.data();
  if (start == blockStart_) return;
  SaveBlock();
  blockStart_ = start;
  block_.resize(std::min(capacity_, entryCount_ - start));
  Require(spillFile_->Seek(start * kHitSize), kIxSeekError);
  Require(spillFile_->Read(block_.data(), static_cast<uint32_t>(block_.size()) * kHitSize),
          kIxReadError);
}

void UncompressedQueryVectorT::SaveBlock() {
  // The file is created at the first save, so a vector that fits in one block never has one.
  if (!dirty_) return;
  if (!spillFile_) spillFile_ = CreateTemporaryFile();
  Require(spillFile_ != nullptr, kIxCannotOpen);
  Require(spillFile_->Seek(blockStart_ * kHitSize), kIxSeekError);
  Require(spillFile_->Write(block_.data(), static_cast<uint32_t>(block_.size()) * kHitSize) &&
              spillFile_->Flush(),
          kIxWriteError);
  dirty_ = false;
}

}  // namespace zephrel
