#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/build/compressor/posting_list_writer.h"
#include "engine/build/runs/run_format.h"
#include "engine/core/format/keys.h"
#include "engine/core/io/file.h"

namespace zephrel {

// Reads a session's one merged run, key by key, into posting lists. It throws kIxCannotOpen, and
// kIxGeneralError when the run cannot be read to its end.
class MergedRun {
 public:
  MergedRun(FileClassT& file, ListMode mode);

  // False at the end of the run. CompressEntries follows each key.
  bool ReadWord();
  void CompressEntries(PostingListWriter& list);

  std::string_view Key() const { return {key_.data(), keyLength_}; }
  const WordRecT& Counts() const { return counts_; }
  uint32_t Position() const { return file_.GetPosition(); }
  uint32_t Length() const { return length_; }

 private:
  void CompressRecordModeIndex(PostingListWriter& list);
  void CompressIdfModeIndex(PostingListWriter& list);
  void CompressWordModeIndex(PostingListWriter& list);
  template <typename Entry, typename Visit>
  void ForEachEntry(Visit visit);

  FileClassT& file_;
  ListMode mode_;
  uint32_t length_;
  std::array<char, kMaxKeyLength> key_;
  uint8_t keyLength_ = 0;
  WordRecT counts_;
};

}  // namespace zephrel
