// Page by page, from the cache and from an embedded index, a query has one answer.

#include <algorithm>
#include <set>

#include "host/viewer/interface.h"
#include "tests/search/search_test.h"

namespace quelvix {
namespace {

// One query with the answer expected on the roads it is run on. The name also keys the hits that
// are compared between roads, so it must be unique within a call.
struct Case {
  const char* name;
  Query query;
  Lines pages;           // What follows the document's name.
  bool byPages = false;  // Every road searches the document page by page.
};

// The range counts word positions, and 0 asks for the default range.
Query Near(const char* words, uint32_t range, int32_t startPage = 0) {
  return Query{.words = words,
               .match = kMatchAllWords,
               .options = kOptionProximity,
               .range = range,
               .startPage = startPage};
}

Query Whole(const std::string& words, SearchMatchType match = kMatchPhrase) {
  return Query{words, match, kOptionWholeWords};
}

class ThreeRoadsTest : public SearchTest {
 protected:
  // The words that are hit must be the same too, for the client shows them.
  void ExpectOneAnswer(const TestPdf& pdf, const std::vector<Case>& cases,
                       std::span<const Road> roads = kRoads) {
    // Writing the file anew also replaces one in which an earlier call embedded an index.
    pdf.Write(PathOf("docs/a.pdf"));
    std::map<std::string, Lines> firstHits;
    // The roads build on each other in one file. Pages must come first, since Take does nothing
    // for it and could not undo a cache or an embedded index.
    for (const Road road : roads) {
      Take(road, "docs/a.pdf");
      for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(road) + ": " + test.name);
        const Reply& reply = Search(test.query, {"docs"});
        Lines pages;
        for (const std::string& page : test.pages) pages.push_back("docs/a.pdf" + page);
        EXPECT_EQ(reply.pages, pages);
        // The first road stores its hits under the case's name. On later roads try_emplace leaves
        // that entry alone and returns it, so they are held against the first road's hits.
        EXPECT_EQ(reply.hits, firstHits.try_emplace(test.name, reply.hits).first->second);
        EXPECT_EQ(reply.problems, Lines());
        EXPECT_TRUE(reply.IsComplete());
        // A case that finds nothing, or matches the document as a whole, has no hits, and its
        // source is not checked. A byPages mark has no effect on such a case.
        if (reply.hits.empty()) continue;
        EXPECT_EQ(reply.fromIndex, road != Road::kPages && !test.byPages);
        EXPECT_EQ(reply.fromCache, road == Road::kCache && !test.byPages);
      }
    }
  }
};

// In a phrase without whole words the first word may end a longer word and the last may begin one.
// So "linear regression" finds "nonlinear regressions" on page 4, while "linear regress of" fails
// on its inner word and "linear egression" on the start of its last.
TEST_F(ThreeRoadsTest, MatchTypes) {
  // The empty page 1 makes sure that a page without words still counts, so that the next text is
  // on page 2.
  const TestPdf pdf({"linear regression of heights", "", "a (Regression), quite nonlinear",
                     "the linear-regression model", "nonlinear regressions differ",
                     "ha ha ha model"});
  // All words are asked of the document, not of each page: with "differ", "heights" and "model"
  // all present, each page that has one of them is listed. A start page turns the order, so 3
  // gives 3, 4, 0, 2, and a start past the last page begins at the front.
  ExpectOneAnswer(
      pdf, {
               {"the first word of all", {"linear", kMatchPhrase, kOptionWholeWords}, {":0", ":3"}},
               {"inside words", {"gress"}, {":0", ":2", ":3", ":4"}},
               {"whole words", {"regression", kMatchPhrase, kOptionWholeWords}, {":0", ":2", ":3"}},
               {"case", {"Regression", kMatchPhrase, kOptionMatchCase}, {":2"}},
               {"phrase", {"linear regression"}, {":0", ":3", ":4"}},
               {"phrase of whole words",
                {"linear regression", kMatchPhrase, kOptionWholeWords},
                {":0", ":3"}},
               {"a phrase's inner words are whole", {"linear regress of"}, {}},
               {"its last word begins a word", {"linear egression"}, {}},
               {"no phrase across pages", {"differ ha"}, {}},
               {"overlapping phrases", {"ha ha", kMatchPhrase, kOptionWholeWords}, {":5"}},
               {"typed punctuation", {"linear-regression"}, {":3"}},
               {"a dash for a hyphen", {"linear–regression"}, {":3"}},
               {"any word", {"heights model absent", kMatchAnyWord}, {":0", ":3", ":5"}},
               {"two words in one", {"height eight", kMatchAnyWord}, {":0"}},
               {"all words", {"differ heights model", kMatchAllWords}, {":0", ":3", ":4", ":5"}},
               {"all words but one", {"heights absent", kMatchAllWords}, {}},
               {"stems", {"differs", kMatchPhrase, kOptionStemming}, {":4"}},
               {"stems of the page's words", {"height", kMatchPhrase, kOptionStemming}, {":0"}},
               {"stems are whole", {"gress", kMatchPhrase, kOptionStemming}, {}},
               {"start page", {.words = "gress", .startPage = 3}, {":3", ":4", ":0", ":2"}},
               {"start page, all words",
                {.words = "heights model", .match = kMatchAllWords, .startPage = 4},
                {":5", ":0", ":3"}},
               {"start beyond the end", {.words = "model", .startPage = 9}, {":3", ":5"}},
               {"blanks alone", {"  "}, {}},
           });
}

