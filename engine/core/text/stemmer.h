#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/zephrel.h"

struct sb_stemmer;

namespace zephrel {

// A front over the stemmers of every language. Each is made at its first use and then kept.
class StemmerT {
 public:
  // The stem, cut to kIxMaxStemLength bytes and valid until the next call. It is empty if the
  // language is not offered in the encoding, or its stemmer cannot be made.
  std::string_view Stem(std::string_view word, uint32_t language, uint32_t encoding);

  // The stem of a 16-bit word, or nothing for an unknown language or a word that is too long.
  // Only Russian sees more than the low byte of each code unit, and only its stems are not cut.
  std::optional<std::vector<uint16_t>> Stem(std::span<const uint16_t> word, uint32_t language);

 private:
  struct Closer {
    void operator()(sb_stemmer* stemmer) const;
  };
  using Environment = std::unique_ptr<sb_stemmer, Closer>;

  // The Snowball environments of one language. Code page 850 is served through Latin-1.
  struct StemmerTableT {
    Environment narrow;
    Environment wide;
  };

  static std::optional<std::string_view> Run(Environment& environment, uint32_t language,
                                             const char* encoding, std::string_view word);
  std::string_view WholeStem(std::string_view word, uint32_t language, uint32_t encoding);

  std::array<StemmerTableT, kIxSwedish + 1> tables_;
  std::string stem_;
};

}  // namespace zephrel
