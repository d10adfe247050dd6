/*
 * Moves finished bytes from the bit accumulator into the buffer and, when that is full, on to the
 * file or into failure.
 */
#include "engine/core/io/bit_writer.h"

namespace zephrel {

void BioWriter::BIO_Attach(std::span<uint8_t> buffer, FileClassT* file) {
  Attach(buffer, file);
  index_ = spilled_ = 0;
}

void BioWriter::BIO_StartWrite() {
  BIO_EndWrite();
  index_ = spilled_ = 0;
}

bool BioWriter::BIO_EndWrite() {
  // Zero bits round the count up to a whole byte: with 13 bits waiting, 3 are added.
  Put(-bitCount_ % 8, 0);
  StoreWholeBytes();
  if (Spilled()) Spill();
  return !failed_;
}

void BioWriter::StoreWholeBytes() {
  while (bitCount_ >= 8) {
    if (index_ == buffer_.size()) Spill();
    bitCount_ -= 8;
    buffer_[index_++] = static_cast<uint8_t>(bits_ >> bitCount_);
  }
}

void BioWriter::Spill() {
  failed_ = failed_ || !file_ || !file_->Write(BufferedBytes());
  spilled_ += index_;
  index_ = 0;
}

}  // namespace zephrel