TEST_F(ThreeRoadsTest, Proximity) {
  // Distances are counted in words, and the end of a page takes one position more. On page 2 "owl"
  // and "wren" are the fifth and eighth words, 3 apart. From "owl" on page 0 to "wren" on page 1
  // it is 10 words, 4 more and the page's end, which makes 15.
  const TestPdf pdf({"owl a b c d e f g h i", "j k l m wren n o p q r s t u v w x y z",
                     "a b c d owl x x wren e f g h i j k l m n o p q r s t u owl",
                     "a b c d e f g h catfish"});
  // From "z", the last word of page 1, to "a", the first of page 2, it is 2, so a range of 1
  // fails. From "z" to "catfish" it is 37, within 40. Starting at page 2 puts page 0 right after
  // page 3 in the search order, but "catfish" and the first "owl" must not become neighbours by
  // that.
  ExpectOneAnswer(pdf, {
                           {"just in reach", Near("wren owl", 3), {":2"}},
                           {"just out of reach", Near("wren owl", 2), {}},
                           {"across pages", Near("wren owl", 16), {":0", ":1", ":2"}},
                           {"a page's end takes a position", Near("z a", 1), {}},
                           {"and only one", Near("z a", 2), {":1", ":2"}},
                           {"the default range", Near("catfish wren", 0), {":1", ":2", ":3"}},
                           {"a repeated word", Near("owl wren OWL", 3), {":2"}},
                           {"the end is not near the start", Near("catfish owl", 3, 2), {}},
                           {"the start is near the page before", Near("z a", 2, 2), {":2", ":1"}},
                           {"and those before it in reach", Near("z catfish", 40, 3), {":3", ":1"}},
                       });
}

// Each "alpha" is within reach of the one before, over a page's end too, but only the first few are
// near a "beta".
TEST_F(ThreeRoadsTest, ARunOfOneWordStaysWhereTheWordsMet) {
  // On page 0 "beta" is the second word, and the "alpha" 3 positions after it is within reach. The
  // next one is 6 away and near only to another "alpha", which must not carry the match on to
  // pages 1 and 2.
  const TestPdf pdf({"alpha beta x x alpha x x alpha x x alpha", "x alpha x x alpha x x alpha",
                     "x alpha", "x x x x x x x x", "omega x beta x x alpha x alpha", "x x alpha"});
  // With three words the whole group must fit the range: on page 4 "omega", "beta" and "alpha"
  // stand at 0, 2 and 5, which a range of 5 just covers. A repeat of one word cannot stand in for
  // the missing "omega" on page 0.
  ExpectOneAnswer(pdf, {
                           {"two words", Near("alpha beta", 3), {":0", ":4"}},
                           {"the other word first", Near("beta alpha", 3), {":0", ":4"}},
                           {"three words", Near("alpha omega beta", 5), {":4"}},
                       });
}

// The host splits a word at punctuation inside it, and keeps the punctuation around it.
TEST_F(ThreeRoadsTest, WordsWithPunctuation) {
  // Several pages are near misses: "C." must not pass for "C++", a lone 1 not for "$1", and "don
  // t" not for "don't".
  const TestPdf pdf({"run apt-get install now\nset a UTF-8 locale",
                     "edit \u201D/etc/apt/sources.list\u201D here", "many tools, e.g., grep",
                     "John C. Campbell", "C++, or \u201CC++\u201D.", "the value 1 alone, don t",
                     "print \u201D$1\u201D", "in \u201D~/.bashrc\u201D.",
                     "apt-get is the tool to install", "don't stop", "written in C++.",
                     "see (e.g. grep) or (C/S). call f() here", "mail <user@example.org>"});
  // Stemming is asked for without whole words, to show that words with marks are still found when
  // their stems are looked up.
  const auto stem = [](const char* words) { return Query{words, kMatchPhrase, kOptionStemming}; };
  // On page 8 "install" is 5 positions after "get" and 6 after "apt". A range of 5 therefore finds
  // it and 4 does not, which shows that the distance runs from the nearest part of the hyphenated
  // word.
  ExpectOneAnswer(pdf,
                  {
                      {"a hyphenated word is one", Near("apt-get install", 1), {":0"}},
                      {"so is its nearest part", Near("apt-get install", 5), {":0", ":8"}},
                      {"but not the farther", Near("apt-get install", 4), {":0"}},
                      {"a word of a letter and a digit", Near("UTF-8 locale", 1), {":0"}},
                      {"a path in quotes", Whole("/etc/apt/sources.list"), {":1"}},
                      {"stems of a path", stem("/etc/apt/sources.list"), {":1"}},
                      {"before a comma or in brackets", Whole("e.g."), {":2", ":11"}},
                      {"stems of e.g.", stem("e.g."), {":2", ":11"}},
                      {"in a pair of brackets", Whole("C/S"), {":11"}},
                      {"stems of a word in brackets", stem("C/S"), {":11"}},
                      {"with brackets of its own", Whole("f()"), {":11"}},
                      {"an address in angle brackets", Whole("user@example.org"), {":12"}},
                      {"stems of C++", stem("C++"), {":4", ":10"}},
                      {"C++ in quotes and before a full stop", Whole("\"C++\""), {":4", ":10"}},
                      {"stems of $1", stem("$1"), {":6"}},
                      {"a file in quotes", Whole("~/.bashrc"), {":7"}},
                      {"stems of a file", stem("~/.bashrc"), {":7"}},
                      {"a mark inside a word", Whole("don't"), {":9"}},
                      {"a letter word in quotes", Whole("\"locale\""), {":0"}},
                  });
}

