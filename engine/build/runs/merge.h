#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/build/runs/run_file.h"
#include "engine/build/runs/run_format.h"
#include "engine/build/runs/run_reader.h"
#include "engine/build/runs/run_tournament.h"
#include "engine/core/base/progress.h"
#include "engine/core/base/status.h"

namespace zephrel {

// Merges the runs of a file into one, in as few passes as its work areas allow. The entries of a
// key are joined in the order of their runs, which is the order of their records.
class MergeT {
 public:
  explicit MergeT(const WorkAreas& areas);

  // Takes a closed file and leaves a closed one. Every pass deletes its input.
  void MergeMergeFile(std::unique_ptr<MFileT> runs, uint32_t* progress, uint32_t range,
                      Status status);

  MFileT& GetFinishedMergeFile() { return *input_; }
  TemporaryFile GetOutputIndexFile() { return input_->GetRunFile(); }
  FileClassT* GetOutputLogFile() { return input_->GetLogFile(); }
  bool CloseDataFiles() { return input_->Close(); }

 private:
  void EstimatePass(uint32_t* progress, uint32_t range);
  void MergePass(Status status);
  void LoadRuns(uint32_t first, uint32_t count);
  void ProcessRuns(Status status);

  WorkAreas areas_;
  uint32_t runsPerGroup_;
  std::unique_ptr<MFileT> input_;
  std::unique_ptr<MFileT> output_;
  std::vector<RunT> runs_;
  RunTournament tournament_;
  Progress progress_;
  uint64_t bytesToProcess_ = 0;
  uint64_t bytesProcessed_ = 0;
};

}  // namespace zephrel
