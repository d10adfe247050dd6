/*
 * Reads a layout text into a tree of nodes and, separately, turns written lengths into pixels.
 * ParseLayout takes a line at a time and finds its parent by its indentation; WordsOf splits the
 * line, and AddWord tells by the first character what each word is. Faults in a line or a length
 * raise an error that quotes it.
 */
#include "host/ui/items/layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "host/api/ui/types.h"
#include "host/core/errors.h"

namespace plenavo {
namespace {

constexpr size_t kIndent = 2;
constexpr size_t kIdLetters = 4;
constexpr std::string_view kAttributes[] = {"width", "height", "same", "grow",    "right",
                                            "top",   "wrap",   "lazy", "readonly"};

[[noreturn]] void Refuse(std::string_view why, std::string_view where) {
  Raise(kErrorBadParameter, std::string(why) + " in a layout: " + std::string(where));
}

// Takes a number off the front of `rest`, if one is there.
bool TakeNumber(std::string_view& rest, int32_t& number) {
  // Reads a minus sign but no plus. From "12px" it takes 12 and leaves "px"; where no number
  // starts, `rest` stays whole.
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  rest.remove_prefix(static_cast<size_t>(end - rest.data()));
  return error == std::errc();
}

// A word reaches to the next blank or, when it starts with a quote, to the closing one.
std::vector<std::string_view> WordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  size_t start = 0;
  while ((start = line.find_first_not_of(' ', start)) != std::string_view::npos) {
    const bool quoted = line[start] == '"' || line[start] == '\'';
    const size_t stop = line.find(quoted ? line[start] : ' ', start + 1);
    if (quoted && stop == std::string_view::npos) Refuse("an open quote", line);
    // Quotes stay on the word, because AddWord goes by them. Without a further blank, `stop` is
    // npos and substr cuts the length at the end of the line.
    words.push_back(line.substr(start, quoted ? stop + 1 - start : stop - start));
    start += words.back().size();
  }
  return words;
}

void AddWord(LayoutNode& node, std::string_view word, std::string_view line) {
  if (word.front() == '"') {
    node.text = word.substr(1, word.size() - 2);
  } else if (word.front() == '\'') {
    if (word.size() != kIdLetters + 2) Refuse("an ID that is not four letters", line);
    node.id = ItemId(word.substr(1, kIdLetters));
  } else if (TakeNumber(word, node.id)) {
    // "12" is an ID, but "12x" leaves an "x" and is refused.
    if (!word.empty()) Refuse("an ID that is no number", line);
  } else {
    const std::string_view name = word.substr(0, word.find('='));
    if (std::ranges::count(kAttributes, name) == 0) Refuse("an unknown attribute", line);
    // "width=40" gives "40". A flag such as "wrap" has nothing after its name, and min keeps the
    // start at 4, not 5, where substr would throw. A repeated attribute takes its last value.
    node.attributes[std::string(name)] = word.substr(std::min(word.size(), name.size() + 1));
  }
}

LayoutNode ParseLine(std::string_view line) {
  const std::vector<std::string_view> words = WordsOf(line);
  // There is a first word, because ParseLayout skips blank lines.
  LayoutNode node{.kind = std::string(words.front())};
  for (size_t i = 1; i < words.size(); ++i) AddWord(node, words[i], line);
  return node;
}

// Takes the letter that says what a number counts, if there is one.
double TakeMeasure(std::string_view& rest, const Measures& measures) {
  const std::pair<char, int> byLetter[] = {
      {'m', measures.widestCharacter}, {'l', measures.line}, {'e', measures.edit}};
  for (const auto& [letter, pixels] : byLetter) {
    if (!rest.starts_with(letter)) continue;
    rest.remove_prefix(1);
    return pixels;
  }
  // A number without a letter counts plain units.
  return measures.unit;
}

}  // namespace

std::string LayoutNode::Value(const std::string& attribute) const {
  return Has(attribute) ? attributes.at(attribute) : "";
}

LayoutNode ParseLayout(std::string_view text) {
  LayoutNode top;
  std::vector<LayoutNode*> parents = {&top};  // One for each depth that the next line may have.
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    const size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos || line[indent] == '#') continue;
    const size_t depth = indent / kIndent;
    // A line may go at most one level deeper than the one before it.
    if (indent % kIndent != 0 || depth >= parents.size()) Refuse("a wrong indentation", line);
    // After a line at depth 2 the list holds four parents. A line at depth 1 cuts it to two, joins
    // the last one's children and becomes the parent for depth 2. The cut must come before
    // emplace_back, which may move the older siblings: by then only ancestors are pointed to, and
    // those stay put.
    parents.resize(depth + 1);
    parents.push_back(&parents.back()->children.emplace_back(ParseLine(line)));
  }
  if (top.children.size() != 1 || top.children.front().kind != "dialog") {
    Raise(kErrorBadParameter, "a layout must hold one dialog");
  }
  return std::move(top.children.front());
}

int PixelsOf(std::string_view length, const Measures& measures) {
  double pixels = 0;
  for (std::string_view rest = length; !rest.empty();) {
    // Only a plus is skipped, since TakeNumber reads the minus as part of the number. With a unit
    // of 1.75 and a widest character of 11, "360-2m" is 630 - 22 = 608.
    if (rest.starts_with('+')) rest.remove_prefix(1);
    int32_t count = 0;
    if (!TakeNumber(rest, count)) Refuse("a wrong length", length);
    pixels += count * TakeMeasure(rest, measures);
  }
  // Rounding once, at the end, keeps the fractions of the parts from adding up to an error.
  return static_cast<int>(std::lround(pixels));
}

}  // namespace plenavo
