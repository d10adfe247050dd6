#include "support/encoded/comparison.h"

#include <array>
#include <climits>

#include "support/encoded/conversion.h"
#include "support/strings/dual_strings.h"

namespace quelvix {
namespace {

constexpr uint32_t kGoldenRatio = 0x9E3779B9;
constexpr uint32_t kHashSeed = 725005;
constexpr size_t kWordSize = sizeof(uint32_t);
constexpr size_t kBlockSize = 3 * kWordSize;
// Each round of the mix shifts the third word right, the first left and the second right.
constexpr int kMixShifts[][3] = {{13, 8, 13}, {12, 16, 5}, {3, 10, 15}};

using HashState = std::array<uint32_t, 3>;

void Mix(HashState& state) {
  auto& [a, b, c] = state;
  for (const auto& shift : kMixShifts) {
    a = (a - b - c) ^ (c >> shift[0]);
    b = (b - c - a) ^ (a << shift[1]);
    c = (c - a - b) ^ (b >> shift[2]);
  }
}

// Adds up to one block as little-endian words. In the last block the lowest byte of the third word
// is left to the length.
void Absorb(HashState& state, std::string_view block, bool isLast) {
  for (size_t at = 0; at < block.size(); ++at) {
    const size_t place = isLast && at >= 2 * kWordSize ? at + 1 : at;
    const uint32_t byte = static_cast<unsigned char>(block[at]);
    state[place / kWordSize] += byte << (place % kWordSize * CHAR_BIT);
  }
  Mix(state);
}

uint32_t Lookup2(std::string_view bytes) {
  HashState state{kGoldenRatio, kGoldenRatio, kHashSeed};
  const auto length = static_cast<uint32_t>(bytes.size());
  for (; bytes.size() >= kBlockSize; bytes.remove_prefix(kBlockSize)) {
    Absorb(state, bytes.substr(0, kBlockSize), false);
  }
  state.back() += length;
  Absorb(state, bytes, true);
  return state.back();
}

int32_t CompareWith(int (*compare)(const char*, const char*), const EStr& a, const EStr& b) {
  if (a.encoding == b.encoding) return compare(a.bytes, b.bytes);
  return compare(EStrCopySetEncodingImpl(&a, kESEUtf16)->bytes,
                 EStrCopySetEncodingImpl(&b, kESEUtf16)->bytes);
}

}  // namespace

int32_t EStrCmp(const EStr& a, const EStr& b) { return CompareWith(miStrcmp, a, b); }

int32_t EStrICmp(const EStr& a, const EStr& b) { return CompareWith(miStricmp, a, b); }

int32_t EStrCmpStrict(const EStr& a, const EStr& b) {
  if (a.encoding == b.encoding) return EStrCmp(a, b);
  return a.encoding != kESEUtf16 && (b.encoding == kESEUtf16 || b.encoding > a.encoding) ? -1 : 1;
}

int32_t EStrLexicalCmp(const EStr& a, const EStr& b, ESEncoding preferred) {
  const bool suitsBoth = EStrGetBestEncodingWithPref(a, preferred) == preferred &&
                         EStrGetBestEncodingWithPref(b, preferred) == preferred;
  const OwnedEStr left = EStrCopySetEncodingImpl(&a, suitsBoth ? preferred : kESEBest);
  const OwnedEStr right = EStrCopySetEncodingImpl(&b, suitsBoth ? preferred : kESEBest);
  if (left->encoding != right->encoding) return left->encoding - right->encoding;
  return ComparePtfmString(left->bytes, right->bytes);
}

uint32_t EStrHash(EStr& string) {
  if (string.hash == 0) string.hash = Lookup2(AllBytes(string));
  if (string.hash == 0) string.hash = kHashSeed;
  return string.hash;
}

}  // namespace quelvix
