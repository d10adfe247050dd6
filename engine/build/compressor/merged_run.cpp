/*
 * Streams the merged run from its beginning and feeds the entries of each key to a
 * PostingListWriter. The file position is the only cursor: ReadWord takes the length, the key and
 * the counts, and CompressEntries must then consume exactly counts_.entries entries, or the next
 * ReadWord would start in the middle of them.
 */
#include "engine/build/compressor/merged_run.h"

#include <algorithm>
#include <span>

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr uint32_t kBatchEntries = 100;

}  // namespace

MergedRun::MergedRun(FileClassT& file, ListMode mode) : file_(file), mode_(mode) {
  Require(file.Open(OpenMode::kUpdate) && file.SeekBeginning(), kIxCannotOpen);
  length_ = file.GetLength();
}

bool MergedRun::ReadWord() {
  // The run may end only here, before a length byte; a key or counts cut short after it throw.
  const FileClassT::CharResult result = file_.GetCh(keyLength_);
  if (result == FileClassT::CharResult::kEnd) return false;
  Require(result == FileClassT::CharResult::kRead && file_.Read(key_.data(), keyLength_) &&
              file_.Read(&counts_, sizeof counts_),
          kIxGeneralError);
  return true;
}

void MergedRun::CompressEntries(PostingListWriter& list) {
  switch (mode_) {
    case ListMode::kRecord: return CompressRecordModeIndex(list);
    case ListMode::kWord: return CompressWordModeIndex(list);
    case ListMode::kIdf: return CompressIdfModeIndex(list);
  }
}

template <typename Entry, typename Visit>
void MergedRun::ForEachEntry(Visit visit) {
  std::array<Entry, kBatchEntries> buffer;
  // 250 entries are read as 100, 100 and 50, and zero entries read nothing.
  for (uint32_t left = counts_.entries; left > 0;) {
    const auto batch = std::span(buffer).first(std::min(left, kBatchEntries));
    Require(file_.Read(batch.data(), batch.size_bytes()), kIxGeneralError);
    std::ranges::for_each(batch, visit);
    left -= batch.size();
  }
}

void MergedRun::CompressRecordModeIndex(PostingListWriter& list) {
  // The run holds bare record numbers in this mode, so the count is supplied here.
  ForEachEntry<uint32_t>([&](uint32_t record) { list.AddRecord(record, 1); });
}

void MergedRun::CompressIdfModeIndex(PostingListWriter& list) {
  ForEachEntry<RunEntry>([&](RunEntry entry) { list.AddRecord(entry.record, entry.value); });
}

void MergedRun::CompressWordModeIndex(PostingListWriter& list) {
  ForEachEntry<RunEntry>([&](RunEntry entry) { list.AddHit(entry.record, entry.value); });
}

}  // namespace zephrel
