#pragma once

#include <array>
#include <cstdint>

#include "engine/build/runs/run_format.h"
#include "engine/core/base/bytes.h"
#include "engine/core/io/temporary_file.h"

namespace zephrel {

// A temporary file of runs, one after another, and the log that says where each of them lies. Both
// leave the disk with this object. In safe mode every run reaches the disk as it ends, and the log
// notes its number in the older of two stamped headers.
class MFileT {
 public:
  explicit MFileT(bool safe = false);

  // kCreate makes both files and kUpdate opens them again.
  bool Open(OpenMode mode);
  bool Close();
  bool Delete();
  bool DeleteLogFileOnly() { return Discard(log_); }
  bool SetBuffer(uint32_t size) { return runs_->SetBuff(size); }

  // Hands the run file over.
  TemporaryFile GetRunFile() { return std::move(runs_); }
  FileClassT* GetLogFile() { return log_.get(); }
  uint32_t GetDataFileLength() { return runs_ ? runs_->GetLength() : 0; }
  uint32_t RunCount() const { return runCount_; }

  void BeginIndexRun();
  // Takes a length-prefixed key.
  bool WriteWord(const uint8_t* key) {
    ++run_.words;
    return runs_->Write(key, key[0] + 1);
  }
  bool WriteWordRec(const WordRecT& record) { return runs_->Write(&record, sizeof record); }
  bool WriteBlock(ByteView entries) { return runs_->Write(entries); }
  bool EndIndexRun(const RunValues& values);

  // Both make a run of the log, counted from 0, the current one.
  bool ReadIndexRunInfo(uint32_t number);
  bool ReadNextRunInfo() { return ReadIndexRunInfo(currentRunNumber_ + 1); }
  uint32_t GetCurrentRunNumber() const { return currentRunNumber_; }
  uint32_t OffsetOfRun() const { return run_.offset; }
  uint32_t LengthOfRun() const { return run_.length; }

  bool Seek(uint32_t offset) { return runs_->Seek(offset); }
  bool Read(std::span<uint8_t> bytes);

 private:
  struct RunRecord {
    uint32_t offset = 0;
    uint32_t length = 0;
    uint32_t words = 0;
    RunValues values{};
  };

  struct LogHeader {
    uint32_t reserved1 = 0;
    uint32_t stamp = 0;
    uint32_t runNumber = 0;
    uint32_t reserved2 = 0;
    uint32_t stampAgain = 0;
    uint32_t reserved3 = 0;
  };

  static uint32_t LogOffsetOfRun(uint32_t number);
  bool FillLog();
  bool WriteLogHeader();

  TemporaryFile runs_;
  TemporaryFile log_;
  bool safe_;
  uint32_t lastStamp_ = 0;
  RunRecord run_;
  uint32_t currentRunNumber_ = 0;
  uint32_t runCount_ = 0;
};

}  // namespace zephrel
