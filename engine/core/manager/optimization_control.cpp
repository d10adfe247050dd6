/*
 * Merging and replacing are two separate steps that share merged_. Merge stores the optimised file
 * there with the span's record range and the records that were deleted at that moment.
 * EndOptimization takes it out, checks that those deletions still hold, and has
 * MainFile::ReplaceBody store a new body with a compacted deleted list. Only then does it change
 * the deleted list in memory, drop the readers and reopen the main file.
 */
#include "engine/core/manager/optimization_control.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/query/optimizer/index_optimizer.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr uint32_t kMaxOptimizeCount = 256;

// Compares the files themselves, so two spellings of one path count as the same. The error code
// keeps a missing file from throwing; the answer is then false.
bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code missing;
  return std::filesystem::equivalent(a, b, missing);
}

TemporaryFile CopyToPath(FileClassT& source, const std::string& path) {
  TemporaryFile copy = CreateTemporaryFile(path);
  Require(copy != nullptr, kIxCannotOpen);
  Require(copy->CopyAll(source, 0) && copy->Close(), kIxWriteError);
  return copy;
}

}  // namespace

// Unlike the merging methods, this loads nothing: it judges the readers that are present, and
// throws kIxIndexEmpty when there are none. A chosen span of one partition counts only if it has
// deleted records, as rewriting it would otherwise gain nothing.
bool OptimizationControl::NeedsOptimization(bool big) const {
  const std::vector<PartitionFacts> facts = Facts();
  Require(!facts.empty(), kIxIndexEmpty);
  const auto span = GetOptimizationBounds(facts, big);
  return facts.size() > 1 && span && (span->count > 1 || facts[span->first].deleted > 0);
}

void OptimizationControl::PerformOptimization(bool big, Status status) {
  if (!Prepare()) return;
  if (const auto span = GetOptimizationBounds(Facts(), big))
    Merge(span->first, span->count, status);
}

void OptimizationControl::Optimize(uint32_t count, Status status) {
  if (!Prepare()) return;
  const auto partitions = static_cast<uint32_t>(index_.partitions.Readers().size());
  // If 300 are asked for and the index has 400 partitions, 256 are merged, starting at partition
  // 144.
  count = std::min({count, kMaxOptimizeCount, partitions});
  if (count > 0) Merge(partitions - count, count, status);
}

// False when there is nothing to merge.
bool OptimizationControl::Prepare() {
  // An earlier result is dropped even when there turns out to be nothing to merge. Write access is
  // checked before the long merge, and the partitions are loaded because Facts and Readers see
  // loaded ones only.
  merged_.reset();
  if (index_.mainFile.Header().partitionCount < 2) return false;
  index_.mainFile.RequireWritable();
  index_.partitions.Load();
  return true;
}

std::vector<PartitionFacts> OptimizationControl::Facts() const {
  std::vector<PartitionFacts> facts;
  for (const auto& reader : index_.partitions.Readers()) {
    facts.push_back(index_.partitions.GetPartitionLength(reader->Number()));
  }
  return facts;
}

void OptimizationControl::Merge(uint32_t first, uint32_t count, Status status) {
  MainFile& mainFile = index_.mainFile;
  PartitionReaders readers = index_.partitions.Readers().subspan(first);
  IndexOptimizerT optimizer;
  if (mainFile.IsDistributed()) {
    readers = readers.first(count);
    for (const auto& reader : readers) optimizer.AddIndexPartition(reader->File().Name(), 0);
  } else {
    // The span is widened to the end of the file: with 6 partitions, a span of 3 that starts at
    // partition 2 becomes one of 4. MergedSpan must hold this count, since ReplaceInMainFile
    // leaves out as many partitions.
    count = static_cast<uint32_t>(readers.size());
    optimizer.LoadIndexFile(mainFile.File().Name(), readers.front()->Start(), count);
  }
  // Both record numbers are inclusive. If the span's partitions have bases 100 and 250 and hold
  // 150 and 50 records, it covers records 101 to 300.
  MergedSpan span = {.first = first,
                     .count = count,
                     .firstRecord = readers.front()->RecordBase() + 1,
                     .lastRecord = readers.back()->RecordBase() + readers.back()->RecordCount()};
  optimizer.StartOptimizationSession(mainFile.Header().options, &index_.deleted, span.firstRecord);
  optimizer.Optimize(status);
  span.droppedRecords = DeletedRecordsOf(span);
  span.file = optimizer.GetOptimizedIndexFile();
  // Set last, so a merge that throws leaves nothing for EndOptimization to put in place.
  merged_ = std::move(span);
}

std::vector<uint32_t> OptimizationControl::DeletedRecordsOf(const MergedSpan& span) const {
  std::vector<uint32_t> records = index_.deleted.DeletedRecords();
  std::erase_if(records, [&](uint32_t r) { return r < span.firstRecord || r > span.lastRecord; });
  return records;
}

