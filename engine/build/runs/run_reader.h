#pragma once

#include <cstdint>
#include <span>

#include "engine/build/runs/run_file.h"
#include "engine/build/runs/run_format.h"
#include "engine/build/runs/sort_key.h"

namespace zephrel {

// Reads one run, key group by key group, and passes its entries on to the merged run. A failed read
// throws kIxReadError and a failed write kIxWriteError.
class RunT {
 public:
  static constexpr uint32_t kWordBufferSize = 256;

  // The area holds the current key, and what is left of it a block of the run.
  explicit RunT(std::span<uint8_t> area)
      : word_(area.data()), block_(area.subspan(kWordBufferSize)) {}

  void SetInputAndOutputFiles(MFileT& input, MFileT& output) {
    input_ = &input;
    output_ = &output;
  }

  // Both read the next key and its counts. False when the run has no more.
  bool StartRun(uint32_t offset, uint32_t length);
  bool ReadWord();

  // The key lasts until WriteIndex.
  const SortKey& Key() const { return key_; }
  const WordRecT& Counts() const { return counts_; }

  // The first opens the key's group in the output, with the counts of all the runs that hold it.
  // The second copies this run's entries. Both answer the number of bytes written.
  uint32_t WriteWord(const WordRecT& merged);
  uint32_t WriteIndex();

 private:
  void Take(void* out, uint32_t count);
  ByteView NextBytes(uint32_t most);
  void ReadNextBlock();

  uint8_t* word_;
  std::span<uint8_t> block_;
  ByteView unread_;  // The rest of the block.
  uint32_t nextBlockOffset_ = 0;
  uint32_t endOffset_ = 0;
  SortKey key_;
  WordRecT counts_;
  MFileT* input_ = nullptr;
  MFileT* output_ = nullptr;
};

}  // namespace zephrel
