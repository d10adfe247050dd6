/*
 * Grows an index by one partition at a time, by copying its bytes into the main file or, in a
 * distributed index, by appending a record that names its file. Both ways pass
 * MainFile::AppendPartition a writer and the current deleted list, then go through
 * TakeUpNewPartition. Where a source file is deleted, that comes last, after its copy has been
 * stored and taken up.
 */
#include "engine/core/manager/open_index.h"

#include "engine/core/base/progress.h"
#include "engine/core/format/partition_header.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

// Opens a partition file and answers its length. One bad partition would make the whole index
// unreadable, so the file must be a partition and nothing more.
uint32_t OpenPartitionFile(FileClassT& file, int32_t cannotOpen) {
  Require(file.Open(OpenMode::kReadOnly) && file.SeekBeginning(), cannotOpen);
  const uint32_t length = PartitionHeader::Read(file).length;
  // A file of 1000 bytes whose header says 900 is refused here, before the append has begun.
  Require(length == file.GetLength(), kIxCorrupt);
  return length;
}

}  // namespace

void OpenIndex::AddIndexingDataToIndex(IndexerT& indexer, uint32_t* progress, uint32_t end,
                                       Status status) {
  if (indexer.IsEmpty()) return Progress(progress, end).Finish();
  TemporaryFile partition = indexer.GetIndexFile();
  Require(partition != nullptr, kIxGeneralError);
  if (mainFile.IsDistributed()) {
    const std::string name =
        indexer.FinalName() ? *indexer.FinalName() : locations.NameOf(partition->Name());
    status.Checkpoint();
    AppendLocation(name, std::move(partition));
  } else {
    CopyPartition(*partition, progress, end, status);
    TakeUpNewPartition();
    Require(Discard(partition), kIxCannotDelete);
  }
  Progress(progress, end).Finish();
}

void OpenIndex::AddPartitionToIndex(const std::string& path, Status status) {
  if (mainFile.IsDistributed()) return AddPartitionToDistributedIndex(path);
  FileClassT partition(path);
  CopyPartition(partition, nullptr, 0, status);
  TakeUpNewPartition();
  Require(partition.Delete(), kIxCannotDelete);
}

void OpenIndex::AddPartitionToDistributedIndex(const std::string& path) {
  Require(mainFile.IsDistributed(), kIxGeneralError);
  const std::string name = locations.NameOf(path);
  FileClassT partition(locations.PathOf(name));
  OpenPartitionFile(partition, kIxCannotOpen);
  AppendLocation(name, nullptr);
}

void OpenIndex::CopyPartition(FileClassT& partition, uint32_t* progress, uint32_t end,
                              Status status) {
  const auto copy = [&](FileClassT& file) {
    Require(file.CopyAll(partition, 0, progress, end), kIxWriteError);
    status.Checkpoint();
  };
  status.Checkpoint();
  // The length is an argument, so the partition is opened and checked before AppendPartition
  // starts, and copy then reads from that open file.
  mainFile.AppendPartition(OpenPartitionFile(partition, kIxFileNotFound), copy, deleted);
}

// A session's partition file stays even after a failure, as the header may have reached the disk.
void OpenIndex::AppendLocation(const std::string& name, TemporaryFile partition) {
  const std::string record = locations.RecordOf(name);
  const auto write = [&](FileClassT& file) { Require(file.Write(AsBytes(record)), kIxWriteError); };
  Keep(std::move(partition));
  mainFile.AppendPartition(static_cast<uint32_t>(record.size()), write, deleted);
  TakeUpNewPartition();
}

void OpenIndex::TakeUpNewPartition() {
  // The reopen must come first, because Load works from the header that the append has changed.
  // Load then adds just the readers that are lacking; an index with unloaded partitions stays that
  // way.
  mainFile.Reopen();
  if (partitions.Loaded()) partitions.Load();
}

}  // namespace zephrel
