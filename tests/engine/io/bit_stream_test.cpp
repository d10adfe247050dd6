/*
 * Checks the bit writer and the bit reader against each other and against bit patterns written out
 * by hand. Values go through BioWriter into a small buffer, which spills to a temporary file when
 * it is full, and BioReader takes them back through a buffer of the same size. A stream must be
 * closed with BIO_EndWrite before its bytes or its length are looked at. The last test feeds the
 * reader broken codes directly from memory.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "engine/core/io/bit_reader.h"
#include "engine/core/io/bit_writer.h"
#include "engine/core/io/temporary_file.h"
#include "tests/engine/support/scratch_folder.h"

namespace zephrel {
namespace {

Bytes Buffered(const BioWriter& writer) {
  return {writer.BufferedBytes().begin(), writer.BufferedBytes().end()};
}

// The values on both sides of every change in the length of a code.
std::vector<uint32_t> BoundaryValues() {
  // Zero is left out because a gamma code has no form for it. The largest value stands apart
  // because 1u << 32 is not defined.
  std::vector<uint32_t> values = {std::numeric_limits<uint32_t>::max()};
  for (int bit = 1; bit < 32; ++bit) values.insert(values.end(), {(1u << bit) - 1, 1u << bit});
  return values;
}

TEST(BitStreamTest, WritesTheCodesMostSignificantBitFirst) {
  std::array<uint8_t, 16> buffer;
  BioWriter writer;
  writer.BIO_Attach(buffer);
  writer.BIO_PutDelta(3);
  writer.BIO_PutGamma(5);
  writer.BIO_PutBit(true);
  writer.BIO_PutDelta(16);
  writer.BIO_PutGamma(1);
  // Only the low 8 bits of 0x305 may be written, which are 00000101.
  writer.BIO_PutBits(8, 0x305);
  ASSERT_TRUE(writer.BIO_EndWrite());
  EXPECT_EQ(Buffered(writer), Bits("0101 00101 1 001010000 1 00000101"));
}

TEST(BitStreamTest, ReadsBackAndSkipsEveryCodeLengthThroughAnyBuffer) {
  const ScratchFolder folder;
  // The gamma codes and the plain 32-bit numbers alone take 4063 bits, about 508 bytes, so even
  // the buffer of 200 bytes has to spill.
  for (const size_t size : {1, 3, 8, 13, 200}) {
    SCOPED_TRACE(size);
    const TemporaryFile file = CreateTemporaryFile();
    Bytes buffer(size);
    BioWriter writer;
    writer.BIO_Attach(buffer, file.get());
    for (const uint32_t value : BoundaryValues()) {
      writer.BIO_PutGamma(value);
      writer.BIO_PutDelta(value);
      writer.BIO_PutBits(32, value);
    }
    ASSERT_TRUE(writer.BIO_EndWrite());
    ASSERT_EQ(file->GetLength(), writer.Length());

    BioReader reader;
    reader.BIO_Attach(buffer, *file, 0, writer.Length());
    for (const uint32_t value : BoundaryValues()) {
      ASSERT_EQ(reader.BIO_GetGamma(), value);
      ASSERT_EQ(reader.BIO_GetDelta(), value);
      ASSERT_EQ(reader.BIO_GetBits(32), value);
    }
    reader.BIO_SeekToByte(0);
    for (const uint32_t value : BoundaryValues()) {
      // For the largest value this skips 63 + 42 = 105 bits in one call, one more than the buffer
      // of 13 bytes holds.
      reader.BIO_SkipBits(GammaLength(value) + DeltaLength(value));
      reader.BIO_SkipBits(0);
      ASSERT_EQ(reader.BIO_GetBits(32), value);
    }
    EXPECT_FALSE(reader.Failed());
  }
}

TEST(BitStreamTest, SpillsOnlyWhenTheStreamOutgrowsTheBuffer) {
  const ScratchFolder folder;
  const TemporaryFile file = CreateTemporaryFile();
  std::array<uint8_t, 4> buffer;
  BioWriter writer;
  writer.BIO_Attach(buffer, file.get());
  writer.BIO_PutBits(32, 0x01020304);
  ASSERT_TRUE(writer.BIO_EndWrite());
  EXPECT_FALSE(writer.Spilled());
  EXPECT_EQ(Buffered(writer), Hex("01020304"));

  writer.BIO_StartWrite();
  writer.BIO_PutBits(32, 0x05060708);
  // The 33rd bit no longer fits into 4 bytes. It ends up as the top bit of a fifth byte, filled up
  // with zeros to 80.
  writer.BIO_PutBit(true);
  ASSERT_TRUE(writer.BIO_EndWrite() && file->Flush());
  EXPECT_TRUE(writer.Spilled());
  EXPECT_EQ(ReadFile(file->Name()), Hex("05060708 80"));
}

TEST(BitStreamTest, FailsOnCodesThatAreTooLongOrCutOff) {
  const auto fails = [](const Bytes& bytes, uint32_t (BioReader::*get)()) {
    BioReader reader;
    reader.BIO_Attach(bytes);
    return (reader.*get)() == 0 && reader.Failed();
  };
  // 32 leading zeros announce 33 digits. The input has 72 bits and the code needs 65, so it fails
  // for its length and not for want of input.
  EXPECT_TRUE(fails(Hex("00000000 FFFFFFFF FF"), &BioReader::BIO_GetGamma));
  EXPECT_TRUE(fails(Bits("00001 000"), &BioReader::BIO_GetGamma));
  EXPECT_TRUE(fails(Hex("043F FFFFFFFF FFFF"), &BioReader::BIO_GetDelta));  // 33 digits.
  // The length 00101 is 5, so four more digits must follow the implied leading one, but only three
  // are left.
  EXPECT_TRUE(fails(Bits("00101 000"), &BioReader::BIO_GetDelta));
  EXPECT_TRUE(fails({}, &BioReader::BIO_GetDelta));
}

}  // namespace
}  // namespace zephrel
