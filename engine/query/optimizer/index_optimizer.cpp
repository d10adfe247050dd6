/*
 * Builds one partition out of several loaded ones, leaving out the deleted records. Loading gives
 * each partition a record base that continues the count of those before it.
 * StartOptimizationSession then sets up numbers_ from the total, so the partitions have to be
 * loaded before it. Optimize goes through the word lists, the table of weights and word counts,
 * the record IDs and the record data in turn, each in partition order, and numbers_ decides in all
 * of them which records stay, which keeps the sections in step.
 */
#include "engine/query/optimizer/index_optimizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "engine/core/base/diagnostics.h"
#include "engine/core/format/index_header.h"
#include "engine/query/optimizer/dictionary_merge.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr uint32_t kPartitionWindowSize = 1024;
constexpr uint32_t kRecordDataChunkSize = 1024;

std::unique_ptr<FileClassT> OpenSource(const std::string& path) {
  auto file = std::make_unique<FileClassT>(path);
  Require(file->Open(OpenMode::kReadOnly), kIxCannotOpen);
  return file;
}

// The merge reads each partition by its own header and writes by the index's. A record count is
// believed only as far as the partition's tables bear it out.
bool FitsIndex(const PartitionHeader& partition, const IndexingOptionsT& index) {
  // The table of weights may lack the last record, so 10 weights allow a record count of up to 11,
  // but not 12. The index type matters only for a partition that has word lists.
  const IndexingOptionsT& own = partition.options;
  return (!partition.hasWordLists || own.indexType == index.indexType) &&
         own.RecordDataLayout().HoldsSameItemsAs(index.RecordDataLayout()) &&
         own.RecordIdLayout().HoldsSameItemsAs(index.RecordIdLayout()) &&
         (!partition.hasDocumentWeights ||
          partition.recordCount <= partition.weights.length / kFloatSize + 1);
}

}  // namespace

void IndexOptimizerT::LoadIndexFile(const std::string& path, uint32_t offset, uint32_t count) {
  const std::unique_ptr<FileClassT> file = OpenSource(path);
  for (uint32_t i = 0; i < count; ++i) {
    LoadPartition(std::make_unique<FileClassT>(*file, kPartitionWindowSize), offset);
    PrintDiagnostic("\nNum Index Partitions Loaded :%d", i + 1);
    offset += readers_.back()->Header().length;
  }
}

void IndexOptimizerT::AddIndexPartition(const std::string& path, uint32_t offset) {
  LoadPartition(OpenSource(path), offset);
}

void IndexOptimizerT::LoadPartition(std::unique_ptr<FileClassT> file, uint32_t offset) {
  Require(readers_.size() < kMaxPartitions, kIxGeneralError);
  Require(file->Seek(offset), kIxSeekError);
  // The position in readers_ is the number by which DictionaryMerge picks a disk decoder, so it
  // has to count from 0 without gaps.
  auto reader = std::make_unique<PartitionReaderT>(readers_.size());
  reader->ReadHeader(*file);
  // Keeps the total below the largest 32-bit number, so neither this subtraction nor the sum of a
  // record base and a record can wrap.
  Require(reader->RecordCount() < std::numeric_limits<uint32_t>::max() - totalRecords_, kIxCorrupt);
  // After partitions of 100 and 50 records the base is 150, and this partition's record 1 is
  // record 151 of the span.
  reader->SetRecordBase(totalRecords_);
  totalRecords_ += reader->RecordCount();
  files_.push_back(std::move(file));
  readers_.push_back(std::move(reader));
}

void IndexOptimizerT::CloseAllPartitions() {
  readers_.clear();
  files_.clear();
}

void IndexOptimizerT::StartOptimizationSession(const IndexingOptionsT& options,
                                               const ZephrelRecordDeleterT* deleted,
                                               uint32_t firstRecord) {
  for (const auto& reader : readers_) Require(FitsIndex(reader->Header(), options), kIxCorrupt);
  // SetRecordInfo changes these options, so its call has to come after this one.
  header_.options = options;
  numbers_.SetUpRecordNumCompressorTable(deleted, firstRecord, totalRecords_);
}

void IndexOptimizerT::Optimize(Status status) {
  OptimizePartitionRecordCount();
  if (header_.recordCount == 0) return status.Set(kIxNothingLeft);
  OptimizeWordIndex(status);
  OptimizeRecordTable();
  OptimizeRecordIDs(status);
  OptimizeRecordData(status);
  TemporaryFile file = RequireTemporaryFile();
  // The steps run from left to right and stop at the first failure. The blank header holds the
  // place of the full one, which comes last.
  Require(WriteBlankHeader(*file) && CopyDataToDataFile(nullptr, 0, status) && WriteFullHeader(),
          kIxReadError);
  // Set only here, so that an exception in an earlier step leaves no half-written file to be
  // fetched.
  result_ = std::move(file);
}

