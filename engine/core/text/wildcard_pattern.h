#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zephrel {

inline constexpr char kAnyRun = '*';
inline constexpr char kAnyByte = '?';
inline constexpr char kWildcardEscape = '\\';

// True for the bytes that must be escaped to stand for themselves in a pattern.
constexpr bool IsWildcardSyntax(char c) {
  return c == kAnyRun || c == kAnyByte || c == kWildcardEscape;
}

// A pattern prepared for testing many keys. "*" is any run of bytes, "?" is one byte, and a
// backslash escapes either of them or itself. A pattern with a backslash anywhere else matches
// nothing, and two or more stars at the end need at least one byte.
//
// The stars cut the pattern into pieces of fixed length. The first and the last are tied to the
// ends of the key, and each other one is best put as far left as it fits, so a test never
// backtracks.
class WildcardPattern {
 public:
  explicit WildcardPattern(std::string_view pattern = {});

  // True when the whole key matches the whole pattern.
  bool Matches(std::string_view key) const;

 private:
  struct Piece {
    void Append(char byte, bool isLiteral);
    // `text` must have room for the piece.
    bool IsAt(const char* text) const;
    // The first place in [begin, end) that holds the piece, or null.
    const char* Find(const char* begin, const char* end) const;

    std::string bytes;  // 0 for a "?".
    std::string mask;   // All bits set for a literal byte, none for a "?".
    // The first and last literal bytes other than 0, which is every other byte of UTF-16 text. Few
    // places agree with both, so a search tests them first.
    size_t firstAnchor = 0;
    size_t lastAnchor = 0;
  };

  Piece head_;
  std::vector<Piece> middle_;
  Piece tail_;
  size_t minLength_ = 0;
  size_t maxLength_ = 0;
};

}  // namespace zephrel
