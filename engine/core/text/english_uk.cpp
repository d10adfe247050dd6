/*
 * Strips English endings from a word in place, in steps whose order matters, because each works on
 * what the one before it left. Whole-word exceptions are looked up first; other words go through a
 * Stemming object, which marks each consonant "y", fixes the offsets R1 and R2, and then lets the
 * rule tables cut endings that start at or after them. The offsets count from the start of the
 * word, so they stay valid while its end changes.
 */
#include "engine/core/text/english_uk.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/core/text/ascii.h"

namespace zephrel {
namespace {

// A suffix and what replaces it. If `after` is given, one of its letters must precede the suffix.
struct Rule {
  std::string_view suffix;
  std::string_view replacement;
  std::string_view after;
};

// These replace whole words.
constexpr Rule kIrregularWords[] = {
    {"skis", "ski"},    {"skies", "sky"},   {"dying", "die"},    {"lying", "lie"},
    {"tying", "tie"},   {"idly", "idl"},    {"gently", "gentl"}, {"ugly", "ugli"},
    {"early", "earli"}, {"only", "onli"},   {"singly", "singl"}, {"sky", "sky"},
    {"news", "news"},   {"howe", "howe"},   {"atlas", "atlas"},  {"cosmos", "cosmos"},
    {"bias", "bias"},   {"andes", "andes"},
};
// Compared after step 1a, so "innings" is caught too, once it has lost its "s".
constexpr std::string_view kFinalAfterStep1a[] = {"inning",  "outing",  "canning", "herring",
                                                  "earring", "proceed", "exceed",  "succeed"};
// For these, R1 starts right after the prefix. That keeps "general" whole: R2 then starts at 7,
// past the "al" at 5.
constexpr std::string_view kPrefixesBeforeR1[] = {"gener", "commun", "arsen"};

constexpr Rule kPossessives[] = {{"'"}, {"'s"}, {"'s'"}};
// A replacement marks the rules that Step1b ties to R1; the others need a vowel before them
// instead.
constexpr Rule kStep1b[] = {{"eed", "ee"}, {"eedly", "ee"}, {"ed"}, {"edly"}, {"ing"}, {"ingly"}};
constexpr Rule kStep2[] = {
    {"tional", "tion"}, {"enci", "ence"},   {"anci", "ance"},   {"abli", "able"},
    {"entli", "ent"},   {"izer", "ize"},    {"ization", "ize"}, {"ational", "ate"},
    {"ation", "ate"},   {"ator", "ate"},    {"alism", "al"},    {"aliti", "al"},
    {"alli", "al"},     {"fulness", "ful"}, {"ousli", "ous"},   {"ousness", "ous"},
    {"iveness", "ive"}, {"iviti", "ive"},   {"biliti", "ble"},  {"bli", "ble"},
    {"ogi", "og", "l"}, {"fulli", "ful"},   {"lessli", "less"}, {"li", "", "cdeghkmnrt"},
};
constexpr Rule kStep3InR1[] = {
    {"tional", "tion"}, {"ational", "ate"}, {"alize", "al"}, {"icate", "ic"},
    {"iciti", "ic"},    {"ical", "ic"},     {"ful"},         {"ness"}};
// No word that ends in "ative" matches the table above, so this one can be tried second.
constexpr Rule kStep3InR2[] = {{"ative"}};
constexpr Rule kStep4[] = {
    {"al"},    {"ance"}, {"ence"},          {"er"},  {"ic"},  {"able"}, {"ible"}, {"ant"},
    {"ement"}, {"ment"}, {"ent"},           {"ism"}, {"ate"}, {"iti"},  {"ous"},  {"ive"},
    {"ize"},   {"ise"},  {"ion", "", "st"},
};

constexpr size_t kShortestStemmedWord = 3;
// Stands for a "y" that is a consonant while the steps run.
constexpr char kConsonantY = 'Y';

bool IsVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// One word on its way through the steps, which are named as the algorithm numbers them.
class Stemming {
 public:
  explicit Stemming(std::string& word) : word_(word) {}

  void Run() {
    if (word_.starts_with('\'')) word_.erase(0, 1);
    // The marks must come before the regions, since IsVowel does not count the capital form.
    const bool marked = MarkConsonantYs();
    MarkRegions();
    Step1a();
    if (std::ranges::count(kFinalAfterStep1a, word_) == 0) {
      Step1b();
      Step1c();
      ApplyLongest(kStep2, r1_);
      if (!ApplyLongest(kStep3InR1, r1_)) ApplyLongest(kStep3InR2, r2_);
      ApplyLongest(kStep4, r2_);
      Step5();
    }
    if (marked) std::ranges::replace(word_, kConsonantY, 'y');
  }

 private:
  bool MarkConsonantYs() {
    bool marked = false;
    for (size_t i = 0; i < word_.size(); ++i) {
      if (word_[i] == 'y' && (i == 0 || IsVowel(word_[i - 1]))) {
        word_[i] = kConsonantY;
        marked = true;
      }
    }
    return marked;
  }

  // A region starts after the first consonant that follows a vowel.
  size_t RegionFrom(size_t start) const {
    for (size_t i = start + 1; i < word_.size(); ++i) {
      if (IsVowel(word_[i - 1]) && !IsVowel(word_[i])) return i + 1;
    }
    return word_.size();
  }

