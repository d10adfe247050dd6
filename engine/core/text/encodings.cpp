/*
 * Maps text between two one-byte encodings by table lookup, and between 16-bit units and UTF-8 by
 * shifting bits. The two one-byte directions share Recode and differ only in their table; the
 * second table is computed from the first, so the two cannot drift apart. None of the conversions
 * reports an error.
 */
#include "engine/core/text/encodings.h"

#include <array>
#include <cstdint>

namespace zephrel {
namespace {

constexpr size_t kAsciiSize = 0x80;
using UpperHalf = std::array<uint8_t, kAsciiSize>;

// The 32 characters that Latin-1 lacks, mostly box drawing, take the places of its control codes.
constexpr UpperHalf kLatin1OfCodePage850 = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x80,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x81, 0x82, 0x83, 0x84, 0x85, 0xC1, 0xC2, 0xC0, 0xA9, 0x86, 0x87, 0x88, 0x89, 0xA2, 0xA5, 0x8A,
    0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0xE3, 0xC3, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x98, 0xCD, 0xCE, 0xCF, 0x99, 0x9A, 0x9B, 0x9C, 0xA6, 0xCC, 0x9D,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x9E, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x9F, 0xA0,
};

// Swaps index and value at compile time: place 0 above holds 0xC7, so place 0x47 here gets 0x80.
// Each value must occur once above, as a repeated one would leave some other place zero.
constexpr UpperHalf kCodePage850OfLatin1 = [] {
  UpperHalf inverse{};
  for (size_t i = 0; i < kAsciiSize; ++i) {
    inverse[kLatin1OfCodePage850[i] - kAsciiSize] = static_cast<uint8_t>(kAsciiSize + i);
  }
  return inverse;
}();

std::string Recode(std::string_view text, const UpperHalf& table) {
  std::string result(text);
  for (char& c : result) {
    // Plain char may be signed, and a negative value would fail the comparison below.
    const auto byte = static_cast<uint8_t>(c);
    if (byte >= kAsciiSize) c = static_cast<char>(table[byte - kAsciiSize]);
  }
  return result;
}

constexpr unsigned kTwoByteLimit = 0x800;
constexpr unsigned kTwoByteLead = 0xC0;
constexpr unsigned kThreeByteLead = 0xE0;
constexpr unsigned kTrail = 0x80;
constexpr unsigned kTrailBits = 6;
constexpr unsigned kTrailMask = 0x3F;

}  // namespace

std::string CodePage850ToLatin1(std::string_view text) {
  return Recode(text, kLatin1OfCodePage850);
}

std::string Latin1ToCodePage850(std::string_view text) {
  return Recode(text, kCodePage850OfLatin1);
}

// A unit has 16 bits, so three bytes are enough: 0x43F becomes 0xD0 0xBF, and 0x20AC becomes 0xE2
// 0x82 0xAC.
std::string UnitsToUtf8(std::span<const uint16_t> units) {
  std::string text;
  const auto put = [&](unsigned byte) { text.push_back(static_cast<char>(byte)); };
  for (const unsigned unit : units) {
    if (unit < kAsciiSize) {
      put(unit);
      continue;
    }
    if (unit < kTwoByteLimit) {
      put(kTwoByteLead | unit >> kTrailBits);
    } else {
      put(kThreeByteLead | unit >> 2 * kTrailBits);
      put(kTrail | (unit >> kTrailBits & kTrailMask));
    }
    put(kTrail | (unit & kTrailMask));
  }
  return text;
}

std::vector<uint16_t> Utf8ToUnits(std::string_view text) {
  std::vector<uint16_t> units;
  for (const char c : text) {
    const unsigned byte = static_cast<uint8_t>(c);
    if (byte < kTrail) {
      units.push_back(static_cast<uint16_t>(byte));
    } else if (byte >= kTwoByteLead) {
      // Keeps the low five bits, which suits both kinds of lead byte, since the highest of the
      // five is zero in a three-byte lead: 0xD0 leaves 0x10, 0xE2 leaves 2.
      units.push_back(static_cast<uint16_t>(byte & ~kThreeByteLead));
    } else if (!units.empty()) {
      // Pushes six bits in from the right, so 0x10 followed by 0xBF gives 0x43F. A trail byte
      // ahead of any character is dropped.
      units.back() = static_cast<uint16_t>(units.back() << kTrailBits | (byte & kTrailMask));
    }
  }
  return units;
}

}  // namespace zephrel
