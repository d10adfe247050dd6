/*
 * Drives an indexing session from its first key to a closed partition file. Keys pass through
 * IndexKey into the run builder, whose runs are ended whenever it reports itself full; words also
 * feed the weight calculator, and record data and ids go to writers of their own. IncrementRecord
 * closes a record, and the last one is closed when the session ends. EndIndexingSession then
 * merges the runs, hands the results to the compressor and writes the partition. All of this state
 * lives in Session, which Running() demands.
 */
#include "engine/build/indexer.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/build/document_weights.h"
#include "engine/build/record_item_writer.h"
#include "engine/build/runs/merge.h"
#include "engine/build/runs/run_builder.h"
#include "engine/core/base/progress.h"
#include "engine/core/format/keys.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr uint32_t kHashTableSize = 16384;
// At most this many distinct words of one record count towards its weight.
constexpr uint16_t kWeightSlots = 2000;
constexpr size_t kMaxFieldNameLength = 120;
constexpr size_t kMaxFinalNameLength = 2048;
// The compressor is given this part of the progress range, 880 of 1000, which leaves the rest for
// copying the data.
constexpr double kCompressedShare = 0.88;

// The length is checked first, since both the cast to a byte and the copy into the fixed text rely
// on it.
WordTypeT WordOf(std::string_view key) {
  Require(key.size() <= kMaxKeyLength, kIxBadKeyLength);
  WordTypeT word = {.length = static_cast<uint8_t>(key.size())};
  std::ranges::copy(key, word.text);
  return word;
}

RunValues ValuesOf(const WordTypeT& word) { return std::to_array(word.values); }

std::unique_ptr<MFileT> CreateRunFile() {
  auto runs = std::make_unique<MFileT>();
  Require(runs->Open(OpenMode::kCreate), kIxGeneralError);
  return runs;
}

// The merge takes two thirds of what is left of the range.
uint32_t MergeTarget(uint32_t* progress, uint32_t range) {
  const uint32_t base = Progress(progress, range).Start();
  // The inner minimum keeps the unsigned difference from wrapping when the start lies past the
  // range. The result is never below the start: from 0, a range of 90 gives 60.
  return std::max(base, (range - std::min(base, range)) / 3 * 2);
}

}  // namespace

// Everything that exists only between the start of a session and its end.
struct IndexerT::Session {
  explicit Session(const IndexingOptionsT& sessionOptions);

  // The run builder and the merge work in the same memory, so the builder must have finished
  // before a merge begins.
  WorkAreas Areas() { return {memory[0], memory[1], memory[2]}; }
  TemporaryFile MergeRuns(uint32_t* progress, uint32_t range, Status status);
  IndexCompressDataInfoT HandOver(TemporaryFile mergedRun);

  // Members are initialised in the order of their declaration, and the builder and both writers
  // are built from the options and the memory, so these two have to stay in front.
  const IndexingOptionsT options;
  std::array<std::array<uint8_t, kWorkAreaSize>, std::tuple_size_v<WorkAreas>> memory;
  std::unique_ptr<MFileT> runs = CreateRunFile();
  RunBuilderT builder;
  DocWeightCalculatorT weights{kWeightSlots};
  TemporaryFile weightFile;  // This and the next are null for record lists.
  TemporaryFile countFile;
  RecordItemWriter recordData;
  RecordItemWriter recordIds;
  // The number of the current record. As it starts from 1, it is also the count of records at the
  // end of the session.
  uint32_t record = 1;
  bool wordsIndexed = false;
};

IndexerT::Session::Session(const IndexingOptionsT& sessionOptions)
    : options(sessionOptions),
      builder(kHashTableSize, options.Mode(), Areas()),
      recordData(options.RecordDataLayout()),
      recordIds(options.RecordIdLayout()) {
  builder.SetOutput(*runs);
  // For record lists the calculator keeps its null files and stores nothing, and IndexWordSpecial
  // gives it no words.
  if (options.Mode() == ListMode::kRecord) return;
  weightFile = RequireTemporaryFile();
  countFile = RequireTemporaryFile();
  weights.SetOutputFiles(weightFile.get(), countFile.get());
}