// Without whole words, a typed word is looked for as it was typed, its marks with it, also where
// the host splits the page's text before its first letter. Keys leave out the brackets around a
// word, and may leave out any marks at its ends, so a word typed with brackets, or of nothing but
// marks, is looked for page by page.
TEST_F(ThreeRoadsTest, TypedMarksInsideLongerWords) {
  // Pages 5 and 7 are decoys for ".asy": one has no stop, and the other has a blank between the
  // stop and "Asy". Page 13 has the full-width stop, which counts only when width is ignored.
  const TestPdf pdf({"the example file annotation.asy here", "under /usr/share/doc and r/share",
                     "a sum f(x) of (x) terms", "every x alone", "run saxon-xsl or --xsl=y",
                     "annotation asy", "the word (example) and example",
                     "a sentence ends here. Asy begins", "see /lib64/libc.so.6", "the end... of it",
                     "\u306F\u3001\u201D~/\u201D \u3092", "eval label(2., 1., z)",
                     "\u305D\u3053\u3067\u3001 pLaTeX", "the file annotation\uFF0Easy"});
  // "(x)" as typed is on page 2 alone, but as a whole word it loses its brackets and finds the
  // plain "x" on page 3 too. That is why the first is marked for page by page and the second is
  // not. "2.1" also matches its parts apart, in "2., 1." on page 11.
  ExpectOneAnswer(pdf, {
                           {"a full stop before letters", {".asy"}, {":0"}},
                           {"a slash before letters", {"/share"}, {":1"}},
                           {"a dash before letters", {"-xsl"}, {":4"}},
                           {"two marks and more words", {"/usr/share/doc"}, {":1"}},
                           {"inside one word and after it", {"/lib"}, {":8"}},
                           {"and at the end of a phrase", {"under /usr/share/doc and"}, {":1"}},
                           {"brackets as typed", {"(x)"}, {":2"}, true},
                           {"brackets of whole words", Whole("(x)"), {":2", ":3"}},
                           {"a bracket at the end", {"x)"}, {":2"}, true},
                           {"a word in brackets", {"(example)"}, {":6"}, true},
                           {"nothing but marks", {"..."}, {":9"}, true},
                           {"nothing but marks after a comma", {"~/"}, {":10"}, true},
                           {"its parts apart, a comma between", {"2.1"}, {":11"}},
                           {"its parts apart after a comma", {"\u3067\u3001p"}, {":12"}, true},
                           {"a mark of either width",
                            {".asy", kMatchPhrase, kOptionIgnoreWidth},
                            {":0", ":13"},
                            true},
                           {"a wide mark of either width",
                            {"\uFF0Easy", kMatchPhrase, kOptionIgnoreWidth},
                            {":0", ":13"},
                            true},
                       });
}

// Kept diacritics are kept in words with marks too, and a stop before a bracket is found inside
// the word that the two make.
TEST_F(ThreeRoadsTest, MarksWithDiacriticsAndStops) {
  // The first two pages differ in the accents on the same phrase, so a query that wrongly folds
  // them shows up as one page too many.
  TestPdf pdf({"Copies pré-remplies, c'est-à-dire", "copies pre-remplies",
               "\u8AAC\u660E\u66F8\u3067\u3059\u3002\uFF08\u7248\uFF09",
               "\u3067\u3059\u3002\u6B21"});
  // The accent in the title lets a criterion be tested in the same way as the words.
  pdf.Info("Title", "Gravité");
  // With no options the diacritics count; a case that wants them ignored has to say so.
  const auto kept = [](const char* words, uint32_t options = 0) {
    return Query{words, kMatchPhrase, options};
  };
  // A title that matches adds a hit of its own on page -1, before the pages with the words. With
  // "gravite" the criterion fails, and "copies" on both pages is then not reported either.
  ExpectOneAnswer(pdf,
                  {
                      {"kept diacritics", kept("pre-remplies"), {":1"}},
                      {"kept inside a word", kept("est-a-dire"), {}},
                      {"kept in a word's end", kept("pré-", kOptionWholeWords), {":0"}},
                      {"and not left out", kept("pre-", kOptionWholeWords), {":1"}},
                      {"ignored", kept("pre-remplies", kOptionIgnoreDiacritics), {":0", ":1"}},
                      {"kept in a phrase", kept("copies pre-remplies"), {":1"}},
                      {"a plain end is not an accented one", kept("est-a"), {}, true},
                      {"nor a phrase's", kept("copies pre"), {":1"}, true},
                      {"an accented end", kept("copies pré"), {":0"}},
                      {"nor a title's",
                       {.words = "copies", .criteria = {{kCriterionTitle, "gravite"}}},
                       {},
                       true},
                      {"a title's accent",
                       {.words = "remplies", .criteria = {{kCriterionTitle, "gravité"}}},
                       {":-1", ":0", ":1"}},
                      {"a stop before a bracket", kept("\u3059\u3002"), {":2", ":3"}},
                      {"a word ending in a stop", kept("\u660E\u66F8\u3067\u3059\u3002"), {":2"}},
                  });
}

// Both indexes join its parts; page by page they are two words.
TEST_F(ThreeRoadsTest, AWordHyphenatedAtAPagesEnd) {
  // The hyphen is the last thing on page 0, and the rest of the word opens page 1.
  const TestPdf pdf({"about the hex-", "manual of plots"});
  const Query whole = {"hex", kMatchPhrase, kOptionWholeWords};
  const Road indexes[] = {Road::kCache, Road::kEmbedded};
  // In an index the joined word belongs to the page where it begins. "manual" can still be found
  // by itself on page 1, but "hex" is no longer a whole word anywhere.
  ExpectOneAnswer(
      pdf,
      {
          {"whole on its first page", {"hexmanual"}, {":0"}},
          {"its rest is a word of its own", {"manual", kMatchPhrase, kOptionWholeWords}, {":1"}},
          {"its first part is not", whole, {}},
      },
      indexes);
  const Road pages[] = {Road::kPages};
  // The answers turn round here: "hex" is a word and "hexmanual" is not. The call writes the file
  // again, and no index of the call before may answer for it.
  ExpectOneAnswer(pdf, {{"two words", {"hexmanual"}, {}}, {"the first", whole, {":0"}}}, pages);
}

