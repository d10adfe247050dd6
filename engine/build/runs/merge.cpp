/*
 * Merges sorted runs in passes, each of which reads one file of runs and writes a new one that
 * becomes the next pass's input. A pass takes neighbouring runs in groups of up to runsPerGroup_
 * and makes one run of each group. For a group, LoadRuns gives each run a slice of the work areas
 * and enters it in the tournament, which ProcessRuns then empties key by key.
 */
#include "engine/build/runs/merge.h"

#include <algorithm>

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr uint32_t kSmallestBlock = 4096;
constexpr uint32_t kSmallestSlice = kSmallestBlock + RunT::kWordBufferSize;
// A pass reckons to read its input once for every digit of its run count in this base.
constexpr uint32_t kRunCountBase = 184320;

uint32_t DivideUp(uint32_t a, uint32_t b) { return (a + b - 1) / b; }

uint32_t DigitsOf(uint32_t runs) {
  uint32_t digits = 1;
  for (; runs >= kRunCountBase; runs /= kRunCountBase) ++digits;
  return digits;
}

uint32_t RunsPerArea(const WorkAreas& areas) {
  const auto smallest = std::ranges::min(areas, {}, [](auto area) { return area.size(); });
  return static_cast<uint32_t>(smallest.size() / kSmallestSlice);
}

}  // namespace

MergeT::MergeT(const WorkAreas& areas)
    : areas_(areas),
      runsPerGroup_(
          std::min<uint32_t>(RunsPerArea(areas) * areas.size(), RunTournament::kMaxRuns)) {
  // With one run per group a pass would write as many runs as it read, and the loop in
  // MergeMergeFile would not end.
  Require(runsPerGroup_ > 1, kIxOutOfMemory);
}

void MergeT::MergeMergeFile(std::unique_ptr<MFileT> runs, uint32_t* progress, uint32_t range,
                            Status status) {
  input_ = std::move(runs);
  // A lone run is left as it is, still closed and with no progress reported.
  if (input_->RunCount() < 2) return;
  bytesProcessed_ = 0;
  // With 10 runs per group, 25 runs become 3 and then 1.
  while (input_->RunCount() > 1) {
    EstimatePass(progress, range);
    MergePass(status);
  }
  progress_.Finish();
}

// Each pass sees only its own input, and goes on from the progress that the passes before it made.
void MergeT::EstimatePass(uint32_t* progress, uint32_t range) {
  progress_ = Progress(progress, range);
  bytesToProcess_ =
      uint64_t{input_->GetDataFileLength()} * DigitsOf(input_->RunCount()) + bytesProcessed_;
}

void MergeT::MergePass(Status status) {
  output_ = std::make_unique<MFileT>();
  Require(input_->Open(OpenMode::kUpdate) && output_->Open(OpenMode::kCreate), kIxGeneralError);
  for (uint32_t first = 0; first < input_->RunCount(); first += runsPerGroup_) {
    status.Checkpoint();
    output_->BeginIndexRun();
    LoadRuns(first, std::min(runsPerGroup_, input_->RunCount() - first));
    ProcessRuns(status);
    Require(output_->EndIndexRun({}), kIxWriteError);
  }
  Require(input_->Delete(), kIxCannotDelete);
  Require(output_->Close(), kIxWriteError);
  input_ = std::move(output_);
}

// The runs are dealt out over the areas, so that fewer runs get larger blocks.
void MergeT::LoadRuns(uint32_t first, uint32_t count) {
  // For 7 runs and three areas this gives 3 slices an area: runs 0 to 2, 3 to 5, and 6 alone. The
  // cap on runsPerGroup_ keeps every slice at kSmallestSlice or more.
  const uint32_t slicesPerArea = DivideUp(count, areas_.size());
  runs_.clear();
  // The tournament works with pointers to these runs, so the vector must not reallocate while it
  // is filled.
  runs_.reserve(count);
  tournament_.InitHeap();
  for (uint32_t i = 0; i < count; ++i) {
    const std::span<uint8_t> area = areas_[i / slicesPerArea];
    const size_t size = area.size() / slicesPerArea;
    RunT& run = runs_.emplace_back(area.subspan(i % slicesPerArea * size, size));
    run.SetInputAndOutputFiles(*input_, *output_);
    Require(input_->ReadIndexRunInfo(first + i), kIxReadError);
    if (run.StartRun(input_->OffsetOfRun(), input_->LengthOfRun())) {
      tournament_.HeapInsertInitialKey(run);
    }
  }
  tournament_.HeapStart();
}

void MergeT::ProcessRuns(Status status) {
  while (RunT* first = tournament_.GetSmallestRun()) {
    bytesProcessed_ += first->WriteWord(tournament_.MergedCounts());
    // The count is read once, before the heap changes. Each turn takes the run then on top, copies
    // its entries and moves it on to its next key, or drops it at its end.
    for (uint32_t left = tournament_.MergeCount(); left > 0; --left) {
      status.Checkpoint();
      RunT& run = *tournament_.GetSmallestRun();
      bytesProcessed_ += run.WriteIndex();
      progress_.Report(bytesProcessed_, bytesToProcess_);
      if (run.ReadWord()) {
        tournament_.HeapReInsertKey();
      } else {
        tournament_.HeapDeleteLastKey();
      }
    }
  }
}

}  // namespace zephrel
