/*
 * Compares length-prefixed keys by their bytes, and plain text without regard to case.
 */
#include "engine/core/btree/key_compare.h"

#include <cstdio>

#include "engine/core/text/ascii.h"

namespace zephrel {
namespace {

int Compare(char a, char b) {
  // Unsigned, so that byte 0xE9 (233) sorts after "z" (122) even where char is signed.
  const int difference = static_cast<uint8_t>(a) - static_cast<uint8_t>(b);
  return (difference > 0) - (difference < 0);
}

int CompareAnyCase(char a, char b) { return Compare(ToUpper(a), ToUpper(b)); }

}  // namespace

int pstrcmp(const uint8_t* a, const uint8_t* b) {
  const size_t same = CountNumCharsTheSame(KeyText(a), KeyText(b));
  // The added 1 skips the length byte. "ab" against "abc" agrees in 2 bytes, all of the shorter
  // key, so the lengths decide: 2 - 3 = -1.
  return same < std::min(a[0], b[0]) ? a[same + 1] - b[same + 1] : a[0] - b[0];
}

int MemICmp(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (const int order = CompareAnyCase(a[i], b[i])) return order;
  }
  return 0;
}

// With this count only a NUL ends the comparison.
int StrICmp(const char* a, const char* b) { return StrNICmp(a, b, SIZE_MAX); }

int StrNICmp(const char* a, const char* b, size_t count) {
  for (; count != 0 && *a != '\0' && *b != '\0'; --count, ++a, ++b) {
    if (const int order = CompareAnyCase(*a, *b)) return order;
  }
  return Compare(*a, *b);
}

char* StrLwr(char* text) {
  for (; *text != '\0'; ++text) *text = ToLower(*text);
  return text;
}

// The key has no terminator, so its length byte gives the count.
void printPstring(const uint8_t* key) { std::fwrite(key + 1, 1, key[0], stdout); }

}  // namespace zephrel
