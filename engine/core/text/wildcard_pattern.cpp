/*
 * Splits a pattern once into a head, a tail and the pieces between its runs, then matches keys
 * without backtracking. Each middle piece takes its first fit, which leaves the most room for
 * those after it.
 */
#include "engine/core/text/wildcard_pattern.h"

#include <cstdint>
#include <utility>

namespace zephrel {

WildcardPattern::WildcardPattern(std::string_view pattern) {
  Piece piece;
  size_t stars = 0;
  size_t starsInARow = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == kAnyRun) {
      if (stars == 0) {
        head_ = std::exchange(piece, {});
      } else if (starsInARow == 0) {
        middle_.push_back(std::exchange(piece, {}));
      }
      ++stars;
      ++starsInARow;
      continue;
    }
    // Steps on to the escaped byte, which is then stored as a literal because c still holds the
    // escape.
    if (c == kWildcardEscape && (++i == pattern.size() || !IsWildcardSyntax(pattern[i]))) {
      minLength_ = SIZE_MAX;  // No key is that long.
      return;
    }
    piece.Append(pattern[i], c != kAnyByte);
    ++minLength_;
    starsInARow = 0;
  }
  // Runs in a row count as one inside a pattern, but at its end two or more demand at least one
  // byte.
  if (starsInARow > 1) {
    piece.Append(kAnyByte, false);
    ++minLength_;
  }
  (stars == 0 ? head_ : tail_) = std::move(piece);
  maxLength_ = stars == 0 ? minLength_ : SIZE_MAX;
}

void WildcardPattern::Piece::Append(char byte, bool isLiteral) {
  if (isLiteral && byte != '\0') {
    lastAnchor = bytes.size();
    // Wild bytes are stored as NUL, so this anchor moves only until it rests on a literal.
    if (bytes[firstAnchor] == '\0') firstAnchor = lastAnchor;
  }
  bytes.push_back(isLiteral ? byte : '\0');
  mask.push_back(isLiteral ? '\xff' : '\0');
}

inline bool WildcardPattern::Piece::IsAt(const char* text) const {
  for (size_t i = 0; i < bytes.size(); ++i) {
    if ((text[i] & mask[i]) != bytes[i]) return false;
  }
  return true;
}

inline const char* WildcardPattern::Piece::Find(const char* begin, const char* end) const {
  if (static_cast<size_t>(end - begin) < bytes.size()) return nullptr;
  const auto differs = [&](const char* at, size_t i) { return (at[i] & mask[i]) ^ bytes[i]; };
  // Both anchors are checked in one branch before the whole piece is compared. The size test above
  // keeps the last place from falling before the first.
  for (const char *at = begin, *last = end - bytes.size(); at <= last; ++at) {
    if ((differs(at, firstAnchor) | differs(at, lastAnchor)) == 0 && IsAt(at)) return at;
  }
  return nullptr;
}

bool WildcardPattern::Matches(std::string_view key) const {
  // The minimum counts the bytes of all pieces, so past this test the head and the tail lie within
  // the key and do not overlap.
  if (key.size() < minLength_ || key.size() > maxLength_) return false;
  const char* rest = key.data() + head_.bytes.size();
  const char* const tail = key.data() + key.size() - tail_.bytes.size();
  for (const Piece& piece : middle_) {
    rest = piece.Find(rest, tail);
    if (rest == nullptr) return false;
    rest += piece.bytes.size();
  }
  // The head comes last: a dictionary scan offers only keys that begin with most of it.
  return tail_.IsAt(tail) && head_.IsAt(key.data());
}

}  // namespace zephrel
