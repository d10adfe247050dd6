/*
 * Splits a passage into words in a single pass and appends them to a list. Run reads one character
 * at a time, and Take acts on its role and on the stage that the current word has reached.
 * Characters are copied into one buffer, which the list keeps alive and into which its words
 * point. EndWord closes the word in the making and starts the next at the same place in the
 * buffer. Line-end hyphens go through Hyphenation, which can let a word run on across a line
 * break.
 */
#include "host/text/word_breaker.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <array>

#include "host/text/characters.h"
#include "host/text/hyphenation.h"

namespace plenavo {
namespace {

using enum CharacterRole;

constexpr char16_t kFirstLigature = u'\uFB00';
// In the order of their code points, since Copy uses the distance from the first as an index:
// U+FB03 is at 3, "ffi".
constexpr std::array<std::u16string_view, 7> kLigatures = {u"ff",  u"fi", u"fl", u"ffi",
                                                           u"ffl", u"st", u"st"};
constexpr size_t kMostLettersInLigature = 3;
constexpr size_t kTypicalWordLength = 5;

constexpr bool IsLigature(char32_t character) {
  return character >= kFirstLigature && character < kFirstLigature + kLigatures.size();
}

using AsciiRoles = std::array<CharacterRole, 128>;

// Built once, on the first use, so that ASCII text needs no property look-ups for its characters.
const AsciiRoles& RolesOfAscii() {
  static const AsciiRoles roles = [] {
    AsciiRoles table;
    for (char32_t character = 0; character < table.size(); ++character) {
      table[character] = RoleOf(character);
    }
    return table;
  }();
  return roles;
}

// A word is leading punctuation, a body, and trailing punctuation. Each of them may be missing.
class WordBreaker {
 public:
  WordBreaker(const Passage& passage, WordList& list)
      : passage_(passage),
        text_(passage.text),
        tags_(passage.tags),
        hyphenation_(passage.text),
        words_(list.words),
        firstWord_(list.words.size()),
        word_{.kind = passage.kind, .field = passage.field, .valueKind = passage.valueKind} {
    const size_t ligatures = std::ranges::count_if(text_, IsLigature);
    // Large enough for the longest outcome, because words point into the buffer and it can never
    // be moved. A ligature is one unit in the text and at most three in a word, so ten units with
    // one ligature get room for twelve.
    std::shared_ptr<char16_t[]> units(
        new char16_t[text_.size() + ligatures * (kMostLettersInLigature - 1)]);
    word_.units = end_ = units.get();
    list.storage.push_back(std::move(units));
    // Only for a fresh list: reserving for each passage added later could reallocate every time
    // and defeat the vector's own growth.
    if (words_.empty()) words_.reserve(text_.size() / kTypicalWordLength);
  }

  void Run() {
    while (next_ < text_.size()) {
      const size_t start = next_;
      char32_t character;
      // Moves next_ past both halves of a surrogate pair, so the character's units are those from
      // start up to next_.
      U16_NEXT(text_, next_, text_.size(), character);
      Take(character, start);
    }
    EndWord(kWordEndsLine);
  }

 private:
  enum class Stage { kBeforeBody, kInBody, kAfterBody };

  // A body that starts after trailing punctuation begins a new word: "f(x)" gives "f(" and "x)". A
  // character that is a word by itself also ends a body before it, but keeps leading punctuation.
  void Take(char32_t character, size_t start) {
    switch (character < ascii_.size() ? ascii_[character] : RoleOf(character)) {
      case kLetter:
        BeginBody(stage_ == Stage::kAfterBody, start);
        stage_ = Stage::kInBody;
        Copy(character, start);
        CopyAsciiLetters();
        break;
      case kWordByItself:
        BeginBody(stage_ != Stage::kBeforeBody, start);
        stage_ = Stage::kAfterBody;
        Copy(character, start);
        break;
      case kPunctuation:
        // This has to come before the stage changes, as only a hyphen within a body can be
        // skipped. The stage then stays in the body, and "regres-", a line break and "sion" make
        // "regression".
        if (SkipHyphenation(character, start)) break;
        if (stage_ == Stage::kInBody) stage_ = Stage::kAfterBody;
        Copy(character, start);
        break;
      case kMark: Copy(character, start); break;
      case kSpace: EndWord(kWordBeforeSpace); break;
      case kLineBreak: EndWord(kWordEndsLine); break;
      case kWordBreak: EndWord(0); break;
      // The result does not matter, since the character is left out either way. The call is for
      // the soft hyphen, which may join two lines.
      case kInvisible: SkipHyphenation(character, start); break;
    }
  }

  // The tag is settled where the body starts, not at the punctuation before it. Tag changes must
  // come in ascending order: with changes at 0 and 10, a body at 12 uses up both and keeps the
  // second. Later words inherit it until another change is reached.
  void BeginBody(bool inNewWord, size_t offset) {
    if (inNewWord) EndWord(0);
    if (stage_ != Stage::kBeforeBody) return;
    for (; !tags_.empty() && tags_.front().offset <= offset; tags_ = tags_.subspan(1)) {
      word_.structureTag = tags_.front().tag;
    }
  }

  void Copy(char32_t character, size_t start) {
    if (IsLigature(character)) {
      end_ = std::ranges::copy(kLigatures[character - kFirstLigature], end_).out;
    } else {
      while (start < next_) *end_++ = text_[start++];
    }
  }

  // These letters would all meet a body already begun, so they can skip Take. The first other unit
  // goes back to Run.
  void CopyAsciiLetters() {
    size_t next = next_;
    char16_t* end = end_;
    while (next < text_.size() && text_[next] < ascii_.size() && ascii_[text_[next]] == kLetter) {
      *end++ = text_[next++];
    }
    next_ = next;
    end_ = end;
  }

  // Passes over a hyphen that only says that its word goes on in the next line or on the next page.
  bool SkipHyphenation(char32_t character, size_t offset) {
    if (stage_ != Stage::kInBody || !IsHyphen(character)) return false;
    const std::optional<size_t> rest = hyphenation_.RestOfWord(offset);
    // At the end of a text with no next page, the hyphen stays and becomes trailing punctuation.
    if (!rest || (*rest == text_.size() && !passage_.hasNextPage)) return false;
    // Jumping over the line break keeps it from ending the word.
    next_ = *rest;
    if (next_ == text_.size()) EndWord(kWordContinuesOnNextPage);
    return true;
  }

  // The flags go to the last word, even if it has ended before.
  void EndWord(uint16_t flags) {
    if (end_ != word_.units) {
      word_.length = static_cast<uint32_t>(end_ - word_.units);
      words_.push_back(word_);
      word_.units = end_;
      ++word_.position;
    }
    // The check keeps flags off the words of earlier passages. In "end", a space and a line break,
    // the space ends the word and the line break then adds its own flag to it.
    if (words_.size() > firstWord_) words_.back().flags |= flags;
    stage_ = Stage::kBeforeBody;
  }

  const AsciiRoles& ascii_ = RolesOfAscii();
  const Passage& passage_;
  const std::u16string_view text_;
  size_t next_ = 0;
  std::span<const TagChange> tags_;  // Those still to come.
  Hyphenation hyphenation_;

  std::vector<Word>& words_;
  const size_t firstWord_;
  Word word_;  // The one in the making. Its units reach to end_.
  char16_t* end_;
  Stage stage_ = Stage::kBeforeBody;
};

}  // namespace

void BreakIntoWords(const Passage& passage, WordList& list) {
  if (!passage.text.empty()) WordBreaker(passage, list).Run();
}

}  // namespace plenavo
