// A build's options, in the form in which each word is tested against them.

#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/registry/index_properties.h"
#include "common/words/word.h"

namespace quelvix {

class WordRules {
 public:
  // The words of a structure element with one of `interestingTags` are indexed under its name too.
  WordRules(const CIndexOptions& options, std::span<const HXAtom> interestingTags);

  // Whether the word only keeps its position: a stop word, or a number when those are excluded.
  bool IsSkipWord(WordView word) const;
  // Empty unless the word lies in an interesting element.
  std::string_view GetInterestingTagPrefix(HXWord word) const;
  std::span<const Word> XmpFields() const { return xmpFields_; }

 private:
  struct Tag {
    HXAtom atom;
    std::string prefix;
  };

  bool WordIsStopWord(WordView word) const;

  std::vector<Word> stopWords_;  // Sorted.
  std::vector<Word> xmpFields_;
  std::vector<Tag> tags_;
  bool excludeNumbers_;
};

}  // namespace quelvix
