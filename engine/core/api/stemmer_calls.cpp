/*
 * Stems 8-bit or 16-bit words with a stemmer that the caller creates and deletes through a handle.
 * Neither stem call has a status word: after a failure the 8-bit call gives an empty word of
 * length 0, while the 16-bit call leaves both outputs as they were.
 */
#include <algorithm>

#include "engine/core/api/copy_out.h"
#include "engine/core/api/guard.h"
#include "engine/core/base/bytes.h"
#include "engine/core/text/stemmer.h"
#include "engine/zephrel.h"

using zephrel::Guard;

struct StemmerT : zephrel::StemmerT {};

StemmerT* ixCreateStemmer(int32_t* status) {
  return Guard(status, [] { return new StemmerT; });
}

void ixDeleteStemmer(StemmerT* stemmer) { delete stemmer; }

void ixStem8BitWord(StemmerT* stemmer, uint8_t* out, uint32_t* outLength, const uint8_t* in,
                    uint32_t inLength, uint32_t language, uint32_t encoding) {
  const std::string_view stem = Guard([&] {
    return stemmer->Stem(zephrel::AsText({in, inLength}), language, encoding);
  });
  zephrel::CopyOut(stem, out);
  *outLength = static_cast<uint32_t>(stem.size());
}

void ixStemUnicodeWord(StemmerT* stemmer, uint16_t* out, uint32_t* outLength, const uint16_t* in,
                       uint32_t inLength, uint32_t language) {
  const auto stem = Guard([&] { return stemmer->Stem({in, inLength}, language); });
  if (!stem) return;
  std::ranges::copy(*stem, out);
  // A Russian stem gets no terminator, so only outLength tells its end. In other languages a stem
  // of 5 units writes 6, and outLength is still 5.
  if (language != kIxRussian) out[stem->size()] = 0;
  *outLength = static_cast<uint32_t>(stem->size());
}