TemporaryFile IndexerT::Session::MergeRuns(uint32_t* progress, uint32_t range, Status status) {
  // The last run has to be ended while the builder's output file is still here; after this the
  // file goes to the merge.
  builder.EndIndexing({});
  MergeT merge(Areas());
  merge.MergeMergeFile(std::move(runs), progress, MergeTarget(progress, range), status);
  Require(merge.GetFinishedMergeFile().DeleteLogFileOnly(), kIxCannotDelete);
  return merge.GetOutputIndexFile();
}

IndexCompressDataInfoT IndexerT::Session::HandOver(TemporaryFile mergedRun) {
  // Closes the last record, which no IncrementRecord has ended. It may still write to both files
  // and widen the range, so it must come before they are handed over below.
  weights.CalculateFinalDocumentWeight(options.Relevance());
  return {.mergedRun = std::move(mergedRun),
          .countFile = std::move(countFile),
          .weightFile = std::move(weightFile),
          .recordData = recordData.Finish(),
          .recordIds = recordIds.Finish(),
          .wordsIndexed = wordsIndexed,
          .recordDataStored = recordData.Count() > 0,
          .recordIdsStored = recordIds.Count() > 0,
          .recordCount = record,
          .weights = weights.Range(),
          .options = options};
}

IndexerT::IndexerT() = default;
// The session's temporary files go with the indexer, also when a failed activation destroys it
// without an abort.
IndexerT::~IndexerT() = default;

void IndexerT::StartTextIndexingSession(const IndexingOptionsT& options) {
  Require(IsListMode(options.indexType), kIxNotReadyForIndexing);
  // The new session is built completely before it replaces one that is still open, so a throw from
  // its constructor leaves the old one in place.
  session_ = std::make_unique<Session>(options);
}

IndexerT::Session& IndexerT::Running() {
  Require(session_ != nullptr, kIxNotReadyForIndexing);
  return *session_;
}

inline void IndexerT::IndexKey(const WordTypeT& key, uint32_t flags) {
  RunBuilderT& builder = Running().builder;
  RunBuilderT::Result result = builder.IndexWord(key, flags);
  // A full table has not taken the key, so the key is indexed again once the run is ended, and a
  // second refusal throws. A full run has taken it, so below only the run is ended.
  if (result == RunBuilderT::Result::kTableFull) {
    builder.EndIndexRun(ValuesOf(key));
    result = builder.IndexWord(key, flags);
    Require(result != RunBuilderT::Result::kTableFull, kIxGeneralError);
  }
  if (result == RunBuilderT::Result::kRunFull) builder.EndIndexRun(ValuesOf(key));
}

void IndexerT::IndexWordSpecial(const WordTypeT& word, uint32_t flags) {
  if (word.length == 0) return;
  // This throws when no session is open, which is why session_ can be used directly afterwards.
  IndexKey(word, flags);
  session_->wordsIndexed = true;
  // Keys with either flag are indexed but add nothing to the record's weight.
  if (session_->weightFile && !(flags & (kIxWordOncePerRun | kIxWordSamePosition))) {
    session_->weights.AddWordForDocumentWeight(AsText({word.text, word.length}));
  }
}

void IndexerT::StartField(std::string_view name) {
  // Field names, like numbers, go straight to IndexKey: they neither count towards the weight nor
  // set wordsIndexed, so a session with nothing else ends as empty. An empty or overlong name is
  // ignored.
  if (!name.empty() && name.size() <= kMaxFieldNameLength) IndexKey(WordOf(name), 0);
}

void IndexerT::IndexRecordID(std::string_view id) {
  Require(!id.empty() && id.size() <= kIxMaxIndexedRecordIdLength, kIxBadKeyLength);
  // The flag keeps the id out of the weight, yet the id does set wordsIndexed.
  IndexWordSpecial(WordOf(kRecordIdKeyType + std::string(id)), kIxWordSamePosition);
}

void IndexerT::IndexNumber(std::string_view field, uint32_t value) {
  for (uint32_t level = 1; level <= kNumberLevels; ++level) IndexNumberInfo(field, level, value);
}

