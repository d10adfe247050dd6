/*
 * Checks the query language in two stages. TreePrinter runs the parser without an index, standing
 * in as its source of terms, and writes the resulting tree as text, so operator binding can be
 * compared directly. The other tests send whole queries to a small index and look at the status or
 * at the records found. They cover malformed, very long and deeply nested queries, as well as
 * operands that find nothing.
 */
#include <gtest/gtest.h>

#include "engine/query/language/hex.h"
#include "engine/query/language/query_parser.h"
#include "tests/engine/support/sample_index.h"

namespace zephrel {
namespace {

// Parses a query of one-letter words, and writes its tree with each node's kind before its members.
class TreePrinter final : private TermSource {
 public:
  // The text is kept in a member because the nodes hold only positions in it, which Node looks up
  // while printing.
  std::string Print(const std::string& query) {
    text_ = ShortForm(query);
    QueryTree tree = QueryParser(text_, *this, lastParameter_).PreprocessExpression();
    return Members(tree.Root());
  }

 private:
  // A null member is an operand that the query left out; "a &" prints as "&[a _]".
  std::string Members(const TreeTokenT& node) const {
    std::string text;
    for (const TreeTokenT* member : node.members) {
      text += (text.empty() ? "" : " ") + (member == nullptr ? "_" : Node(*member));
    }
    return text;
  }

  std::string Node(const TreeTokenT& node) const {
    const std::string fuzzy = node.fuzzy == 0 ? "" : "~" + std::to_string(node.fuzzy);
    if (node.kind == TokenKind::kOperand) {
      // An operand that already carries a value came from ProcessRange. For other operands the
      // word is read from the query text at the node's position.
      return (node.value ? "range" : HexWordToBinaryWord(text_.substr(node.position))) + fuzzy;
    }
    const uint32_t number = node.window + node.within;
    std::string name(1, static_cast<char>(node.kind));
    // The kind of an operator is its own character, but a list has none to show. "(b)" therefore
    // prints as "[b]", and a quoted list as "phrase[b]".
    if (node.kind == TokenKind::kList) name = node.phrase ? "phrase" : "";
    return name + (number == 0 ? "" : std::to_string(number)) + "[" + Members(node) + "]" + fuzzy;
  }

  VectorPtr TokentoVector(std::string_view) override { return nullptr; }
  // The result must not be null, since Node recognises a range by its value.
  VectorPtr ProcessRange(std::string_view, std::string_view, uint32_t) override {
    return EmptyVector();
  }
  VectorPtr KeyToVector(std::string_view) override { return nullptr; }
  bool HasPositions() const override { return true; }
  QueryProcessorT NewProcessor() const override { return QueryProcessorT(); }

