/*
 * Checks the strings that a query turns into, first as text and then by what they find. The tests
 * at the top compare the output of CreateHexQueryString with expected strings, which ShapeOf
 * shortens where only the structure matters. QueryAnswerTest writes records with KeyWriter, opens
 * them as a session and puts the strings to the engine, once for each builder's kind of index.
 * Records count from 1, and an expected result lists their digits. Writing and asking share
 * dialect_, so a test that changes it has to do so before it indexes.
 */
#include "search/query_string/query_string.h"

#include <regex>
#include <set>

#include "common/words/field_values.h"
#include "common/words/key_writer.h"
#include "common/words/typed_words.h"
#include "search/query_string/criteria_checks.h"
#include "search/query_string/hex_terms.h"
#include "tests/common/common_test.h"

namespace quelvix {
namespace {

// With both options a word is looked up under a single key, which is what lets ShapeOf put one
// letter in the place of a whole group.
constexpr uint32_t kExact = kOptionMatchCase | kOptionWholeWords;
constexpr uint32_t kBare = kOptionIgnoreDiacritics;

_t_SrchQueryDataPriv Query(SearchMatchType matchType, uint32_t options) {
  return {.options = options, .where = kWhereText, .matchType = matchType};
}

// No value means that the query has nothing to look up, which differs from a string that finds
// nothing.
std::optional<std::string> StringOf(const std::string& words, const _t_SrchQueryDataPriv& query,
                                    const IndexDialect& dialect = {}) {
  return CreateHexQueryString(CHXText::FromUtf8(words).get(), query, dialect);
}

// The string for exact words of one letter, with each group as its letter and the page marker as P.
std::string ShapeOf(const std::string& words, _t_SrchQueryDataPriv query) {
  query.options |= kExact;
  std::string text = StringOf(words, query).value_or("nothing");
  // Shortens the marker and then the words, so that the expected shapes show only quotes,
  // operators and brackets.
  text = std::regex_replace(text, std::regex("0x5A4F524C5F58585844554D4D595F"), "P");
  for (const std::string letter : {"a", "b", "c"}) {
    const std::regex group("\\(0x544F3A" + DigitsOf(W(letter)) + " \\)");
    text = std::regex_replace(text, group, letter);
  }
  return text;
}

using QueryStringTest = CommonTest;

TEST_F(QueryStringTest, AWordIsAGroupOfItsKeys) {
  _t_SrchQueryDataPriv query = Query(kMatchPhrase, 0);
  // Without options a word may stand anywhere inside another and in either case, so "Cat" is
  // folded to small letters and gets a "*" on both sides.
  EXPECT_EQ(StringOf("Cat", query), "(\"(0x544F3A*006300610074* | 0x544C3A*006300610074* )\")");
  // Whole words lose the "*" on both sides. The one that was typed is written in digits, as 002A,
  // and so is a character to find and not a wildcard.
  query.options = kOptionWholeWords;
  query.where = kWhereText | kWhereBookmarks | kWhereAttachments;
  EXPECT_EQ(StringOf("*", query),
            "(\"(0x54464F3A002A | 0x54464C3A002A | 0x42464F3A002A | 0x42464C3A002A )\")");
  // Ignoring diacritics adds two more kinds of key to the two that are there without it.
  EXPECT_EQ(StringOf("a", Query(kMatchPhrase, kBare)),
            "(\"(0x544F3A*0061* | 0x544C3A*0061* | 0x54693A*0061* | 0x54493A*0061* )\")");
  // Attachments have no keys of their own: beside text and bookmarks they add nothing to the
  // string above, and alone they leave no string at all.
  query.where = kWhereAttachments;
  EXPECT_EQ(StringOf("a", query), std::nullopt);
}

TEST_F(QueryStringTest, JoinsTermsByMatchType) {
  // A negation needs something to take away from, so "not b" becomes the page marker P without
  // "b"; IndexRecords writes that marker into each record. In "(a|b) not c" the group before it
  // serves instead. A term of nothing but a tab vanishes together with its operator, and if no
  // term is left there is no string. A repeated word stands once in a proximity group.
  const struct {
    SearchMatchType matchType;
    const char* words;
    const char* shape;
    uint32_t options = 0;
  } cases[] = {
      {kMatchPhrase, " a  \\u0062", R"(("a b"))"},
      {kMatchAllWords, "a b", R"(("a" & "b"))"},
      {kMatchAnyWord, "a \t b \t", R"(("a" | "b"))"},
      {kMatchAllWords, "a b a", R"(({ 900 ("a") ("b")}))", kOptionProximity},
      // A term that splits into no word leaves no empty phrase, which the engine would refuse.
      {kMatchAllWords, "\t", "nothing", kOptionProximity},
      {kMatchBoolean, "a b OR c", R"((("a b"|"c")))"},
      {kMatchBoolean, "a and not b", R"((("a"&( P !"b"))))"},
      // A negation covers the whole group after it, not only the group's first phrase.
      {kMatchBoolean, "not (a or b) ^ c", R"(((( P !("a"|"b"))^"c")))"},
      {kMatchBoolean, "!!a", R"(((( P !( P !"a")))))"},
      {kMatchBoolean, "(a|b) not c", R"(((("a"|"b")!"c")))"},
      // Without the "&" the engine would pass over a group that follows a phrase.
      {kMatchBoolean, "a (b)", R"((("a"&("b"))))"},
      {kMatchBoolean, "\t | a & not (\t) | b", R"((("a"|"b")))"},
      {kMatchBoolean, "not \t", "nothing"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(ShapeOf(test.words, Query(test.matchType, test.options)), test.shape) << test.words;
  }
}

TEST_F(QueryStringTest, CriteriaFollowTheWords) {
  const CHXText name = CHXText::FromUtf8("N");
  const CHXText empty;
  // Two of these six reach the string. Left out are the empty text, the number given for a title,
  // the operator 4, which is beyond the four known ones, and the file name: the default dialect is
  // used here, while QueryAnswerTest sets hasFileNames.
  _t_SearchCriteria criteria[] = {
      {kCriterionModDate, nullptr, kOperatorAfter, kDataDate, {.date = {2000, 1, 1}}},
      {kCriterionTitle, nullptr, kOperatorIs, kDataText, {.text = empty.get()}},
      {kCriterionTitle, nullptr, kOperatorIs, kDataNumber, {.number = 1}},
      {kCriterionFileName, nullptr, kOperatorIs, kDataText, {.text = name.get()}},
      {kCriterionModDate, nullptr, static_cast<SearchCriteriaOpType>(4), kDataDate},
      {kCriterionCustomField, name.get(), kOperatorBefore, kDataNumber, {.number = 5}},
  };
  _t_SrchQueryDataPriv query = Query(kMatchPhrase, 0);
  query.criteria = criteria;
  query.criteriaCount = std::size(criteria);
  // 1 January 2000 is day 10957 counted from 1970, so "after" begins at 10958. Numbers are stored
  // with a bias that keeps them positive: 5 becomes 1073741829, so "before" ends at 1073741828.
  EXPECT_EQ(ShapeOf("a", query), "(\"a\") & # " + GetHexTag("ZORL_ModDate") +
                                     ".10958 - 2932897# & # 0x4E.1 - 1073741828#");
}

TEST_F(QueryStringTest, EscapesOnlyOnRequest) {
  std::string text;
  // The escape goes before single bytes and not before whole characters. U+3F5C consists of the
  // bytes of "?" and "\", so both get one and it becomes 5C3F5C5C, while the 00 of "\" and "*"
  // stays bare.
  for (const char16_t unit : WordOf(u"\\*\u3F5C")) AppendCharacter(text, unit, {.wildcards = true});
  EXPECT_EQ(text, "005C5C005C2A5C3F5C5C");
}

TEST_F(QueryStringTest, ChecksDatesAndNumbersWithoutAnIndex) {
  _t_SearchCriteria date = {.dataType = kDataDate, .value = {.date = {2020, 1, 31}}};
  _t_SearchCriteria number = {.dataType = kDataNumber, .value = {.number = -5}};
  // For a lower, an equal and a higher value.
  const char* const outcomes[] = {"010", "101", "100", "001"};
  // The operators are used as places in outcomes, so the rows there must stay in the order of
  // their values. "010" means that only the equal value passes.
  for (const auto op : {kOperatorIs, kOperatorIsNot, kOperatorBefore, kOperatorAfter}) {
    date.op = number.op = op;
    std::string ofDates;
    std::string ofNumbers;
    // The second value is the last second of the day asked for and still counts as equal: only the
    // day is compared.
    for (const auto* value : {u"D:20191231", u"D:20200131235959", u"D:20200201"}) {
      ofDates += DoDateOrIntegerCriteriaCheck(value, date) ? '1' : '0';
    }
    for (const auto* value : {u"-6", u"-5", u"4"}) {
      ofNumbers += DoDateOrIntegerCriteriaCheck(value, number) ? '1' : '0';
    }
    EXPECT_EQ(ofDates, outcomes[op]);
    EXPECT_EQ(ofNumbers, outcomes[op]);
    // A value that is no date fails under each operator, "is not" included.
    EXPECT_FALSE(DoDateOrIntegerCriteriaCheck(u"soon", date));
  }
}

// Puts query strings to the engine, on indexes as both builders write them.
class QueryAnswerTest : public CommonTest, public testing::WithParamInterface<KeyWriter::Target> {
 protected:
  template <typename Write>
  void IndexRecords(size_t count, Write write) {
    // Closes the index of an earlier call before the next one is built.
    session_.reset();
    session_ = BuildIndex([&](IndexerT* indexer) {
      CStemmer stemmer(dialect_.stemmingLocale);
      KeyWriter writer(indexer, stemmer, GetParam());
      for (size_t i = 0; i < count; ++i) {
        int32_t status = kIxOk;
        // The first record is there from the start, so only the later ones need a step.
        if (i > 0) ixIncrementRecord(indexer, nullptr, &status);
        // Negations take away from the records that hold this marker, so a record without it could
        // not be found by "not".
        writer.IndexPageMarker();
        write(writer, i);
        StoreFiller(indexer);
      }
    });
  }

  static void IndexText(KeyWriter& writer, const std::string& text, const KeyPrefixes& prefixes) {
    // Splits the text as the page words are split, so "Linear-regression" yields two words that
    // stand next to each other.
    for (const Word& word : SplitWordWithWordFinder(W(text), 0)) {
      writer.StartWord();
      writer.IndexForms(word, true, prefixes);
      writer.FinishWord();
    }
  }

  void IndexTexts(const std::vector<std::string>& texts) {
    IndexRecords(texts.size(),
                 [&](KeyWriter& writer, size_t i) { IndexText(writer, texts[i], {}); });
  }

  // The numbers of the records that are found, as digits.
  std::string Found(const std::string& words, const _t_SrchQueryDataPriv& query) {
    int32_t status = kIxOk;
    // Throws if the words give no string, so a test must pass something that can be looked up.
    const ResultVector vector = session_->Search(StringOf(words, query, dialect_).value(), status);
    EXPECT_GE(status, kIxOk) << words;
    std::set<char> records;
    // One digit for each record, which works for up to nine. The set sorts them and drops repeated
    // hits.
    for (const Hit& hit : HitsOf(vector.get())) records.insert(static_cast<char>('0' + hit.record));
    return {records.begin(), records.end()};
  }

  IndexDialect dialect_ = {.stemmingLocale = "ENU", .hasFileNames = true};
  std::optional<RetrievalSession> session_;
};

INSTANTIATE_TEST_SUITE_P(Builders, QueryAnswerTest,
                         testing::Values(KeyWriter::Target::kDocumentIndex,
                                         KeyWriter::Target::kCachedIndex));

TEST_P(QueryAnswerTest, FindsWordsHoweverTheyAreSpelled) {
  // The last two records hold wide and squared characters beside their plain spellings, so the
  // width and diacritics options can be told apart by which of the two is found.
  IndexTexts({"Linear-regression models", "(regressions), linear", "Café-Théâtre Quux™",
              "cafe theatre", "ＡＢＣ！ ㌀ 東京", "アパート abc"});
  // In a phrase without whole words the first term must end its word and the last must begin one:
  // "near regress" fits "Linear-regression", but "line regress" does not, because "line" is not
  // the end of "Linear". "regression" as a whole word misses record 2, which has only the plural,
  // while its stem finds both.
  const struct {
    std::string words;
    uint32_t options;
    const char* records;
    SearchMatchType matchType = kMatchPhrase;
  } cases[] = {
      {"GRESS", 0, "12"},
      {"regression", kOptionWholeWords, "1"},
      {"near regress", 0, "1"},
      {"line regress", 0, ""},
      {"Linear", kOptionMatchCase, "1"},
      {"regressing", kOptionStemming, "12"},
      // A stem has no punctuation, so it is looked up among the stems that the builders write.
      {"regressing,", kOptionStemming, "12"},
      {"cafe theatre", 0, "4"},
      {"CAFÉ theatre", kBare, "34"},
      {"café-théâtre", 0, "3"},
      {"café-théâtre", kBare, "3"},
      {"Cafe-Theatre", kBare | kOptionMatchCase, "3"},
      {"™", 0, "3"},
      {"abc", 0, "6"},
      {"abc", kOptionIgnoreWidth, "56"},
      {"abc!", kOptionIgnoreWidth, "5"},
      {"東京", kBare, "5"},
      {"アパート", kBare, "56"},
      // "㌀" spells アパート: each term may stand in either spelling, and needs only one.
      {"アパート 東京", kBare, "5", kMatchAllWords},
      {"アパート 東京", kOptionProximity, "5", kMatchAllWords},
      {"models linear", 0, "1", kMatchAllWords},
      {"models abc", 0, "16", kMatchAnyWord},
      {"not (linear or cafe)", kBare, "56", kMatchBoolean},
      {"(linear or abc) not models", 0, "26", kMatchBoolean},
      {"linear (models or abc)", 0, "1", kMatchBoolean},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Found(test.words, Query(test.matchType, test.options)), test.records) << test.words;
  }
}

// A term of the engine names at most 99 bytes of a key: "TO:" and 48 units. A longer word is
// refused, never cut to a beginning that other words share.
TEST_P(QueryAnswerTest, AWordLongerThanATermIsRefusedWhole) {
  const std::string longest(48, 'f');
  // The second and third records begin with the first word, so a term cut to 48 units would find
  // them too.
  IndexTexts({longest, longest + "f", longest + "g"});
  const _t_SrchQueryDataPriv whole = Query(kMatchPhrase, kOptionWholeWords);
  EXPECT_EQ(Found(longest, whole), "1");
  EXPECT_FALSE(HasTermTooLongForEngine(StringOf(longest, whole, dialect_).value()));
  // The first of these words stands in the index and the second does not. Both are refused, so the
  // refusal depends on the length and not on what is stored.
  for (const std::string& word : {longest + "f", longest + "gg"}) {
    const std::string text = StringOf(word, whole, dialect_).value();
    EXPECT_TRUE(HasTermTooLongForEngine(text)) << word;
    int32_t status = kIxOk;
    // The engine's own answer must agree with HasTermTooLongForEngine: no result and an error
    // status, not an empty result.
    EXPECT_EQ(session_->Search(text, status), nullptr);
    EXPECT_EQ(status, kIxTermTooLong) << word;
  }
}

TEST_P(QueryAnswerTest, FindsTheStemsOfWordsWithDiacritics) {
  // Set before the records are written, because the stemmer of the writer and the query string
  // both take the locale from here.
  dialect_.stemmingLocale = "SVE";
  // "båt" is its own stem, yet gets a stem key for its letter beyond ASCII: the stems of its
  // inflections are found only in that form.
  IndexTexts({"båten", "båt", "bat"});
  EXPECT_EQ(Found("båtar", Query(kMatchPhrase, kOptionStemming)), "12");
  // Without diacritics "bat" shares the stem too and joins the other two.
  EXPECT_EQ(Found("båtar", Query(kMatchPhrase, kOptionStemming | kBare)), "123");
}

TEST_P(QueryAnswerTest, CriteriaSelectRecords) {
  // The name holds a space, "#" and ":", characters with a meaning in the query language, and must
  // still be found as a plain name.
  const std::string oddName = "Q1 #w:5";
  // Longer than a term of the engine's query language can be written in digits.
  const std::string longName(200, 'n');
  IndexRecords(3, [&](KeyWriter& writer, size_t i) {
    writer.IndexFileName(W(std::array{"Intro.pdf", "intro-2.pdf", "other.pdf"}[i]));
    IndexText(writer, std::array{"Brian Ripley", "Ripley", "Venables"}[i],
              {kInfoLetter, GetFieldTag(kInfoAuthor)});
    // The same text is stored under the bookmarks and under the H1 tag, so both criteria find
    // record 3 although its author is another.
    IndexText(writer, i == 2 ? "Ripley" : "Preface", {'B', "", "TAG_H1"});
    // Day 10957 is 1 January 2000, so the records lie a day before it, on it and a day after it.
    writer.IndexNumber(GetFieldTag(kInfoModDate), 10956 + i);
    // Stores -1, 0 and 1. The bias keeps the stored numbers positive, and searching for 0 meets
    // the middle record.
    writer.IndexNumber(oddName, kNumberBias + i - 1);
    writer.IndexNumber(longName, kNumberBias + i - 1);
  });
  // Searches with empty words, so the criterion alone selects. Taken by value, it lives until
  // Found has returned, which the pointer in the query needs.
  const auto found = [this](_t_SearchCriteria criterion, uint32_t options = 0) {
    _t_SrchQueryDataPriv query = Query(kMatchPhrase, options);
    query.criteria = &criterion;
    query.criteriaCount = 1;
    return Found("", query);
  };
  const CHXText ripley = CHXText::FromUtf8("ripley");
  const CHXText intro = CHXText::FromUtf8("Intro");
  const CHXText heading = CHXText::FromUtf8("H1");
  const CHXText field = CHXText::FromUtf8(oddName);
  const CHXText longField = CHXText::FromUtf8(longName);
  EXPECT_EQ(found({kCriterionAuthor, nullptr, kOperatorIs, kDataText, {ripley.get()}}), "12");
  EXPECT_EQ(found({kCriterionAuthor, nullptr, kOperatorIsNot, kDataText, {ripley.get()}}), "3");
  EXPECT_EQ(found({kCriterionBookmarks, nullptr, kOperatorIs, kDataText, {ripley.get()}}), "3");
  EXPECT_EQ(found({kCriterionTag, heading.get(), kOperatorIs, kDataText, {ripley.get()}}), "3");
  const _t_SearchCriteria name = {
      kCriterionFileName, nullptr, kOperatorIs, kDataText, {intro.get()}};
  EXPECT_EQ(found(name), "12");
  EXPECT_EQ(found(name, kOptionMatchCase), "1");

  // One row serves the date and both number fields, since record 2 holds the value asked for and
  // records 1 and 3 lie on either side of it.
  const char* const expected[] = {"2", "13", "1", "3"};
  for (const auto op : {kOperatorIs, kOperatorIsNot, kOperatorBefore, kOperatorAfter}) {
    EXPECT_EQ(found({kCriterionModDate, nullptr, op, kDataDate, {.date = {2000, 1, 1}}}),
              expected[op]);
    EXPECT_EQ(found({kCriterionCustomField, field.get(), op, kDataNumber, {.number = 0}}),
              expected[op]);
    EXPECT_EQ(found({kCriterionCustomField, longField.get(), op, kDataNumber, {.number = 0}}),
              expected[op]);
  }
}

}  // namespace
}  // namespace quelvix