  // "beautiful" gets 5 and 7, which leaves "iful" and "ul". Where no vowel and consonant follow
  // each other, the region starts at the end of the word and is empty.
  void MarkRegions() {
    r1_ = RegionFrom(0);
    for (const std::string_view prefix : kPrefixesBeforeR1) {
      if (word_.starts_with(prefix)) r1_ = prefix.size();
    }
    r2_ = RegionFrom(r1_);
  }

  bool HasVowelBefore(size_t end) const {
    return std::ranges::any_of(std::string_view(word_).substr(0, end), IsVowel);
  }

  // Holds for a vowel and a consonant that open the word, as in "at", or for consonant, vowel,
  // consonant, as in "hop" but not "snow".
  bool ShortSyllableEndsAt(size_t end) const {
    if (end < 2 || IsVowel(word_[end - 1]) || !IsVowel(word_[end - 2])) return false;
    return end == 2 || (!IsVowel(word_[end - 3]) && !IsOneOf(word_[end - 1], "wxY"));
  }

  const Rule* Longest(std::span<const Rule> rules) const {
    const Rule* longest = nullptr;
    for (const Rule& rule : rules) {
      if (!word_.ends_with(rule.suffix.back()) || !word_.ends_with(rule.suffix)) continue;
      if (longest == nullptr || rule.suffix.size() > longest->suffix.size()) longest = &rule;
    }
    return longest;
  }

  // Only the longest suffix is tried, and it must lie in the region.
  bool ApplyLongest(std::span<const Rule> rules, size_t region) {
    const Rule* rule = Longest(rules);
    if (rule == nullptr) return false;
    const size_t start = word_.size() - rule->suffix.size();
    // A longest suffix outside the region ends the attempt: "element" has "ement" at 2 but R2 at
    // 4, so it stays whole, although "ent" starts at 4.
    if (start < region) return false;
    if (!rule->after.empty() && (start == 0 || !IsOneOf(word_[start - 1], rule->after)))
      return false;
    word_.erase(start).append(rule->replacement);
    return true;
  }

  void Step1a() {
    // Goes first so that "dogs'" shows its plural "s" to the tests below.
    ApplyLongest(kPossessives, 0);
    const size_t size = word_.size();
    if (word_.ends_with("sses")) {
      word_.resize(size - 2);
    } else if (word_.ends_with("ied") || word_.ends_with("ies")) {
      word_.resize(size > 4 ? size - 2 : size - 1);  // "cries" gives "cri", but "ties" "tie".
    } else if (word_.ends_with('s') && !word_.ends_with("us") && !word_.ends_with("ss")) {
      // A vowel right before the "s" does not count: "gaps" loses its "s", "gas" does not.
      if (size > 2 && HasVowelBefore(size - 2)) word_.pop_back();
    }
  }

  void Step1b() {
    const Rule* rule = Longest(kStep1b);
    if (rule == nullptr) return;
    const size_t start = word_.size() - rule->suffix.size();
    if (!rule->replacement.empty()) {
      // When this test fails nothing is cut, not even "ed": "feed" has "eed" at 1 and R1 at 4.
      if (start >= r1_) word_.erase(start).append(rule->replacement);
    } else if (HasVowelBefore(start)) {
      word_.erase(start);
      RestoreVerbEnding();
    }
  }

  // Undoes what adding "ed" or "ing" did to the spelling.
  void RestoreVerbEnding() {
    const size_t size = word_.size();
    // "hopping" arrives as "hopp" and leaves as "hop"; "hoping" arrives as "hop", a short syllable
    // that ends at R1, and leaves as "hope".
    if (size >= 2 && word_[size - 1] == word_[size - 2] && IsOneOf(word_.back(), "bdfgmnprt")) {
      word_.pop_back();
    } else if (word_.ends_with("at") || word_.ends_with("bl") || word_.ends_with("iz") ||
               (size == r1_ && ShortSyllableEndsAt(size))) {
      word_.push_back('e');
    }
  }

  void Step1c() {
    const size_t size = word_.size();
    // "cry" gives "cri", while "by" is too short and "say" has a vowel before its "y".
    if (size > 2 && IsOneOf(word_.back(), "yY") && !IsVowel(word_[size - 2])) word_.back() = 'i';
  }

  void Step5() {
    // "relate" loses its "e", which lies in R2 at 5, but "hope" keeps it after the short syllable
    // "hop". "controlling" arrives as "controll" and gives up its second "l".
    const size_t last = word_.size() - 1;
    const bool silentE =
        word_.ends_with('e') && (last >= r2_ || (last >= r1_ && !ShortSyllableEndsAt(last)));
    if (silentE || (word_.ends_with("ll") && last >= r2_)) word_.pop_back();
  }

  std::string& word_;
  // Where the regions R1 and R2 start.
  size_t r1_ = 0;
  size_t r2_ = 0;
};

}  // namespace

void english_uk_stem(std::string& word) {
  // Entries that map to themselves shield a word from the steps: step 1c would turn "sky" into
  // "ski".
  for (const Rule& irregular : kIrregularWords) {
    if (word == irregular.suffix) {
      word = irregular.replacement;
      return;
    }
  }
  if (word.size() >= kShortestStemmedWord) Stemming(word).Run();
}

}  // namespace zephrel