void IndexerT::IndexNumberInfo(std::string_view field, uint32_t level, uint32_t value) {
  // Each level indexes the start of the block that holds the value at that level. Level 1 comes
  // first and is the only one without the same-position flag.
  IndexKey(WordOf(NumberKey(field, level, NumberBlockStart(level, value))),
           level == 1 ? 0 : kIxWordSamePosition);
}

void IndexerT::IncrementRecord(const WordTypeT* scratch) {
  Session& session = Running();
  session.weights.CalculateDocumentWeight(session.options.Relevance());
  const bool hadKeys = session.builder.IncrementRecord(scratch ? ValuesOf(*scratch) : RunValues());
  ++session.record;
  // Checked last, so the weight is already stored and the session stands at the next record when
  // this throws.
  Require(hadKeys, kIxEmptyRecord);
}

void IndexerT::StoreRecordData(ByteView data) { Running().recordData.Store(data); }

void IndexerT::StoreMoreRecordData(ByteView data) {
  Require(Running().recordData.StoreMore(data), kIxRecordDataCountMismatch);
}

void IndexerT::StoreRecordID(ByteView id) { Running().recordIds.Store(id); }

void IndexerT::SetFinalIndexDataFileNameAndPosition(std::string_view directory,
                                                    std::string_view name) {
  // If either name is too long, both earlier values stay as they were.
  if (directory.size() > kMaxFinalNameLength || name.size() > kMaxFinalNameLength) return;
  finalDirectory_ = directory;
  finalName_ = name;
}

uint32_t IndexerT::GetDiskSpaceUsage() const {
  if (!session_) return 0;
  const uint64_t bytes =
      session_->builder.GetDiskSpaceUsage() + session_->recordData.GetDiskSpaceUsage();
  // The cap keeps a large total from wrapping: 5,000,000,000 bytes are reported as 4,294,967,295.
  return static_cast<uint32_t>(std::min<uint64_t>(bytes, std::numeric_limits<uint32_t>::max()));
}

void IndexerT::EndIndexingSession(uint32_t* progress, uint32_t range, Status status) {
  // Both checks come before the session is moved out, so after a mismatch it is still open and can
  // be continued or aborted.
  Require(Running().recordIds.Covers(session_->record), kIxRecordIdCountMismatch);
  Require(session_->recordData.Covers(session_->record), kIxRecordDataCountMismatch);
  // From here on the session belongs to this call, and its files are released whether the call
  // returns or throws.
  const std::unique_ptr<Session> session = std::move(session_);
  empty_ = !session->wordsIndexed;
  if (!empty_) {
    IndexCompressDataInfoT info = session->HandOver(session->MergeRuns(progress, range, status));
    IndexCompressorT compressor;
    compressor.SetProgressInformation(progress, static_cast<uint32_t>(kCompressedShare * range));
    compressor.CompressIndex(std::move(info), status);
    WritePartition(compressor, progress, range, status);
  }
  Progress(progress, range).Finish();
}

void IndexerT::WritePartition(IndexCompressorT& compressor, uint32_t* progress, uint32_t range,
                              Status status) {
  // The directory and the name are joined as they stand, so the directory has to end with its own
  // separator.
  TemporaryFile file =
      finalName_ ? CreateTemporaryFile(finalDirectory_ + *finalName_) : CreateTemporaryFile();
  Require(file != nullptr, kIxCannotOpen);
  Require(compressor.WriteBlankHeader(*file), kIxWriteError);
  Require(compressor.CopyDataToDataFile(progress, range, status), kIxGeneralError);
  // The full header has to wait until the data has been copied.
  Require(compressor.WriteFullHeader(), kIxWriteError);
  Require(file->Close(), kIxCannotClose);
  // Reached only when every step has succeeded, so a failure leaves the earlier partition_ in
  // place.
  partition_ = std::move(file);
}

// Also drops a partition that is already finished, and does nothing when there is neither.
void IndexerT::AbortIndexingSession() {
  session_.reset();
  partition_.reset();
}

}  // namespace zephrel