// Longer than a term of the engine can name, so an index could only find their beginnings.
TEST_F(ThreeRoadsTest, LongWords) {
  // The two long words have 64 letters and differ in the last three only. If they were cut to a
  // common beginning, a search for one would also find the other.
  const std::string shared = "pneumonoultramicroscopicsilicovolcanoconiosisofthelongestkind";
  const std::string one = shared + "one";
  // Words that are short enough for an index do not help: a phrase or a list with one long word in
  // it goes page by page as a whole.
  ExpectOneAnswer(TestPdf({"first " + one + " here", "second " + shared + "two there"}),
                  {
                      {"whole word", Whole(one), {":0"}, true},
                      {"their beginning as a whole word", Whole(shared), {}, true},
                      {"their beginning", {shared}, {":0", ":1"}, true},
                      {"phrase", {"first " + one}, {":0"}, true},
                      {"all words", Whole(one + " here", kMatchAllWords), {":0"}, true},
                      {"any word", Whole(one + " absent", kMatchAnyWord), {":0"}, true},
                  });
}

TEST_F(ThreeRoadsTest, DiacriticsAndWidth) {
  // The same word stands with an accent, without it and in capitals, so each option changes which
  // of pages 0 to 2 are found. Pages 3 and 4 do the same for width.
  const TestPdf pdf({"un café noir", "the cafe", "CAFÉ", "ｗｉｄｅ", "wide", "日本語の文書"});
  // Ignoring accents does not ignore case: with both options "cafe" finds "café" on page 0 but not
  // "CAFÉ" on page 2. The Japanese query is cut from the middle of an unbroken run and must be
  // found there.
  ExpectOneAnswer(
      pdf,
      {
          {"with its accent", {"café"}, {":0", ":2"}},
          {"without", {"cafe", kMatchPhrase, kOptionWholeWords}, {":1"}},
          {"ignoring accents", {"café", kMatchPhrase, kOptionIgnoreDiacritics}, {":0", ":1", ":2"}},
          {"ignoring accents, not case",
           {"cafe", kMatchPhrase, kOptionIgnoreDiacritics | kOptionMatchCase},
           {":0", ":1"}},
          {"narrow", {"wide"}, {":4"}},
          {"wide", {"ｗｉｄｅ"}, {":3"}},
          {"ignoring width", {"wide", kMatchPhrase, kOptionIgnoreWidth}, {":3", ":4"}},
          {"Japanese", {"語の文"}, {":5"}},
      });
}

// An embedded index holds the stems of the language in which it was made. A query in another is
// answered as though there were none.
TEST_F(ThreeRoadsTest, StemsOfAnotherLanguage) {
  TestPdf({"les utilisateurs", "un utilisateur", "utiliser", "the users"})
      .Write(PathOf("docs/a.pdf"));
  // The index is embedded once, before the language is changed, so the cases differ in the
  // language of the query and not in the index.
  Take(Road::kEmbedded, "docs/a.pdf");
  const Query query{"utilisateurs", kMatchPhrase, kOptionStemming};
  // English stems join the plural with the singular on page 1. French stems also reach the verb on
  // page 2, which the embedded index cannot know, and Japanese finds just the word as typed.
  const struct {
    const char* language;
    Lines pages;
    bool fromIndex;
  } kCases[] = {
      {"ENU", {"docs/a.pdf:0", "docs/a.pdf:1"}, true},
      {"FRA", {"docs/a.pdf:0", "docs/a.pdf:1", "docs/a.pdf:2"}, false},
      {"JPN", {"docs/a.pdf:0"}, false},
  };
  // The order matters little to the index, which stays in the file throughout; fromIndex shows
  // whether the query made use of it.
  for (const auto& [language, pages, fromIndex] : kCases) {
    SCOPED_TRACE(language);
    plenavo::SetInterfaceLanguage(language);
    const Reply& reply = Search(query, {"docs"});
    EXPECT_EQ(reply.pages, pages);
    EXPECT_EQ(reply.fromIndex, fromIndex);
  }
}

// A document with "kiwi" in every kind of content that can be searched, placed so that the page
// number tells most kinds apart. Text has it on pages 0 and 2, a comment on page 0, EXIF on page 1
// and object metadata on page 2.
TestPdf RichDocument() {
  TestPdf pdf;
  pdf.Page("plain kiwi").Comment("first note").Comment("noted kiwi");
  pdf.Page("second page").ImageWithExif("a kiwi photo");
  pdf.Page("more kiwi").ObjectMetadata("kiwi object").Comment("last note");
  // Bookmarks, XMP, signatures and the information fields belong to the document and not to a
  // page, so their hits are expected on page -1.
  pdf.Bookmark("Opening").Bookmark("On kiwi").Xmp("description", "ripe kiwi");
  pdf.Signature("Kiwi Signer").Info("Title", "Budget for kiwi").Info("Author", "Ellen Ripley");
  pdf.Info("Subject", "Fruit").Info("Keywords", "green, sour");
  pdf.Info("CreationDate", "D:20190304101112Z").Info("ModDate", "D:20200131120000Z");
  return pdf;
}

// Each kind is asked for alone, then all together. A kind of 0 means text. Page -1 comes before
// page 0 even when the search starts later: from page 1 the order is 1, 2, -1, 0.
TEST_F(ThreeRoadsTest, ContentKinds) {
  // Fields left out keep the defaults of Query, so the match is a phrase that may lie inside
  // longer words.
  const auto in = [](uint32_t where, const char* words = "kiwi") {
    return Query{.words = words, .where = where};
  };
  ExpectOneAnswer(RichDocument(),
                  {
                      {"text by default", in(0), {":0", ":2"}},
                      {"bookmarks", in(kWhereBookmarks), {":-1"}},
                      {"the first bookmark", in(kWhereBookmarks, "opening"), {":-1"}},
                      {"comments", in(kWhereComments), {":0"}},
                      {"XMP", in(kWhereXmp), {":-1"}},
                      {"signatures", in(kWhereSignatures), {":-1"}},
                      {"information", in(kWhereInfo), {":-1"}},
                      {"not its names", in(kWhereInfo, "author"), {}},
                      {"nor its dates", in(kWhereInfo, "20190304"), {}},
                      {"EXIF", in(kWhereExif), {":1"}},
                      {"objects", in(kWhereObjects), {":2"}},
                      {"everything", in(kWhereEverything), {":-1", ":0", ":1", ":2"}},
                      {"from a start page",
                       {.words = "kiwi", .where = kWhereEverything, .startPage = 1},
                       {":1", ":2", ":-1", ":0"}},
                  });
}

