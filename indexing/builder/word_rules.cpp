#include "indexing/builder/word_rules.h"

#include <algorithm>

#include "common/words/normalization.h"
#include "common/words/word_keys.h"

namespace quelvix {
namespace {

std::vector<Word> WordsOf(std::span<const CHXText> texts) {
  std::vector<Word> words;
  for (const CHXText& text : texts) words.push_back(WordOf(text.get()));
  return words;
}

bool IsNumberOnceFiltered(WordView word) {
  WordBuffer decomposed;
  WordBuffer filtered;
  return WordIsNumber(UCSFilterString(UCSStrDecompose(word, decomposed, {}), filtered).text);
}

}  // namespace

WordRules::WordRules(const CIndexOptions& options, std::span<const HXAtom> interestingTags)
    : stopWords_(WordsOf(options.stopWords)),
      xmpFields_(WordsOf(options.xmpFields)),
      excludeNumbers_(options.excludeNumbers) {
  std::ranges::sort(stopWords_);
  for (const HXAtom atom : interestingTags) {
    if (atom == kNullAtom) continue;
    tags_.push_back({atom, std::string(kStructureTagPrefix) + host::NameOfAtom(atom)});
  }
}

bool WordRules::IsSkipWord(WordView word) const {
  return WordIsStopWord(word) || (excludeNumbers_ && IsNumberOnceFiltered(word));
}

std::string_view WordRules::GetInterestingTagPrefix(HXWord word) const {
  if (tags_.empty()) return {};
  const auto tag = std::ranges::find(tags_, host::WordStructureTag(word), &Tag::atom);
  return tag != tags_.end() ? tag->prefix : std::string_view();
}

bool WordRules::WordIsStopWord(WordView word) const {
  return !word.empty() && std::binary_search(stopWords_.begin(), stopWords_.end(), word);
}

}  // namespace quelvix
