#pragma once

#include <cstdint>
#include <memory>

#include "engine/build/compressor/dictionary_writer.h"
#include "engine/build/document_weights.h"
#include "engine/build/record_item_writer.h"
#include "engine/core/base/status.h"
#include "engine/core/format/partition_header.h"
#include "engine/core/io/temporary_file.h"

namespace zephrel {

// What an ended session hands to the compressor. Any of the files may be null.
struct IndexCompressDataInfoT {
  TemporaryFile mergedRun;
  TemporaryFile countFile;
  TemporaryFile weightFile;
  RecordItemFiles recordData;
  RecordItemFiles recordIds;
  bool wordsIndexed = false;
  bool recordDataStored = false;
  bool recordIdsStored = false;
  uint32_t recordCount = 0;
  WeightRange weights = {0, 0};
  IndexingOptionsT options;
};

// Writes one partition: CompressIndex prepares its sections in temporary files, and the three steps
// after it assemble them in the partition's file.
class IndexCompressorT {
 public:
  void SetProgressInformation(uint32_t* progress, uint32_t target) {
    progress_ = progress;
    progressTarget_ = target;
  }

  void SetDocumentWeightInfo(float smallest, float largest, float step);

  // A session that stored nothing at all gives a partition that is only a header.
  void CompressIndex(IndexCompressDataInfoT info, Status status);
  bool EmptySession() const { return emptySession_; }

  // Each is false when a file operation fails.
  bool WriteBlankHeader(FileClassT& partition);
  bool CopyDataToDataFile(uint32_t* progress, uint32_t target, Status status);
  bool WriteFullHeader();

 protected:
  // The steps and sections of CompressIndex, for a class that has its entries from elsewhere.
  void CompressRecordTable(TemporaryFile counts, TemporaryFile weights, WeightRange range);
  DictionaryWriter& StartDictionary();
  void EndDictionary();

  PartitionHeader header_;
  RecordItemFiles recordData_;
  RecordItemFiles recordIds_;

 private:
  static void CleanUpFilesFromEmptySession(IndexCompressDataInfoT& info);
  void ProcessTemporaryIndexFile(FileClassT& mergedRun, Status status);

  std::unique_ptr<DictionaryWriter> dictionary_;
  TemporaryFile wordData_;
  TemporaryFile wordCounts_;
  TemporaryFile termFrequencies_;
  TemporaryFile weights_;
  bool emptySession_ = false;
  uint32_t* progress_ = nullptr;
  uint32_t progressTarget_ = 0;
  FileClassT* partition_ = nullptr;
  uint32_t headerPosition_ = 0;
};

}  // namespace zephrel
