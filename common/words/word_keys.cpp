#include "common/words/word_keys.h"

#include <algorithm>

#include "host/api/core.h"

namespace quelvix {
namespace {

HXAtom AtomOf(HXContentKind content) {
  // Asked for every hit, and an atom never changes.
  static const auto atoms = [] {
    std::array<HXAtom, kContentKindCount> all;
    std::ranges::transform(kContentKindNames, all.begin(), host::AtomFromName);
    return all;
  }();
  return atoms[content];
}

}  // namespace

HXAtom GetObjectTypeAtom(char letter) {
  const auto kind = std::ranges::find(kObjectKinds, letter, &ObjectKind::letter);
  return AtomOf(kind != kObjectKinds.end() ? kind->content : kContentText);
}

HXAtom GetObjectTypeAtom(HXWordFinder finder, uint16_t index) {
  if (index >= host::CountContentKinds(finder)) return AtomOf(kContentText);
  return host::AtomOfContentKind(finder, index);
}

std::string_view GetFieldTag(uint16_t field) {
  constexpr std::string_view kTags[kInfoFirstCustom] = {
      "ZORL_Title",    "ZORL_Author",       "ZORL_Subject", "ZORL_Keywords", "ZORL_Creator",
      "ZORL_Producer", "ZORL_CreationDate", "ZORL_ModDate", "ZORL_Trapped"};
  return field < kInfoFirstCustom ? kTags[field] : std::string_view();
}

std::string GetCustomFieldTag(WordView name) { return TextOf(name).utf8(); }

}  // namespace quelvix
