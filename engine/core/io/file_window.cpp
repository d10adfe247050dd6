/*
 * Handles what the inline Read and Write leave over: a transfer that reaches or passes the end of
 * the buffered stretch. At most one of `valid_` and `room_` is nonzero, which tells a reading
 * window from a writing one. Restart clears both, so it has to come after a flush unless the
 * waiting bytes are meant to be dropped.
 */
#include "engine/core/io/file_window.h"

#include <algorithm>
#include <limits>

namespace zephrel {
namespace {

uint32_t RoomAfter(uint32_t position) { return std::numeric_limits<uint32_t>::max() - position; }

}  // namespace

bool FileClassBufferT::Seek(uint32_t position) {
  if (position == Position()) return true;
  // While writing, `valid_` is 0, so a seek to another place flushes.
  if (position >= start_ && position - start_ < valid_) {
    offset_ = position - start_;
    return true;
  }
  const bool flushed = Flush();
  Restart(position);
  return flushed;
}

bool FileClassBufferT::Resize(uint32_t size) {
  if (size == size_) return true;
  const bool flushed = Flush();
  Restart(Position());
  data_.reset();
  size_ = size;
  return flushed;
}

bool FileClassBufferT::Flush() {
  return HoldsWrittenBytes() ? WriteOut({data_.get(), offset_}) : !lost_;
}

// Writes the bytes at the start of the window, which then starts after them.
bool FileClassBufferT::WriteOut(ByteView bytes) {
  lost_ = !master_.Write(start_, bytes);
  Restart(start_ + static_cast<uint32_t>(bytes.size()));
  return !lost_;
}

void FileClassBufferT::Restart(uint32_t position) {
  start_ = position;
  offset_ = valid_ = room_ = 0;
}

std::optional<uint32_t> FileClassBufferT::ReadAndRefill(std::span<uint8_t> buffer) {
  if (!Flush()) return std::nullopt;
  const uint32_t taken = TakeValidBytes(buffer);
  if (taken == buffer.size()) return taken;

  Restart(Position());
  const auto rest =
      buffer.subspan(taken, std::min<size_t>(buffer.size() - taken, RoomAfter(start_)));
  // With 100 bytes left in a buffer of 4096, a request for 5000 takes those 100, and the other
  // 4900 go straight to the caller's memory.
  const bool direct = rest.size() >= size_;
  const auto count =
      master_.Read(start_, direct ? rest : std::span(Data(), std::min(size_, RoomAfter(start_))));
  if (!count) return std::nullopt;
  if (direct) {
    start_ += *count;
    return taken + *count;
  }
  valid_ = *count;
  return taken + TakeValidBytes(rest);
}

uint32_t FileClassBufferT::TakeValidBytes(std::span<uint8_t> buffer) {
  const auto count = static_cast<uint32_t>(std::min<size_t>(buffer.size(), valid_ - offset_));
  std::copy_n(data_.get() + offset_, count, buffer.data());
  offset_ += count;
  return count;
}

bool FileClassBufferT::FlushAndWrite(ByteView bytes) {
  if (bytes.empty()) return true;
  if (master_.IsReadOnly() || !Flush()) return false;
  // A write that would pass the last position counts as a loss, so later ones fail as well.
  lost_ = bytes.size() > RoomAfter(Position());
  if (lost_) return false;
  Restart(Position());
  const auto count = static_cast<uint32_t>(bytes.size());
  if (count >= size_) return WriteOut(bytes);
  std::copy_n(bytes.data(), count, Data());
  offset_ = count;
  // A nonzero room marks the window as writing; it is capped so that positions stay within 32
  // bits.
  room_ = std::min(size_, RoomAfter(start_));
  return true;
}

uint8_t* FileClassBufferT::Data() {
  if (!data_) data_ = std::make_unique_for_overwrite<uint8_t[]>(size_);
  return data_.get();
}

}  // namespace zephrel
