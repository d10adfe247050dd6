// The work of embedding an index in one PDF.

#pragma once

#include <memory>

#include "indexing/builder/index_builder.h"

namespace quelvix {

// The index is built beside a temporary definition file. Both go when the job does.
class EmbeddingJob {
 public:
  enum class State {
    kNew,
    kCollecting,
    kStartingBuild,
    kBuilding,
    kBuildFinished,
    kEmbedding,
    // No step leaves these three.
    kSaved,
    kStopped,  // By the progress procedure.
    kFailed,
  };

  EmbeddingJob(CHXPathName documentPath, OwnedDocument document, CHXPathName definition,
               Progress progress, bool silent);
  ~EmbeddingJob();

  // Writes and loads the definition file. The job has failed when that does.
  void AddBuildJob();

  State GetState() const { return state_; }
  // Works for one slice of processor time. A host error fails the job, and travels on.
  void Step();
  // Gives up what is left of the build. False while its thread still runs: call again later.
  bool Abort();

  // From the moment the index is in the document until it has been stamped by the job's save.
  bool IsSavingFreshIndex() const { return savingFreshIndex_; }
  int32_t SkippedDocuments() const { return skippedDocuments_; }

 private:
  static void ZamDocWillSaveNotification(ZamDoc objects, int16_t stage, void* self);

  // Each step answers the next state.
  State TakeStep();
  State NewJobInit();
  State CollectFileList();
  State InitBuildProcess() const;
  State BuildNewIndex();
  State FinishBuild();
  State IndexingJobFinished();
  State EmbedTheIndexStream();
  State Report(int32_t code, State next) const;

  bool SaveWithIndex();
  void CleanUpPDXTempFiles();

  CHXPathName documentPath_;
  OwnedDocument document_;
  CHXPathName definition_;
  CHXPathName indexFolder_;
  Progress progress_;
  bool silent_;

  State state_ = State::kNew;
  std::unique_ptr<CIndex> builder_;
  int32_t skippedDocuments_ = 0;
  bool savingFreshIndex_ = false;
};

}  // namespace quelvix
