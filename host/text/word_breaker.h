// The rules by which text breaks into words, whether it comes from a page, a field or a keyboard.
// docs/words.md gives them with examples.

#pragma once

#include <span>
#include <string_view>

#include "host/text/word_list.h"

namespace plenavo {

// An index names the rules by which it was built, and this host has had one set of them.
inline constexpr int16_t kWordRulesVersion = 1;

// From `offset` on, a text belongs to an element of the document's structure, or to none.
struct TagChange {
  size_t offset;
  HXAtom tag;
};

// A text whose words are counted together: a page, a bookmark, a field's value.
struct Passage {
  std::u16string_view text;
  HXContentKind kind = kContentText;
  uint16_t field = 0;
  HXValueKind valueKind = kValueText;
  std::span<const TagChange> tags = {};
  bool hasNextPage = false;  // On which a hyphenated last word goes on.
};

// Appends the passage's words to the list.
void BreakIntoWords(const Passage& passage, WordList& list);

}  // namespace plenavo
