/*
 * Packs a dictionary value's counts, mode and list position into a few bits, and unpacks them
 * again with checks against damage. The decoder reads the fields in the order the encoder wrote
 * them, and tests the results together at the end, before anything is handed out.
 */
#include "engine/core/format/word_info.h"

#include <algorithm>

#include "engine/core/io/bit_reader.h"
#include "engine/core/io/bit_writer.h"

namespace zephrel {
namespace {

constexpr uint32_t kFormatValue = 1;
constexpr uint32_t kReservedValue = 1;

}  // namespace

uint32_t CompressWordInfo(const WordIndexInfoT& info, std::span<uint8_t, kMaxWordInfoBytes> out) {
  BioWriter stream;
  stream.BIO_Attach(out);
  stream.BIO_PutGamma(kFormatValue);
  stream.BIO_PutDelta(std::max(info.records, 1u));
  // Only the surplus over one hit for each record is stored: 5 hits in 3 records give 5 - 3 + 1 =
  // 3, and decoding gives 3 - 1 + 3 = 5.
  stream.BIO_PutDelta(std::max(info.hits - info.records + 1, 1u));
  stream.BIO_PutGamma(static_cast<uint32_t>(info.mode));
  stream.BIO_PutBit(info.onDisk);
  if (info.onDisk) {
    stream.BIO_PutDelta(kReservedValue);
    stream.BIO_PutDelta(info.filePosition + 1);
  }
  stream.BIO_EndWrite();
  return stream.Length();
}

std::optional<WordIndexInfoT> DecodeWordInfo(ByteView value, uint32_t wordDataStart,
                                             uint32_t wordDataLength) {
  BioReader stream;
  stream.BIO_Attach(value);
  WordIndexInfoT info;
  stream.BIO_GetGamma();
  info.records = stream.BIO_GetDelta();
  // A sum that wraps past 32 bits comes out below the records, which the final check rejects.
  info.hits = stream.BIO_GetDelta() - 1 + info.records;
  const uint32_t mode = stream.BIO_GetGamma();
  info.mode = static_cast<ListMode>(mode);
  info.onDisk = stream.BIO_GetBit();

  uint64_t room = 0;
  if (info.onDisk) {
    stream.BIO_GetDelta();
    const uint32_t offset = stream.BIO_GetDelta() - 1;
    info.filePosition = wordDataStart + offset;
    // An offset beyond the section leaves no room instead of a negative amount that would wrap.
    room = wordDataLength - std::min(offset, wordDataLength);
  } else if (!stream.Failed()) {
    // The list starts on a whole byte: after 17 bits it begins at byte 3.
    info.inlineList = value.subspan((stream.BitPosition() + 7) / 8);
    room = info.inlineList.size();
  }
  // No list spends less than one bit on an entry.
  const bool sound = !stream.Failed() && IsListMode(mode) && info.hits >= info.records &&
                     info.Entries() <= room * 8;
  return sound ? std::optional(info) : std::nullopt;
}

}  // namespace zephrel
