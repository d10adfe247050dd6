/*
 * Walks a run block by block and hands its key groups to the merged output. StartRun or ReadWord
 * loads a key and its counts. WriteIndex must then consume the entries, as the next ReadWord takes
 * the first unread byte for a key length.
 */
#include "engine/build/runs/run_reader.h"

#include <algorithm>
#include <cstring>

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {

bool RunT::StartRun(uint32_t offset, uint32_t length) {
  nextBlockOffset_ = offset;
  endOffset_ = offset + length;
  unread_ = {};
  return ReadWord();
}

bool RunT::ReadWord() {
  if (unread_.empty() && nextBlockOffset_ == endOffset_) return false;
  const uint8_t* word = unread_.data();
  // A group's header takes at most 1 + 255 + 12 = 268 bytes. With that much unread, the key can
  // stay in the block; otherwise it is gathered in word_, across a block's end if need be. Either
  // way the length byte sits just before the key, where WriteWord looks for it.
  if (unread_.size() >= kWordBufferSize + sizeof counts_) {
    counts_ = LoadNative<WordRecT>(word + 1 + word[0]);
    unread_ = unread_.subspan(1 + word[0] + sizeof counts_);
  } else {
    word = word_;
    word_[0] = NextBytes(1)[0];
    Take(word_ + 1, word_[0]);
    Take(&counts_, sizeof counts_);
  }
  key_ = SortKey(word + 1, word[0]);
  return true;
}

uint32_t RunT::WriteWord(const WordRecT& merged) {
  Require(output_->WriteWord(key_.Bytes() - 1) && output_->WriteWordRec(merged), kIxWriteError);
  return 1 + key_.Length() + sizeof merged;
}

uint32_t RunT::WriteIndex() {
  for (uint32_t left = counts_.entryBytes; left > 0;) {
    const ByteView piece = NextBytes(left);
    Require(output_->WriteBlock(piece), kIxWriteError);
    left -= piece.size();
  }
  return counts_.entryBytes;
}

inline void RunT::Take(void* out, uint32_t count) {
  auto* next = static_cast<uint8_t*>(out);
  while (count > 0) {
    const ByteView piece = NextBytes(count);
    std::memcpy(next, piece.data(), piece.size());
    next += piece.size();
    count -= piece.size();
  }
}

inline ByteView RunT::NextBytes(uint32_t most) {
  if (unread_.empty()) ReadNextBlock();
  const ByteView piece = unread_.first(std::min<size_t>(most, unread_.size()));
  unread_ = unread_.subspan(piece.size());
  return piece;
}

void RunT::ReadNextBlock() {
  // Never reads past the run's end, so a run that is cut short throws instead of running into
  // other data.
  const auto block = block_.first(std::min<size_t>(block_.size(), endOffset_ - nextBlockOffset_));
  Require(!block.empty() && input_->Seek(nextBlockOffset_) && input_->Read(block), kIxReadError);
  nextBlockOffset_ += block.size();
  unread_ = block;
}

}  // namespace zephrel