void OptimizationControl::EndOptimization(const std::string& path, bool deleteOld) {
  // Taken out before anything can fail, so a result is used at most once and a new attempt needs a
  // new merge.
  const std::optional<MergedSpan> span = std::exchange(merged_, std::nullopt);
  if (!span) return;
  // A record deleted since the merge is still in the merged file, and one brought back is missing
  // from it, so the result fits only an unchanged set of deletions.
  Require(DeletedRecordsOf(*span) == span->droppedRecords, kIxGeneralError);
  // A copy is compacted, so that the list in memory still matches the stored index if the
  // replacement throws. Numbers behind the span move down with their records: when 20 of the
  // records 101 to 300 are dropped, record 350 becomes 330.
  ZephrelRecordDeleterT deleted = index_.deleted;
  deleted.CompactDeletedRecordNumbers(span->firstRecord, span->lastRecord);

  std::vector<std::string> oldFiles;
  if (index_.mainFile.IsDistributed()) {
    oldFiles = ReplacePartitions(*span, path, deleted);
  } else {
    ReplaceInMainFile(*span, deleted);
  }
  index_.deleted = std::move(deleted);
  // All readers go, not just those of the span, because the offsets and record bases of later
  // partitions may have changed too.
  index_.partitions.Unload();
  index_.mainFile.Reopen();
  if (index_.retrieving) index_.partitions.Load();
  if (!deleteOld) return;
  // This waits until the stored index no longer names the files and their readers are gone. When
  // it throws, the new index is already in place.
  for (const std::string& file : oldFiles) Require(FileClassT(file).Delete(), kIxFileInUse);
}

// Partitions that were added after the merge follow the result.
void OptimizationControl::ReplaceInMainFile(const MergedSpan& span,
                                            const ZephrelRecordDeleterT& deleted) {
  struct Piece {
    FileClassT& file;
    uint32_t start;
    uint32_t length;
  };
  // Partitions added since the merge must have readers too, or the loop below would leave them out
  // of the new body.
  index_.partitions.Load();
  std::vector<Piece> pieces;
  for (const auto& reader : index_.partitions.Readers()) {
    const uint32_t number = reader->Number();
    // The merged file takes the place of the span's first partition. With no file, the span simply
    // disappears.
    if (number == span.first && span.file) {
      Require(span.file->SeekEnd(), kIxSeekError);
      pieces.push_back({*span.file, 0, span.file->GetPosition()});
    }
    if (number < span.first || number >= span.first + span.count) {
      pieces.push_back({reader->File(), reader->Start(), reader->Header().length});
    }
  }
  const auto write = [&](FileClassT& file, IndexHeaderInfoT& header) {
    header.partitionCount = static_cast<uint32_t>(pieces.size());
    // The loop moves lastPartition on to the start of each piece. Pieces of 500 and 300 bytes
    // written from position 1000 give a firstPartition of 1000 and a lastPartition of 1500.
    header.firstPartition = header.lastPartition = pieces.empty() ? 0 : file.GetPosition();
    for (const Piece& piece : pieces) {
      header.lastPartition = file.GetPosition();
      Require(file.Copy(piece.file, piece.start, piece.length), kIxWriteError);
    }
  };
  index_.mainFile.ReplaceBody(write, deleted);
}

// Answers the paths of the files that the index no longer refers to.
std::vector<std::string> OptimizationControl::ReplacePartitions(
    const MergedSpan& span, const std::string& path, const ZephrelRecordDeleterT& deleted) {
  PartitionLocations& locations = index_.locations;
  std::vector<std::string> names = locations.ReadNames();
  std::vector<std::string> oldFiles;
  for (uint32_t i = 0; i < span.count; ++i) {
    oldFiles.push_back(locations.PathOf(names[span.first + i]));
  }

  TemporaryFile partition;
  if (span.file) {
    const std::string newName = locations.NameOf(path);
    const std::string newPath = locations.PathOf(newName);
    const auto isTaken = [&](const auto& name) {
      return IsSameFile(locations.PathOf(name), newPath);
    };
    // The new name may not be that of any partition in use, not even of one in the span, because
    // the stored index refers to those files until ReplaceBody is done.
    Require(
        std::ranges::none_of(names, isTaken) && !IsSameFile(index_.mainFile.File().Name(), newPath),
        kIxFileExists);
    partition = CopyToPath(*span.file, newPath);
    // Inserting behind the span leaves the span's positions valid for the erase. With A B C D and
    // a span of B and C, the list becomes A B C N D and then A N D.
    names.insert(names.begin() + span.first + span.count, newName);
  }
  names.erase(names.begin() + span.first, names.begin() + span.first + span.count);

  const auto write = [&](FileClassT& file, IndexHeaderInfoT& header) {
    header.partitionCount = static_cast<uint32_t>(names.size());
    for (const std::string& name : names) {
      Require(file.Write(AsBytes(locations.RecordOf(name))), kIxWriteError);
    }
  };
  index_.mainFile.ReplaceBody(write, deleted);
  // The copy stops being temporary only after the stored index names it.
  Keep(std::move(partition));
  return oldFiles;
}

}  // namespace zephrel
