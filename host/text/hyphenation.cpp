#include "host/text/hyphenation.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace plenavo {
namespace {

// Each look-up reads the whole text. No real page has more hyphenated lines than this.
constexpr size_t kMostLookUps = 200;

bool IsAlphabetic(char16_t unit) {
  const CharacterRole role = RoleOf(unit);
  return (role == CharacterRole::kLetter && !u_isdigit(unit)) || role == CharacterRole::kMark;
}

std::u16string_view LettersAtStart(std::u16string_view text) {
  return {text.begin(), std::ranges::find_if_not(text, IsAlphabetic)};
}

std::u16string_view LettersAtEnd(std::u16string_view text) {
  return {std::find_if_not(text.rbegin(), text.rend(), IsAlphabetic).base(), text.end()};
}

}  // namespace

std::optional<size_t> Hyphenation::RestOfWord(size_t hyphen) {
  const size_t rest = std::min(text_.find_first_not_of(u" \r\n", hyphen + 1), text_.size());
  const bool endsText = rest == text_.size();
  const std::u16string_view gap = text_.substr(hyphen + 1, rest - hyphen - 1);
  if (!endsText && gap.find_first_of(u"\r\n") == std::u16string_view::npos) return std::nullopt;
  if (text_[hyphen] == kSoftHyphen) return rest;

  // No typesetter leaves a single letter behind, as in "x-axis".
  const std::u16string_view head = LettersAtEnd(text_.substr(0, hyphen));
  if (head.size() < 2) return std::nullopt;
  if (!endsText && BelongsToWord(head, LettersAtStart(text_.substr(rest)))) return std::nullopt;
  return rest;
}

bool Hyphenation::BelongsToWord(std::u16string_view head, std::u16string_view tail) {
  if (tail.empty()) return true;
  if (u_isupper(head.back()) != u_isupper(tail.front())) return true;

  // "non-linear" or "nonlinear": the author's spelling elsewhere in the text decides. The first
  // letter is left out, since it may be a capital in one place only.
  if (++lookUps_ > kMostLookUps) return false;
  const std::u16string start(head.substr(1));
  const std::u16string end(tail);
  return Contains(start + u'-' + end) && !Contains(start + end);
}

bool Hyphenation::Contains(const std::u16string& word) const {
  return text_.find(word) != std::u16string_view::npos;
}

}  // namespace plenavo