TEST_F(ThreeRoadsTest, Criteria) {
  // The default word "more" is on page 2 alone. Any other page in an expected list therefore comes
  // from a criterion.
  const auto with = [](std::vector<Criterion> criteria, const char* words = "more") {
    return Query{.words = words, .criteria = std::move(criteria)};
  };
  // The file was modified at noon on this day, and the time here is a minute before midnight.
  // Being "on that day" and not "after it" shows that the time of day is left out.
  const HXTimeRec modified{2020, 1, 31, 23, 59};
  // A criterion that is met adds its own hits, while a negation only lets the document pass: "not
  // the title" gives page 2 and no -1. All criteria must hold. Where there are no words and
  // nothing gives a hit, the document is named without a page.
  ExpectOneAnswer(
      RichDocument(),
      {
          {"title", with({{kCriterionTitle, "budget for"}}), {":-1", ":2"}},
          {"another field's words", with({{kCriterionTitle, "ripley"}}), {}},
          {"a bracket as typed", with({{kCriterionTitle, "(kiwi"}}), {}, true},
          {"a stop as typed", with({{kCriterionTitle, ".kiwi"}}), {}},
          {"not the title", with({{kCriterionTitle, "draft", kOperatorIsNot}}), {":2"}},
          {"not this author", with({{kCriterionAuthor, "ripley", kOperatorIsNot}}), {}},
          {"each page once",
           with({{kCriterionComments, "note"},
                 {kCriterionKeywords, "sour"},
                 {kCriterionSubject, "fruit"},
                 {kCriterionBookmarks, "opening"}}),
           {":-1", ":0", ":2"}},
          {"one of two fails", with({{kCriterionXmp, "ripe"}, {kCriterionExif, "sketch"}}), {}},
          {"the words are missing", with({{kCriterionTitle, "budget"}}, "absent"), {}},
          {"the same hit for both",
           {.words = "object", .where = kWhereObjects, .criteria = {{kCriterionObjects, "object"}}},
           {":2"}},
          {"an empty text", with({{kCriterionTitle, ""}}), {":2"}},
          {"on that day", with({{kCriterionModDate, modified}}), {":-1", ":2"}},
          {"after it", with({{kCriterionModDate, modified, kOperatorAfter}}), {}},
          {"before", with({{kCriterionCreationDate, modified, kOperatorBefore}}), {":-1", ":2"}},
          {"no words", with({{kCriterionExif, "photo"}}, ""), {":1"}},
          {"only a negation", with({{kCriterionTitle, "draft", kOperatorIsNot}}, ""), {""}},
          {"only the name", with({{kCriterionFileName, "A.PDF"}}, ""), {""}},
          {"another name", with({{kCriterionFileName, "b.pdf"}}), {}},
      });
}

TEST_F(ThreeRoadsTest, Attachments) {
  // The inner file matches on its second page only, so that its page numbers are seen to be its
  // own and not to run on from the outer file.
  const TestPdf inner = TestPdf({"none", "inner kiwi"}).Attach("c.pdf", TestPdf({"kiwi"}).Bytes());
  TestPdf pdf({"outer kiwi"});
  pdf.Attach("b.pdf", inner.Bytes());
  // Attachments are named after their carrier, joined by "!". A file name criterion that the outer
  // file meets holds for what it carries as well, so "b.pdf" and "c.pdf" pass under "a.pdf".
  ExpectOneAnswer(
      pdf,
      {
          {"left out", {"kiwi"}, {":0"}},
          {"two levels deep",
           {.words = "kiwi", .where = kWhereText | kWhereAttachments},
           {":0", "!b.pdf:1", "!b.pdf!c.pdf:0"}},
          {"by the name of the file that carries them",
           {.words = "kiwi",
            .where = kWhereText | kWhereAttachments,
            .criteria = {{kCriterionFileName, "a.pdf"}}},
           {":0", "!b.pdf:1", "!b.pdf!c.pdf:0"}},
          {"that name alone",
           {.where = kWhereText | kWhereAttachments, .criteria = {{kCriterionFileName, "A.PDF"}}},
           {"", "!b.pdf", "!b.pdf!c.pdf"}},
      });
}

TEST_F(ThreeRoadsTest, CollectionMembersAndTheirFields) {
  using Field = TestPdf::Field;
  const auto member = [](const char* text) { return TestPdf({text}).Bytes(); };
  TestPdf pdf({"cover"});
  pdf.Collection();
  // Each member has a text, a number and a date under the same field names as the other, so a
  // criterion has to go by the value to pick one.
  pdf.Attach("b.pdf", member("kiwi one"),
             {{"Place of birth", "Perth"},
              {"Balance", "-12", Field::kNumber},
              {"Due", "D:20200131120000Z", Field::kDate}});
  // The balance differs from the other member's in its sign alone, so a query for 12 must not find
  // -12.
  pdf.Attach("c.pdf", member("kiwi two"),
             {{"Place of birth", "Oslo"},
              {"Balance", "12", Field::kNumber},
              {"Due", "D:20210131120000Z", Field::kDate}});
  const auto field = [](Criterion criterion) { return Query{.criteria = {std::move(criterion)}}; };
  // Members are searched although the query asks for text and not for attachments. A field that
  // matches is a hit on page -1 of its member, and the field names themselves are not searched.
  ExpectOneAnswer(
      pdf, {
               {"members need no asking", {"kiwi"}, {"!b.pdf:0", "!c.pdf:0"}},
               {"the manifest", {.words = "oslo", .where = kWhereManifest}, {"!c.pdf:-1"}},
               {"not its names", {.words = "birth", .where = kWhereManifest}, {}},
               {"a text",
                field({kCriterionManifest, "perth", kOperatorIs, "Place of birth"}),
                {"!b.pdf:-1"}},
               {"a number", field({kCriterionManifest, 12, kOperatorIs, "Balance"}), {"!c.pdf:-1"}},
               {"a date",
                field({kCriterionManifest, HXTimeRec{2020, 6, 1}, kOperatorAfter, "Due"}),
                {"!c.pdf:-1"}},
           });
}

