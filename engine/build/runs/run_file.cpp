/*
 * Keeps runs in one file and a fixed-size record for each of them in a log, so that any run can be
 * found by its number. A run is written between BeginIndexRun and EndIndexRun, which share run_
 * with ReadIndexRunInfo; reading another run's record in between would overwrite the one being
 * built.
 */
#include "engine/build/runs/run_file.h"

#include <algorithm>
#include <ctime>
#include <string_view>

namespace zephrel {
namespace {

constexpr uint32_t kLogHeaderCopies = 2;
constexpr std::string_view kLogFiller = "Zub ";
constexpr int kLogFillerRepeats = 100;

}  // namespace

MFileT::MFileT(bool safe) : safe_(safe) {
  runs_.reset(std::make_unique<FileClassT>().release());
  log_.reset(std::make_unique<FileClassT>().release());
}

bool MFileT::Open(OpenMode mode) {
  if (runs_->Open(mode) && log_->Open(mode) && SetBuffer(kStreamingBufferSize) &&
      (mode != OpenMode::kCreate || FillLog())) {
    return true;
  }
  Close();
  return false;
}

bool MFileT::FillLog() {
  // These 400 bytes reach past the two 24-byte headers, so the first run record, at offset 48,
  // replaces filler.
  for (int i = 0; i < kLogFillerRepeats; ++i) {
    if (!log_->Write(AsBytes(kLogFiller))) return false;
  }
  return true;
}

bool MFileT::Close() {
  // Both files are closed even if one fails, and one that was handed over counts as closed.
  const bool runsClosed = !runs_ || runs_->Close();
  return (!log_ || log_->Close()) && runsClosed;
}

bool MFileT::Delete() {
  const bool runsDeleted = Discard(runs_);
  return Discard(log_) && runsDeleted;
}

void MFileT::BeginIndexRun() { run_ = {.offset = runs_->GetPosition()}; }

bool MFileT::EndIndexRun(const RunValues& values) {
  run_.length = runs_->GetPosition() - run_.offset;
  run_.values = values;
  // The run's data go to disk before the log mentions them, and the header follows the record it
  // refers to.
  if (safe_ && !runs_->Flush()) return false;
  if (!log_->Seek(LogOffsetOfRun(runCount_)) || !log_->Write(&run_, sizeof run_)) return false;
  if (safe_ && !WriteLogHeader()) return false;
  // A run that failed is not counted, so its number and log record are used again.
  ++runCount_;
  return true;
}

// The stamps of the two copies always differ, so that a reader can tell the newer one.
bool MFileT::WriteLogHeader() {
  // Two runs ending in the same second still get different stamps: after 1000 comes 1001.
  lastStamp_ = std::max(static_cast<uint32_t>(std::time(nullptr)), lastStamp_ + 1);
  const LogHeader header = {.stamp = lastStamp_, .runNumber = runCount_, .stampAgain = lastStamp_};
  // Even runs use the first copy and odd ones the second, which leaves the previous run's header
  // intact during the write.
  return log_->Seek(runCount_ % kLogHeaderCopies * sizeof header) &&
         log_->Write(&header, sizeof header) && log_->Flush();
}

bool MFileT::ReadIndexRunInfo(uint32_t number) {
  currentRunNumber_ = number;
  return log_->Seek(LogOffsetOfRun(number)) && log_->Read(&run_, sizeof run_);
}

// The readers of a merge take turns, so reading ahead for one of them would be wasted.
bool MFileT::Read(std::span<uint8_t> bytes) {
  const uint32_t position = runs_->GetPosition();
  return runs_->ReadAt(position, bytes) == bytes.size() &&
         Seek(position + static_cast<uint32_t>(bytes.size()));
}

uint32_t MFileT::LogOffsetOfRun(uint32_t number) {
  return kLogHeaderCopies * sizeof(LogHeader) + number * sizeof(RunRecord);
}

}  // namespace zephrel