void IndexOptimizerT::OptimizeWordIndex(Status status) {
  DictionaryMerge(readers_, header_.Mode(), numbers_, StartDictionary()).Run(status);
  EndDictionary();
}

// Visits the partition's own numbers of its surviving records.
template <typename Visit>
void IndexOptimizerT::ForEachSurvivor(const PartitionReaderT& reader, Visit visit) const {
  for (uint32_t record = 1; record <= reader.RecordCount(); ++record) {
    if (!numbers_.IsRecordDeleted(reader.RecordBase() + record)) visit(record);
  }
}

// Visits the survivors' Longs in the section of weights or of word counts. A session's last record
// is in neither when it got no word, and has the value `absent`.
template <typename Visit>
void IndexOptimizerT::ForEachSurvivorsEntry(const PartitionReaderT& reader, uint32_t start,
                                            uint32_t absent, Visit visit) const {
  FileClassT section(reader.File(), kDefaultBufferSize);
  ForEachSurvivor(reader, [&](uint32_t record) {
    uint32_t value = absent;
    // The length of the weights bounds the word counts too, as both have a Long for each record.
    // With 10 weights, record 10 is read at 9 Longs from the start and record 11 gets `absent`.
    if (record <= reader.Header().weights.length / kFloatSize) {
      Require(section.Seek(reader.Start() + start + (record - 1) * kLongSize), kIxSeekError);
      Require(section.ReadLong(value), kIxReadError);
    }
    visit(value);
  });
}

void IndexOptimizerT::OptimizeRecordTable() {
  const auto hasWeights = [](const auto& reader) { return reader->Header().hasDocumentWeights; };
  // One partition without weights is enough to leave the table out, since its records would have
  // no entries.
  if (!std::ranges::all_of(readers_, hasWeights)) return;
  WeightRange range;
  // This pass fills `range`, which the compression takes, so it has to come first.
  TemporaryFile weights = OptimizeDocumentWeightTable(range);
  CompressRecordTable(OptimizeWordCounts(), std::move(weights), range);
}

TemporaryFile IndexOptimizerT::OptimizeDocumentWeightTable(WeightRange& range) const {
  TemporaryFile file = RequireTemporaryFile();
  const auto absent =
      std::bit_cast<uint32_t>(EmptyRecordWeight(header_.options.Relevance()).weight);
  for (const auto& reader : readers_) {
    ForEachSurvivorsEntry(*reader, reader->Header().weights.start, absent, [&](uint32_t bits) {
      range.Include(std::bit_cast<float>(bits));
      Require(file->WriteLong(bits), kIxWriteError);
    });
  }
  return file;
}

TemporaryFile IndexOptimizerT::OptimizeWordCounts() const {
  TemporaryFile file = RequireTemporaryFile();
  const uint32_t absent = EmptyRecordWeight(header_.options.Relevance()).count;
  for (const auto& reader : readers_) {
    ForEachSurvivorsEntry(*reader, reader->Header().wordCountsStart, absent, [&](uint32_t count) {
      Require(count != 0, kIxCorrupt);
      Require(file->WriteLong(count), kIxWriteError);
    });
  }
  return file;
}

void IndexOptimizerT::OptimizeRecordIDs(Status status) {
  RecordItemWriter ids(header_.options.RecordIdLayout());
  const uint32_t longest = header_.options.RecordIdLayout().longestItem;
  if (!ids.Keeps() || longest == 0) return;
  Require(longest <= std::numeric_limits<uint16_t>::max(), kIxCorrupt);
  std::vector<uint8_t> buffer(longest);
  for (const auto& reader : readers_) {
    ForEachSurvivor(*reader, [&](uint32_t record) {
      status.Checkpoint();
      ids.Store({buffer.data(), reader->ReadRecordID(buffer, record)});
    });
  }
  recordIds_ = ids.Finish();
}

void IndexOptimizerT::OptimizeRecordData(Status status) {
  RecordItemWriter data(header_.options.RecordDataLayout());
  if (!data.Keeps() || header_.options.RecordDataLayout().longestItem == 0) return;
  std::array<uint8_t, kRecordDataChunkSize> chunk;
  for (const auto& reader : readers_) {
    ForEachSurvivor(*reader, [&](uint32_t record) {
      status.Checkpoint();
      // Each record needs a fresh cursor. Store begins the item with the first chunk, and
      // StoreMore adds to it until the cursor reaches the end, so 2500 bytes take three reads when
      // each fills the chunk as far as it can.
      ZephrelDataCursorT cursor = {};
      data.Store({chunk.data(), reader->ReadRecordInfo(chunk, record, cursor)});
      while (!cursor.end) {
        Require(data.StoreMore({chunk.data(), reader->ReadMoreRecordInfo(chunk, cursor)}),
                kIxCorrupt);
      }
    });
  }
  recordData_ = data.Finish();
}

}  // namespace zephrel