// The members of a collection whose one field, "Balance", holds these numbers.
TestPdf CollectionOfBalances(const std::vector<std::string>& balances) {
  // The cover has text but no field, so it can tell "has another value" from "has no value".
  TestPdf pdf({"cover"});
  pdf.Collection();
  // A member's number in its name is the place of its balance in the list, which is how the
  // expectations refer to it.
  for (size_t i = 0; i < balances.size(); ++i) {
    pdf.Attach("m" + std::to_string(i) + ".pdf", TestPdf({"member"}).Bytes(),
               {{"Balance", balances[i], TestPdf::Field::kNumber}});
  }
  return pdf;
}

// In the order of their names, as a collection lists them.
Lines Members(std::initializer_list<int> numbers) {
  Lines pages;
  for (const int i : numbers) pages.push_back("!m" + std::to_string(i) + ".pdf:-1");
  // The sort is by text, so "m10" would come before "m2". The lists here stay below ten members,
  // where text and number agree.
  std::ranges::sort(pages);
  return pages;
}

// The cover has no fields, and so it passes "not" as a whole.
Lines WithCover(Lines members) {
  // ExpectOneAnswer puts "docs/a.pdf" before each entry, so the empty string becomes the cover's
  // bare name.
  members.insert(members.begin(), "");
  return members;
}

Query Balance(SearchCriteriaOpType op, int32_t value) {
  return Query{.criteria = {{kCriterionManifest, value, op, "Balance"}}};
}

// The documents that a reply names, without their pages.
Lines DocumentsOf(const Reply& reply) {
  // The set drops repeats and sorts the names. Cutting after the last ".pdf" turns
  // "docs/a.pdf!m0.pdf:-1" into "docs/a.pdf!m0.pdf" and leaves a name without a page as it is.
  std::set<std::string> documents;
  for (const std::string& page : reply.pages)
    documents.insert(page.substr(0, page.rfind(".pdf") + 4));
  return {documents.begin(), documents.end()};
}

// Neither the cover nor a member that lacks a field or a date holds the value that "not" denies.
// Page by page a value that passes is a hit of its own, as the criteria table of the docs says.
TEST_F(ThreeRoadsTest, FieldThatADocumentLacks) {
  // One member has other values than those asked for, one has exactly those, and one has neither
  // field. With the cover this gives two documents that lack the fields.
  TestPdf pdf({"cover"});
  pdf.Collection();
  pdf.Attach("m0.pdf", TestPdf({"member"}).Bytes(),
             {{"Balance", "7", TestPdf::Field::kNumber},
              {"Due", "D:20200131120000Z", TestPdf::Field::kDate}});
  pdf.Attach("m1.pdf", TestPdf({"member"}).Bytes(),
             {{"Balance", "5", TestPdf::Field::kNumber},
              {"Due", "D:20210131120000Z", TestPdf::Field::kDate}});
  pdf.Attach("m2.pdf", TestPdf({"member"}).Bytes(), {{"Place", "Oslo"}});
  pdf.Write(PathOf("docs/a.pdf"));
  const auto due = [](SearchCriteriaOpType op) {
    return Query{.criteria = {{kCriterionManifest, HXTimeRec{2021, 1, 31}, op, "Due"}}};
  };
  // Everything but m1, which holds the value that is denied. The first member is here because its
  // value differs, the other two because they have none.
  const Lines lacking = {"docs/a.pdf", "docs/a.pdf!m0.pdf", "docs/a.pdf!m2.pdf"};
  // A missing value passes "not" but no other comparison: "before it" names m0 alone. None of the
  // four files is given a creation date, so all of them pass the last case.
  const struct {
    const char* name;
    Query query;
    Lines documents;
  } kCases[] = {
      {"not five", Balance(kOperatorIsNot, 5), lacking},
      {"five", Balance(kOperatorIs, 5), {"docs/a.pdf!m1.pdf"}},
      {"above four", Balance(kOperatorAfter, 4), {"docs/a.pdf!m0.pdf", "docs/a.pdf!m1.pdf"}},
      {"not on that day", due(kOperatorIsNot), lacking},
      {"before it", due(kOperatorBefore), {"docs/a.pdf!m0.pdf"}},
      {"not created on that day",
       {.criteria = {{kCriterionCreationDate, HXTimeRec{2021, 1, 31}, kOperatorIsNot}}},
       {"docs/a.pdf", "docs/a.pdf!m0.pdf", "docs/a.pdf!m1.pdf", "docs/a.pdf!m2.pdf"}},
  };
  // ExpectOneAnswer would not do here, for it compares pages and hits, and those differ between
  // the roads when a value passes "not".
  for (const Road road : kRoads) {
    Take(road, "docs/a.pdf");
    for (const auto& [name, query, documents] : kCases) {
      SCOPED_TRACE(testing::PrintToString(road) + ": " + name);
      EXPECT_EQ(DocumentsOf(Search(query, {"docs"})), documents);
    }
  }
}

