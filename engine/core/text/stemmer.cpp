/*
 * Chooses a stemmer by language and encoding, converts the word to a form it takes and converts
 * the stem back. The language kIxEnglishUk goes to english_uk_stem, the others through Run to a
 * libstemmer environment kept in tables_. The 16-bit call leads Russian through UTF-8 and hands
 * other languages to the 8-bit call as Latin-1. Returned views point into stem_ or an environment,
 * so a later call may overwrite them.
 */
#include "engine/core/text/stemmer.h"

#include <libstemmer.h>

#include <algorithm>
#include <utility>

#include "engine/core/text/encodings.h"
#include "engine/core/text/english_uk.h"

namespace zephrel {
namespace {

// The names of libstemmer's algorithms, by language number.
constexpr std::array<const char*, kIxSwedish + 1> kAlgorithms = {
    nullptr,   "danish",    "dutch",      "english", nullptr,   "french", "german",
    "italian", "norwegian", "portuguese", "russian", "spanish", "swedish"};

bool IsLanguage(uint32_t language) { return language >= kIxDanish && language <= kIxSwedish; }

bool IsOffered(uint32_t language, uint32_t encoding) {
  if (language == kIxRussian) return encoding == kIxKoi8R;
  return IsLanguage(language) && (encoding == kIxLatin1 || encoding == kIxCodePage850);
}

}  // namespace

void StemmerT::Closer::operator()(sb_stemmer* stemmer) const { sb_stemmer_delete(stemmer); }

std::optional<std::string_view> StemmerT::Run(Environment& environment, uint32_t language,
                                              const char* encoding, std::string_view word) {
  // A failed creation leaves the slot empty, so the next call tries again. The slot does not
  // record its encoding, so each one must be used with a single encoding.
  if (!environment) environment.reset(sb_stemmer_new(kAlgorithms[language], encoding));
  if (!environment || !std::in_range<int>(word.size())) return std::nullopt;
  const sb_symbol* stem =
      sb_stemmer_stem(environment.get(), reinterpret_cast<const sb_symbol*>(word.data()),
                      static_cast<int>(word.size()));
  if (stem == nullptr) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(stem),
                          static_cast<size_t>(sb_stemmer_length(environment.get())));
}

std::string_view StemmerT::WholeStem(std::string_view word, uint32_t language, uint32_t encoding) {
  if (language == kIxEnglishUk) {
    stem_ = word;
    english_uk_stem(stem_);
    return stem_;
  }
  if (encoding == kIxCodePage850) {
    // The inner call leaves stem_ alone, as the language that would write it is handled above.
    stem_ = Latin1ToCodePage850(WholeStem(CodePage850ToLatin1(word), language, kIxLatin1));
    return stem_;
  }
  const char* name = encoding == kIxKoi8R ? "KOI8_R" : "ISO_8859_1";
  return Run(tables_[language].narrow, language, name, word).value_or("");
}

std::string_view StemmerT::Stem(std::string_view word, uint32_t language, uint32_t encoding) {
  if (!IsOffered(language, encoding)) return {};
  return WholeStem(word, language, encoding).substr(0, kIxMaxStemLength);
}

std::optional<std::vector<uint16_t>> StemmerT::Stem(std::span<const uint16_t> word,
                                                    uint32_t language) {
  if (!IsLanguage(language) || word.size() > kIxMaxUnicodeWordLength) return std::nullopt;
  if (language == kIxRussian) {
    // The UTF-8 text lives only until the end of this statement, but the stem lies in the
    // environment's own buffer.
    const auto stem = Run(tables_[language].wide, language, "UTF_8", UnitsToUtf8(word));
    if (!stem) return std::nullopt;
    return Utf8ToUnits(*stem);
  }
  std::string bytes(word.size(), '\0');
  std::ranges::transform(word, bytes.begin(),
                         [](uint16_t unit) { return static_cast<char>(unit); });
  std::vector<uint16_t> units;
  // The cast keeps 0xE9 from widening to 0xFFE9 where char is signed. A stemmer that cannot be
  // made gives an empty vector here, not nullopt.
  for (const char c : Stem(bytes, language, kIxLatin1)) units.push_back(static_cast<uint8_t>(c));
  return units;
}

}  // namespace zephrel
