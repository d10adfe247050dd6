#include "common/words/word.h"

#include <algorithm>

namespace quelvix {

Word WordOf(std::u16string_view hostUnits) {
  Word word(hostUnits);
  FLIP_BYTES(word);
  return word;
}

Word WordOf(HXText text) { return CHXTextRef(text).bigEndianUnits(); }

CHXText TextOf(WordView word) { return CHXText::FromUnits(word, kUtf16BigEndian); }

HostBlock<char16_t> VectorToString(WordView word) {
  if (word.empty()) return nullptr;
  HostBlock<char16_t> copy = NewHostBlock<char16_t>(word.size() + 1);
  std::ranges::copy(word, copy.get());
  return copy;
}

HostBlock<char> miStringToChars(std::string_view bytes) { return CopyToHostBlock(bytes); }

}  // namespace quelvix