// An index holds a number beyond what it can tell apart as the nearest that it can. A condition
// that such a value leaves undecided is answered page by page.
TEST_F(ThreeRoadsTest, NumbersFarFromZero) {
  // The values lie on both sides of 2^30 and at the top of 32 bits, with one beyond. They are
  // known below by their places: 3 is -1500000000, 6 is -1073741824 and 8 is 3000000000.
  const TestPdf pdf = CollectionOfBalances({"5", "-5", "1100000000", "-1500000000", "2147483647",
                                            "1073741824", "-1073741824", "0", "3000000000"});
  // The file's integers are read whole, also from object streams.
  for (const TestPdf& file : {pdf, TestPdf(pdf).CompressObjects()}) {
    // Upwards the index still tells 2147483647 from 3000000000. Downwards it stops at -1073741823,
    // so members 3 and 6 look alike in it. Comparing with that edge or the next number needs no
    // more, but "is -1073741824" would take both, and that case has to go page by page.
    ExpectOneAnswer(
        file, {
                  {"above zero", Balance(kOperatorAfter, 0), Members({0, 2, 4, 5, 8})},
                  {"below zero", Balance(kOperatorBefore, 0), Members({1, 3, 6})},
                  {"above two thousand millions", Balance(kOperatorAfter, 2'000'000'000),
                   Members({4, 8})},
                  {"the highest of 32 bits", Balance(kOperatorIs, 2'147'483'647), Members({4})},
                  {"above the lowest that an index holds", Balance(kOperatorAfter, -1'073'741'823),
                   Members({0, 1, 2, 4, 5, 7, 8})},
                  {"below the next", Balance(kOperatorBefore, -1'073'741'822), Members({3, 6})},
                  {"below the lowest", Balance(kOperatorBefore, -1'500'000'000), {}, true},
                  {"at it", Balance(kOperatorIs, -1'073'741'824), Members({6}), true},
                  {"not beyond it", Balance(kOperatorIsNot, -1'500'000'000),
                   WithCover(Members({0, 1, 2, 4, 5, 6, 7, 8})), true},
              });
  }
  // Beyond 64 bits too: 2^63 + 5, 2^64 and 2^65 + 5 come to 5, 0 and 5 in 32 bits.
  ExpectOneAnswer(CollectionOfBalances({"5", "0", "9223372036854775813", "18446744073709551616",
                                        "36893488147419103237"}),
                  {
                      {"five", Balance(kOperatorIs, 5), Members({0})},
                      {"zero", Balance(kOperatorIs, 0), Members({1})},
                      {"below six", Balance(kOperatorBefore, 6), Members({0, 1})},
                      {"above 32 bits", Balance(kOperatorAfter, 2'147'483'647), Members({2, 3, 4})},
                  });
}

// A value with a fraction is one number, which an index does not hold. It is read whole from the
// file, also where a float would round it.
TEST_F(ThreeRoadsTest, Decimals) {
  // Each value tempts a wrong reading: the 5 of "12.5", the 1 of "0.0000001", the 2 of "2.75", and
  // 12345678.9, which a float of 32 bits rounds to 12345679. Only "12" and "12.0" equal a whole
  // number.
  const TestPdf pdf = CollectionOfBalances(
      {"12.5", "-0.5", "0.0000001", "2.75", "12", "12.0", "12345678.9", "3000000000.5"});
  ExpectOneAnswer(pdf, {
                           {"whole", Balance(kOperatorIs, 12), Members({4, 5})},
                           {"not the part after the point", Balance(kOperatorIs, 5), {}},
                           {"nor the digit of a tiny one", Balance(kOperatorIs, 1), {}},
                           {"nor the part before it", Balance(kOperatorIs, 2), {}},
                           {"nor as a float rounds it", Balance(kOperatorIs, 12'345'679), {}},
                       });
  // Values with a fraction are not in an index, so comparisons that some of them must pass are
  // asked on this road alone.
  const Road pages[] = {Road::kPages};
  // "Above 12" takes in 12.5 but neither form of 12, and "above 12345678" takes in 12345678.9.
  // Member 1, at -0.5, is the only one below zero.
  ExpectOneAnswer(
      pdf,
      {
          {"above", Balance(kOperatorAfter, 12), Members({0, 6, 7})},
          {"below", Balance(kOperatorBefore, 0), Members({1})},
          {"above zero", Balance(kOperatorAfter, 0), Members({0, 2, 3, 4, 5, 6, 7})},
          {"above what a float holds", Balance(kOperatorAfter, 12'345'678), Members({6, 7})},
      },
      pages);
}

// An index holds the days from 1970 to 9999, and a date before them as the first.
TEST_F(ThreeRoadsTest, DatesFarFromNow) {
  // The cover has a date of its own in 2100, so it takes part in the comparisons along with its
  // members.
  TestPdf pdf({"cover"});
  pdf.Info("CreationDate", "D:21000601");
  // Members 0 and 5 matter most: 1900 is before the days of an index and is held as its first day,
  // which is also the date of member 5.
  const std::vector<std::string> dates = {"D:19000101", "D:20000101", "D:22000101",
                                          "D:23000101", "D:99991231", "D:19700102"};
  for (size_t i = 0; i < dates.size(); ++i) {
    pdf.Attach("m" + std::to_string(i) + ".pdf",
               TestPdf({"member"}).Info("CreationDate", dates[i]).Bytes());
  }
  // Attachments have to be asked for, since this file is not made a collection.
  const auto created = [](SearchCriteriaOpType op, HXTimeRec date) {
    return Query{.where = kWhereText | kWhereAttachments,
                 .criteria = {{kCriterionCreationDate, date, op}}};
  };
  // Keeps the numbers in the order given and does not sort them. A negative number stands for the
  // outer file, whose hit has no member name before its page.
  const auto at = [](std::initializer_list<int> numbers) {
    Lines pages;
    for (const int i : numbers)
      pages.push_back(i < 0 ? ":-1" : "!m" + std::to_string(i) + ".pdf:-1");
    return pages;
  };
  constexpr int kCover = -1;
  // "Before 3 January 1970" takes members 0 and 5 whichever of the two days the index holds for 0,
  // so it can answer. "Before 1950" would have to tell them apart, and so would a day of 1900;
  // those two go page by page.
  ExpectOneAnswer(
      pdf, {
               {"after the last day", created(kOperatorAfter, {9999, 12, 31}), {}},
               {"after 2250", created(kOperatorAfter, {2250, 1, 1}), at({3, 4})},
               {"on a day after 2243", created(kOperatorIs, {2300, 1, 1}), at({3})},
               {"before the second day that an index holds", created(kOperatorBefore, {1970, 1, 3}),
                at({0, 5})},
               {"after the first", created(kOperatorAfter, {1970, 1, 2}), at({kCover, 1, 2, 3, 4})},
               {"before 1950", created(kOperatorBefore, {1950, 1, 1}), at({0}), true},
               {"on a day of 1900", created(kOperatorIs, {1900, 1, 1}), at({0}), true},
           });
}

// The host numbers the comments of a page in 16 bits. Past the last number they take turns with
// the one before it.
TEST_F(ThreeRoadsTest, CommentsPastTheLastFieldNumber) {
  // 16 bits give 65536 numbers, so four comments are left without one of their own.
  constexpr size_t kComments = 65540;
  TestPdf pdf({"text"});
  for (size_t comment = 0; comment < kComments; ++comment) pdf.Comment("hello");
  // The file is written once and the roads follow in their usual order, because building this many
  // comments again for each road would gain nothing.
  pdf.Write(PathOf("docs/a.pdf"));
  for (const Road road : kRoads) {
    SCOPED_TRACE(testing::PrintToString(road));
    Take(road, "docs/a.pdf");
    const Reply& reply = Search({.words = "hello", .where = kWhereComments}, {"docs"});
    EXPECT_EQ(reply.pages, Lines{"docs/a.pdf:0"});
    // Every comment must still count as a hit although numbers repeat, while the page above is
    // listed just once.
    EXPECT_EQ(reply.hits.size(), kComments);
    EXPECT_EQ(reply.fromCache, road == Road::kCache);
  }
}

TEST_F(ThreeRoadsTest, BooleanQueriesNeedAnIndex) {
  const auto boolean = [](const char* words) { return Query{words, kMatchBoolean}; };
  // Page by page is left out, for without an index there is no answer to compare.
  const Road roads[] = {Road::kCache, Road::kEmbedded};
  // The expression is judged over the whole document: "kiwi and green" holds with the words on
  // different pages, and "kiwi and not lime" fails because of a "lime" elsewhere. Words side by
  // side form a phrase, so "red lime" does not list page 1 for its "lime". A negation alone gives
  // no hits and names the document.
  ExpectOneAnswer(TestPdf({"red kiwi", "green lime", "red lime"}),
                  {
                      {"and", boolean("kiwi and green"), {":0", ":1"}},
                      {"or", boolean("(kiwi | plum) & red lime"), {":0", ":2"}},
                      {"and not", boolean("kiwi and not plum"), {":0"}},
                      {"and not what is there", boolean("kiwi and not lime"), {}},
                      {"not alone", boolean("not (plum or pear)"), {""}},
                      {"a phrase in quotation marks", boolean("\"red lime\" | plum"), {":2"}},
                      {"quotation marks about its words", boolean("\"red\" \"lime\""), {":2"}},
                      {"one left open", boolean("kiwi and \"green"), {":0", ":1"}},
                  },
                  roads);
}

// Criteria apply to the whole of a boolean query, which its own brackets cannot escape.
TEST_F(ThreeRoadsTest, RefusesWordsThatNoRoadCanSearch) {
  // No document here has this author, so nothing may be found. If a bracket in the words closed
  // the group early, "kiwi" or "lime" could match outside the criterion.
  const std::vector<Criterion> nobody = {{kCriterionAuthor, "nobody"}};
  // Counting brackets is not enough: "kiwi )(" has one of each but closes first. The doubled
  // backslash leaves the escape in the query as six characters, so brackets and zeros written that
  // way are put to the test too.
  const struct {
    Query query;
    const char* says;
  } kCases[] = {
      {{"kiwi)) or ((lime", kMatchBoolean, 0, kWhereText, nobody}, "query error"},
      {{"kiwi) | (lime", kMatchBoolean, 0, kWhereText, nobody}, "query error"},
      {{"kiwi\\u0029 | \\u0028lime", kMatchBoolean, 0, kWhereText, nobody}, "query error"},
      {{"(kiwi or lime", kMatchBoolean}, "query error"},
      {{"kiwi )(", kMatchBoolean}, "query error"},
      {{"ki\\u0000wi"}, "U+0000"},
      {{"lime \\u0000", kMatchAnyWord}, "U+0000"},
      {{"kiwi\\u0000 and lime", kMatchBoolean}, "U+0000"},
      {{"kiwi", kMatchPhrase, 0, kWhereText, {{kCriterionTitle, "ki\\u0000zz"}}}, "U+0000"},
      {{std::string(300, '(') + "kiwi" + std::string(300, ')'), kMatchBoolean}, "nested too deep"},
  };
  TestPdf({"red kiwi", "green lime"}).Write(PathOf("docs/a.pdf"));
  // The file stays the same for all roads, and both of its pages hold words from the queries, so
  // an accepted query would show up in the pages.
  for (const Road road : kRoads) {
    Take(road, "docs/a.pdf");
    for (const auto& [query, says] : kCases) {
      SCOPED_TRACE(testing::PrintToString(road) + ": " + query.words);
      const Reply& reply = Search(query, {"docs"});
      // Exactly one problem is allowed, so a query must not be refused twice or fail once per
      // document.
      EXPECT_THAT(reply.problems, testing::ElementsAre(testing::HasSubstr(says)));
      EXPECT_EQ(reply.pages, Lines());
      // Unlike a query that cannot start, a refused one has a key and must still tell its end, for
      // Search idles until it hears it.
      EXPECT_TRUE(reply.HasEnded());
    }
  }
}

}  // namespace
}  // namespace quelvix