  std::string text_;
  // Lives as long as the printer and is handed to each parser, so a count without a letter can
  // take its kind from an earlier query.
  ParameterKind lastParameter_ = ParameterKind::kFuzzy;
};

TEST(LanguageTest, BuildsTheDocumentedTrees) {
  // The outermost operator is the one that binds most loosely: "|[&[a b] c]" means that a and b
  // were joined first. The order of the rows matters, because the last one relies on the kind set
  // by the row before it.
  const std::pair<const char*, const char*> kTrees[] = {
      {"a b c", "&[a b c]"},
      {"a & b | c", "|[&[a b] c]"},
      {"a | b & c", "|[a &[b c]]"},
      {"a ^ b & c | d", "^[a |[&[b c] d]]"},
      {"a ! b & c", "&[![a b] c]"},
      {"a w:3 b w:4 c", "w4[w3[a b] c]"},
      {"a & b w:2 c", "&[a w2[b c]]"},
      {"a w:2 b c", "&[w2[a b] c]"},
      {"a & b M c", "m[&[a b] c]"},
      {"a - b & c", "&[range c]"},
      {"(a | b) c", "&[[|[a b]] c]"},
      {"a (b) <c)", "&[a [b] [c]]"},
      {"a ( ) b", "&[a b]"},
      {"{5 a b c}", "{5[a b c]"},
      // The window is the digits after "{", never the first digit of a term.
      {"{a b}", "{[a b]"},
      {"{5 (\"a\") (\"b\")}", "{5[[phrase[a]] [phrase[b]]]"},
      {"a & {5 b c} d", "&[a {5[b c] d]"},
      {"{5 b c} a", "{5[b c] a"},
      {"c & \"a b\"", "&[c phrase[a b]]"},
      {"c \"a b\"", "c phrase[a b]"},
      {"\"(a | b) c (d)\"", "phrase[phrase[|[a b]] c phrase[d]]"},
      // A list after an operator takes the operator's open slot, in a phrase as anywhere else.
      {"\"a | (b c)\"", "phrase[|[a phrase[b c]]]"},
      {"a :f2 & b", "&[a~2 b]"},
      {"a :f2 b", "a~2 b"},
      {"a &", "&[a _]"},
      // A count without a letter is of the kind of the last one, even in an earlier query.
      {"{5 a b}:w7", "{7[a b]"},
      {"{5 a b}:8", "{8[a b]"},
  };
  // One printer serves all rows; a new one for each would forget the kind of the last count.
  TreePrinter printer;
  for (const auto& [query, tree] : kTrees) EXPECT_EQ(printer.Print(query), tree) << query;
}

std::string Repeat(const std::string& text, int count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

TEST(LanguageTest, ReportsFaultsInTheText) {
  // A term of 99 bytes is accepted, but 100 bytes, or 99 and a wildcard, are too long. Nesting of
  // 900 parentheses works, while 100,000 of them or a chain of 5000 operators must end in a status
  // and not exhaust the stack.
  const std::pair<std::string, int32_t> kStatuses[] = {
      {"0x61 :x", kIxBadParameter},
      {"0x61 :f", kIxBadParameter},
      {"0x61 w/5 0x62", kIxBadParameter},
      {"0x61 - (0x62)", kIxBadParameter},
      {"", kIxBadQuery},
      {"\"\"", kIxBadQuery},
      {"0x61 &", kIxBadQuery},
      {"! 0x61", kIxBadQuery},
      {"0x61 & | 0x62", kIxBadQuery},
      {"0x61 m", kIxBadQuery},
      {"\"0x61", kIxMismatchedQuotes},
      {"0x61 )", kIxMismatchedParens},
      {"(\"0x61", kIxExtraLeftParen},
      {"0x4", kIxTermNotHex},
      {"061", kIxTermNotHex},
      {"0x61 word", kIxBadParameter},
      {"0x61 and", kIxTermNotHex},
      {"0x" + Repeat("61", 99) + " 0x61", kIxOk},
      {"0x" + Repeat("61", 99) + "*", kIxTermTooLong},
      {"0x61 - 0x" + Repeat("61", 100), kIxTermTooLong},
      {"0XsToP | #0x61.5", kIxOk},
      {Repeat("(", 900) + "0x61" + Repeat(")", 900), kIxOk},
      {Repeat("(", 100'000) + "0x61" + Repeat(")", 100'000), kIxBadQuery},
      {"0x61" + Repeat(" w:1 0x61", 5000), kIxBadQuery},
  };
  SampleIndex index;
  // An index without records answers each query with this status, so a record has to be added
  // before the table is run.
  EXPECT_EQ(index.QueryStatus("0x61"), kIxNotReadyForSearching);
  index.Add({"a b"});
  for (const auto& [query, status] : kStatuses) {
    // Some queries are 200,000 characters long, so only their beginning goes into the message.
    EXPECT_EQ(index.QueryStatus(query), status) << query.substr(0, 40);
  }
}

TEST(LanguageTest, AbsentValuesEmptyAnAndButNotAnOr) {
  SampleIndex index;
  index.Add({"a b", "a", "b"});
  EXPECT_EQ(TakeHits(Call(ixProcessQuery, index.Manager(), nullptr, "0x61 & 5")), Hits());
  EXPECT_EQ(RecordsOf(TakeHits(Call(ixProcessQuery, index.Manager(), nullptr, "0x61 | 5"))),
            (Numbers{1, 2}));
  // A tolerance of 1 forgives the missing word, but not the phrase below that contains one. A
  // tolerance of 3 for two operands finds nothing.
  EXPECT_EQ(index.Find("a & missing :f1"), (Numbers{1, 2}));
  EXPECT_EQ(index.Find("a & \"missing b\" :f1"), Numbers());
  EXPECT_EQ(index.Find("a & b :f3"), Numbers());
}

TEST(LanguageTest, RepeatedWildcardCountsWhereAnotherOperatorTakesIt) {
  SampleIndex index;
  index.Add({"ab x", "ac"});
  EXPECT_EQ(index.Query("a* | x | a*"), (Hits{{1, 1}, {1, 2}, {2, 1}}));
  EXPECT_EQ(index.Query("a* | a* & x"), (Hits{{1, 1}, {1, 2}, {2, 1}}));
  // "a* ! x" gives record 2 only, and record 1 comes from the last a*. Treating that one as a
  // repeat of the first would lose it.
  EXPECT_EQ(index.Find("y | a* ! x | a*"), (Numbers{1, 2}));
}

// The operand that decides the answer stands last, after 3000 others, so cutting the list short
// anywhere would change the result.
TEST(LanguageTest, NoOperandIsDroppedHoweverManyThereAre) {
  SampleIndex index;
  index.Add({"a b", "a", "b"});
  EXPECT_EQ(index.Find(Repeat("x | ", 3000) + "b"), (Numbers{1, 3}));
  EXPECT_EQ(index.Find(Repeat("a & ", 3000) + "b"), (Numbers{1}));
}

}  // namespace
}  // namespace zephrel
