#include "engine/build/compressor/index_compressor.h"

#include <array>

#include "engine/build/compressor/merged_run.h"
#include "engine/build/compressor/record_table_coder.h"
#include "engine/core/base/diagnostics.h"
#include "engine/core/base/progress.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

// The part of the compressor's progress that the words take.
constexpr double kWordLoopShare = 0.6;

struct SectionSource {
  TemporaryFile& file;
  uint32_t& start;
  uint32_t* length = nullptr;
};

// The interface gives one status for whatever read or write fails while a section is coded.
template <typename Step>
void ReportingGeneralError(Step step) try {
  step();
} catch (const StatusError& error) {
  Require(error.code != kIxReadError && error.code != kIxWriteError, kIxGeneralError);
  throw;
}

}  // namespace

void IndexCompressorT::SetDocumentWeightInfo(float smallest, float largest, float step) {
  header_.smallestWeight = smallest;
  header_.largestWeight = largest;
  header_.weightStep = step;
}

void IndexCompressorT::CompressIndex(IndexCompressDataInfoT info, Status status) {
  emptySession_ = !(info.wordsIndexed || info.recordDataStored || info.recordIdsStored) ||
                  !(info.mergedRun || info.recordData.table || info.recordIds.table);
  if (emptySession_) CleanUpFilesFromEmptySession(info);
  header_.options = info.options;
  header_.recordCount = info.recordCount;
  recordData_ = std::move(info.recordData);
  recordIds_ = std::move(info.recordIds);
  if (info.countFile) {
    CompressRecordTable(std::move(info.countFile), std::move(info.weightFile), info.weights);
  }
  ReportingGeneralError([&] {
    StartDictionary();
    if (info.mergedRun) ProcessTemporaryIndexFile(*info.mergedRun, status);
    EndDictionary();
  });
  Require(Discard(info.mergedRun), kIxCannotDelete);
}

void IndexCompressorT::CleanUpFilesFromEmptySession(IndexCompressDataInfoT& info) {
  info = {.recordCount = info.recordCount, .options = info.options};
}

void IndexCompressorT::CompressRecordTable(TemporaryFile counts, TemporaryFile weights,
                                           WeightRange range) {
  header_.hasDocumentWeights = true;
  wordCounts_ = std::move(counts);
  weights_ = std::move(weights);
  termFrequencies_ = RequireTemporaryFile();
  ReportingGeneralError([&] {
    const float step = CompressTermFrequencyFile(*wordCounts_, *weights_, range, *termFrequencies_);
    SetDocumentWeightInfo(range.smallest, range.largest, step);
  });
}

DictionaryWriter& IndexCompressorT::StartDictionary() {
  dictionary_ = std::make_unique<DictionaryWriter>(header_.Mode());
  return *dictionary_;
}

void IndexCompressorT::EndDictionary() {
  wordData_ = dictionary_->Finish();
  header_.wordCount = dictionary_->WordCount();
  header_.hasWordLists = wordData_ != nullptr;
}

void IndexCompressorT::ProcessTemporaryIndexFile(FileClassT& mergedRun, Status status) {
  const Progress progress(progress_,
                          Progress(progress_, progressTarget_).ValueAt(kWordLoopShare, 1));
  MergedRun run(mergedRun, header_.Mode());
  while (run.ReadWord()) {
    status.Checkpoint();
    progress.Report(run.Position(), run.Length());
    run.CompressEntries(dictionary_->StartWord());
    dictionary_->EndWord(run.Key(), run.Counts().occurrences);
  }
  progress.Finish();
}

bool IndexCompressorT::WriteBlankHeader(FileClassT& partition) {
  partition_ = &partition;
  headerPosition_ = partition.GetPosition();
  return partition.Seek(headerPosition_ + kDictionaryHeaderOffset) &&
         dictionary_->Tree().WriteBlankHeader(partition) && partition.Seek(headerPosition_) &&
         header_.Write(partition);
}

bool IndexCompressorT::CopyDataToDataFile(uint32_t* progress, uint32_t target, Status status) {
  const std::array<SectionSource, 8> sections = {{
      {wordData_, header_.wordData.start, &header_.wordData.length},
      {wordCounts_, header_.wordCountsStart},
      {termFrequencies_, header_.termFrequencies.start, &header_.termFrequencies.length},
      {weights_, header_.weights.start, &header_.weights.length},
      {recordData_.table, header_.recordInfoTableStart},
      {recordData_.data, header_.recordDataStart},
      {recordIds_.table, header_.recordIdTableStart},
      {recordIds_.data, header_.recordIdDataStart},
  }};
  double total = 0;
  for (const SectionSource& section : sections)
    total += section.file ? section.file->GetLength() : 0;

  status.Checkpoint();
  if (!dictionary_->Tree().CopyDataToDataFile()) return false;
  for (const SectionSource& section : sections) {
    status.Checkpoint();
    if (section.file) {
      const uint32_t start = partition_->GetPosition();
      const uint32_t end = Progress(progress, target).ValueAt(section.file->GetLength(), total);
      if (!partition_->CopyAll(*section.file, 0, progress, end)) return false;
      if (!Discard(section.file)) return false;
      section.start = start - headerPosition_;
      if (section.length) *section.length = partition_->GetPosition() - start;
    }
    if (&section.file == &recordData_.table) {
      PrintDiagnostic("\nRecord Info Table 2: %d", partition_->GetPosition());
    }
  }
  status.Checkpoint();  // A cancel during the last copy must not pass for a finished partition.
  return true;
}

bool IndexCompressorT::WriteFullHeader() {
  header_.length = partition_->GetPosition() - headerPosition_;
  return partition_->Seek(headerPosition_) && header_.Write(*partition_) &&
         dictionary_->Tree().WriteFullHeader();
}

}  // namespace zephrel
