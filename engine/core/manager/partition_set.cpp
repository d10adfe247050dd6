/*
 * Keeps the readers of the loaded partitions and gives their records index-wide numbers by adding
 * up record counts. Load carries on behind the readers that are present, along the chain of
 * partitions in a single file or through the table of locations, and each new reader passes
 * through Add. ReloadDistributedPartition swaps one reader in place and then renumbers them all.
 */
#include "engine/core/manager/partition_set.h"

#include <limits>

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

std::unique_ptr<PartitionReaderT> NewReader(uint32_t number, FileClassT& file) {
  auto reader = std::make_unique<PartitionReaderT>(number);
  reader->ReadHeader(file);
  return reader;
}

}  // namespace

uint32_t PartitionSet::RecordCount() const {
  return readers_.empty() ? 0 : readers_.back()->RecordBase() + readers_.back()->RecordCount();
}

PartitionFacts PartitionSet::GetPartitionLength(uint32_t number) const {
  if (number >= readers_.size()) return {};
  const PartitionReaderT& reader = *readers_[number];
  // With a base of 100 and 50 records, the range passed is 101 to 151, whose end is one past the
  // last record.
  const uint32_t first = reader.RecordBase() + 1;
  return {reader.Header().length, reader.RecordCount(),
          deleted_.GetDeletedRecordCount(first, first + reader.RecordCount())};
}

void PartitionSet::Load() {
  // Stays false when loading throws, and a later Load then resumes behind the last reader that was
  // added.
  loaded_ = false;
  if (mainFile_.IsDistributed()) {
    LoadDistributedIndexForRetrieval(static_cast<uint32_t>(readers_.size()));
  } else if (mainFile_.Header().partitionCount > 0) {
    LoadPartitions();
  }
  loaded_ = true;
}

void PartitionSet::Unload() {
  // The readers go first because they use the files.
  readers_.clear();
  files_.clear();
  loaded_ = false;
}

void PartitionSet::LoadPartitions() {
  const IndexHeaderInfoT& header = mainFile_.Header();
  const auto nextOffset = [&] {
    if (readers_.empty()) return header.firstPartition;
    return readers_.back()->Start() + readers_.back()->Header().length;
  };
  // Partitions lie end to end: if the first starts at 1000 with length 500, the next starts at
  // 1500. The limit on their number also ends a chain that a length of 0 would keep at one offset.
  while (nextOffset() <= header.lastPartition) {
    Require(readers_.size() < kMaxPartitions, kIxCorrupt);
    Add(LoadPartition(static_cast<uint32_t>(readers_.size()), nextOffset()));
  }
  Require(nextOffset() <= header.endOfPartitions, kIxCorrupt);
}

std::unique_ptr<PartitionReaderT> PartitionSet::LoadPartition(uint32_t number, uint32_t offset) {
  Require(mainFile_.File().Seek(offset), kIxSeekError);
  return NewReader(number, mainFile_.File());
}

void PartitionSet::LoadDistributedIndexForRetrieval(uint32_t first) {
  for (uint32_t number = first; number < mainFile_.Header().partitionCount; ++number) {
    // After a failed load the slot may exist already. Resizing, rather than appending, keeps
    // files_[number] the file of readers_[number].
    files_.resize(number + 1);
    Add(LoadDistributedPartition(number, files_[number]));
  }
}

std::unique_ptr<PartitionReaderT> PartitionSet::LoadDistributedPartition(
    uint32_t number, std::unique_ptr<FileClassT>& file) {
  file = std::make_unique<FileClassT>(locations_.PathOf(locations_.ReadName(number)));
  Require(file->Open(OpenMode::kReadOnly), kIxCannotOpen);
  return NewReader(number, *file);
}

void PartitionSet::ReloadDistributedPartition(uint32_t number) {
  Require(mainFile_.IsDistributed() && number < readers_.size(), kIxPartitionNotFound);
  std::unique_ptr<FileClassT> file;
  // A failed load throws before anything is replaced. The old reader is destroyed while its file
  // still exists, and the new record count may shift the later bases.
  readers_[number] = LoadDistributedPartition(number, file);
  files_[number] = std::move(file);
  CountRecsBeforePartitions();
}

void PartitionSet::Add(std::unique_ptr<PartitionReaderT> reader) {
  // The number after the last record must exist too: it ends a range of records.
  Require(reader->RecordCount() < std::numeric_limits<uint32_t>::max() - RecordCount(), kIxCorrupt);
  // The base must be set before the reader is stored, since RecordCount would then include the
  // reader's own records.
  reader->SetRecordBase(RecordCount());
  deleted_.BringRecordsOnLine(reader->RecordCount());
  readers_.push_back(std::move(reader));
}

void PartitionSet::CountRecsBeforePartitions() {
  uint32_t total = 0;
  for (const auto& reader : readers_) {
    reader->SetRecordBase(total);
    total += reader->RecordCount();
  }
}

}  // namespace zephrel
