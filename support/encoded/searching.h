// Searching and splitting encoded strings. Indexes count characters, and -1 means not found.
// A pattern or delimiter is converted, in place, to the encoding of the string.

#pragma once

#include <cstdint>

#include "support/encoded/record.h"
#include "support/memory/array.h"

namespace quelvix {

// An array of strings that owns them.
class EStrList {
 public:
  EStrList() = default;
  EStrList(EStrList&&) = default;
  ~EStrList();

  void Add(OwnedEStr string);
  int16_t size() const { return ArrayGetCount(*strings_); }
  EStr& operator[](int16_t index) const;

 private:
  OwnedArray strings_ = ArrayNew();
};

// The first place at or after `start`, or the last at or before it.
int32_t EStrIndexOfStartAt(const EStr& string, char16_t character, int32_t start, bool forward);
int32_t EStrIndexOf(const EStr& string, char16_t character, bool forward);
int32_t EStrFindStr(const EStr& string, EStr& pattern, int32_t start);
// From the last occurrence to the end. Null without one, for UTF-16 and for differing encodings.
OwnedEStr EStrrStr(const EStr& string, const EStr& pattern);

inline constexpr int32_t kToTheEnd = -1;
void EStrSubstr(EStr& out, const EStr& string, int32_t start, int32_t count);
// Cuts out what stands between two delimiters and answers where to go on. Each counts as one
// character; without `open` the character at `start` is taken for it.
int32_t EStrSnarf(const EStr& string, EStr* open, EStr* close, int32_t start, EStr& out);

// Any character of `delimiters` begins a gap as long as that string. A `count` above 0 gives
// exactly that many pieces: the last holds the rest, and empty ones fill the list up.
EStrList EStrSplitNum(const EStr& string, EStr& delimiters, int32_t count);
EStrList EStrSplit(const EStr& string, EStr& delimiters);
// Each delimiter stays at the end of its piece.
EStrList EStrSplitKeep(const EStr& string, EStr& delimiters);

}  // namespace quelvix
