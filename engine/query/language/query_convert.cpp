/*
 * Walks once over the text and appends the short form to an output string. Run looks at the next
 * character and hands over to a method that takes at least one character, so the loop always
 * advances. The inWord_ flag links these steps: the first character of a word writes "0x", and a
 * separator or an opening brace ends the word.
 */
#include "engine/query/language/query_convert.h"

#include <utility>

#include "engine/core/text/ascii.h"
#include "engine/core/text/wildcard_pattern.h"
#include "engine/query/language/hex.h"

namespace zephrel {
namespace {

constexpr std::string_view kSeparators = " \n\r\t\"&|!^():;-><+{}";
constexpr std::string_view kLetterOperators = "MNU";
constexpr std::string_view kAroundLetterOperator = "() \n\t<>";
constexpr char kNumberMark = '#';

class Converter {
 public:
  explicit Converter(std::string_view text) : text_(text) {}

  std::string Run() && {
    while (!AtEnd()) {
      // The brace is also in kSeparators, so this test must come first, or the count after it
      // would be encoded as a word.
      if (Peek() == '{') {
        OpenProximityList();
      } else if (Peek() == kNumberMark && !inWord_) {
        NumberSection();
      } else if (AtLetterOperator()) {
        Copy();
      } else if (AtWithin() || IsOneOf(Peek(), kSeparators)) {
        Separator();
      } else {
        WordCharacter();
      }
    }
    return std::move(out_);
  }

 private:
  bool AtEnd() const { return next_ >= text_.size(); }
  // Past the end this yields a NUL, so callers can look ahead without checking the length.
  char Peek(size_t ahead = 0) const {
    return next_ + ahead < text_.size() ? text_[next_ + ahead] : '\0';
  }
  char Take() { return text_[next_++]; }
  void Copy() { out_.push_back(Take()); }
  void CopyWhile(bool (*belongs)(char)) {
    while (belongs(Peek())) Copy();
  }

  // The within operator is "w:", which may also be typed ";:".
  bool AtWithin() const { return IsOneOf(Peek(), "w;") && Peek(1) == ':'; }

  bool AtLetterOperator() const {
    // At the very start of the text the letter is part of a word, since nothing stands before it.
    return next_ > 0 && IsOneOf(Peek(), kLetterOperators) &&
           IsOneOf(text_[next_ - 1], kAroundLetterOperator) &&
           (Peek(1) == '\0' || IsOneOf(Peek(1), kAroundLetterOperator));
  }

  void OpenProximityList() {
    inWord_ = false;
    Copy();
    while (IsWhiteSpace(Peek())) ++next_;
    out_.push_back(' ');
    // In "{5 cat" the 5 is copied as a count. In "{2x4 cat" it is left alone, so that "2x4" stays
    // one word.
    if (Peek(1) != 'x') CopyWhile(IsDigit);
  }

  // "#field.low - high#", of which only the field is encoded.
  void NumberSection() {
    // "#date.10 - 20#" becomes "#0x64617465.10 - 20#": the name is encoded up to a dot that a
    // digit follows, and the rest is copied.
    const auto inSection = [this] { return !AtEnd() && Peek() != kNumberMark; };
    Copy();
    if (Peek() != '.' && !IsDigit(Peek(1))) {
      out_ += kHexPrefix;
      while (inSection() && !(Peek() == '.' && IsDigit(Peek(1)))) AppendHexPair(Take(), out_);
    }
    while (inSection()) Copy();
    // The closing mark is written even if the text ended without one. The position may then pass
    // the end, which AtEnd allows for.
    out_.push_back(kNumberMark);
    ++next_;
  }

  // White space, or an operator with the parameter that follows it.
  void Separator() {
    inWord_ = false;
    const bool first = next_ == 0;
    const bool within = AtWithin();
    const char c = Take();
    out_.push_back(within ? 'w' : c);
    if ((within || c == ';') && !first) {
      if (within) Copy();
      // The distance must be taken here, or the main loop would encode its digits as a word: "cat
      // w:5 dog" becomes "0x636174 w:5 0x646f67".
      CopyWhile(IsWhiteSpace);
      CopyWhile(IsDigit);
    } else if (c == ':' && !AtWithin()) {
      if (IsLetter(Peek())) Copy();
      CopyWhile(IsDigit);
    }
  }

  void WordCharacter() {
    if (!std::exchange(inWord_, true)) out_ += kHexPrefix;
    if (Peek() == kAnyRun || Peek() == kAnyByte) {
      Copy();
      return;
    }
    // The backslash and the character after it are taken in one step, so the main loop never sees
    // an escaped blank or star as syntax: "a\*" gives "0x612a".
    if (Peek() == kWildcardEscape && Peek(1) != '\0') ++next_;
    AppendHexPair(Take(), out_);
  }

  std::string_view text_;
  size_t next_ = 0;
  std::string out_;
  bool inWord_ = false;
};

}  // namespace

std::string QueryConvert(std::string_view text) { return Converter(text).Run(); }

}  // namespace zephrel
