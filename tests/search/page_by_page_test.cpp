// What only the search without an index does.

#include "host/api/words.h"
#include "host/core/idle.h"
#include "host/viewer/viewer_documents.h"
#include "support/errors.h"
#include "tests/search/search_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Answers the procedure that served the call before.
template <const host::Table& kTable, typename Signature>
Signature* Replace(const host::Call<kTable, Signature>& call,
                   std::type_identity_t<Signature*> procedure) {
  // The entry made here serves twice: it goes into the table, and it is then the key by which the
  // table finds what it displaced. The replacement must therefore come first. The parameter type
  // is not deduced, which lets a lambda without captures be passed.
  const HFTEntry entry = host::AsEntry(procedure);
  host::ReplaceEntry(*kTable.held, call.selector, entry, kEntryReplaceable);
  return reinterpret_cast<Signature*>(host::DisplacedEntry(*kTable.held, call.selector, entry));
}

using PageByPageTest = SearchTest;

TEST_F(PageByPageTest, TellsTheClientOfADocumentInOrder) {
  TestPdf({"one", "two kiwi"})
      .Info("Keywords", "K")
      .Info("Subject", "S")
      .Info("Author", "A")
      .Info("Title", "T")
      .Info("ModDate", "D:20200131")
      .Write(PathOf("a.pdf"));
  const Reply& reply = Search({"kiwi"}, {"a.pdf"});
  // The pages are read before anything about the document is told, so the progress calls precede
  // the relevance. The document has no creation date, and no call is made for one.
  EXPECT_THAT(reply.calls, ElementsAre(kStatusQueryStarted, kStatusDocStart, kStatusDocProgress,
                                       kStatusDocProgress, kStatusDocProgress, kStatusDocRelevance,
                                       kStatusDocModDate, kStatusDocTitle, kStatusDocAuthor,
                                       kStatusDocSubject, kStatusDocKeywords, kResultCall,
                                       kStatusDocEnd, kStatusQueryEnded, kFinalCall));
  // The subject comes before the keywords, the other way round from a search through an index.
  EXPECT_THAT(reply.texts, ElementsAre("T", "A", "S", "K"));
  EXPECT_THAT(reply.relevance, ElementsAre(0x10000));
  // "kiwi" is the second word of page 1, and both pages and words count from 0.
  EXPECT_THAT(reply.hits, ElementsAre("a.pdf:1 Text 0 1"));
}

TEST_F(PageByPageTest, StopsWhereAStepwiseSearchAsks) {
  TestPdf({"none", "owl", "wren owl", "a b c d e f", "wren owl"}).Write(PathOf("a.pdf"));
  // "owl" is on pages 1, 2 and 4, and "none" only on page 0. A search for the first hit starts at
  // startPage and wraps round: "none" from page 3 ends at page 0. With onePage only the starting
  // page is read, so "owl" is not found from page 0. In the last case "owl" on page 1 and "wren"
  // on page 2 are neighbours, so the window reaches across the page break.
  const std::pair<Query, Lines> cases[] = {
      {{.words = "owl", .firstHit = true}, {"a.pdf:1"}},
      {{.words = "owl", .startPage = 3, .firstHit = true}, {"a.pdf:4"}},
      {{.words = "none", .startPage = 3, .firstHit = true}, {"a.pdf:0"}},
      {{.words = "owl", .onePage = true}, {}},
      {{.words = "owl", .startPage = 2, .onePage = true}, {"a.pdf:2"}},
      // A page with only some of the words is no hit yet.
      {{.words = "owl wren", .match = kMatchAllWords, .firstHit = true}, {"a.pdf:1", "a.pdf:2"}},
      {{.words = "owl wren",
        .match = kMatchAllWords,
        .options = kOptionProximity,
        .range = 2,
        .firstHit = true},
       {"a.pdf:1", "a.pdf:2"}},
  };
  for (const auto& [query, pages] : cases) EXPECT_EQ(Search(query, {"a.pdf"}).pages, pages);
}

TEST_F(PageByPageTest, MatchesRegularExpressionsOverTheWholePage) {
  // The last number of a hit is the word where the match begins. "Call 555-0199 now" splits into
  // Call, 555-, 0199 and now, numbered 0 to 3, so the line "or un café" puts "café" at 6. The
  // words run on from page to page: "of the book" begins at word 3 of page 1, and "regres-" joins
  // "sion" on the next page.
  TestPdf({"Call 555-0199 now\nor un café", "at the end of", "the book, a regres-", "sion null"})
      .Write(PathOf("a.pdf"));
  // A pattern that can match nothing, such as "k*", gives a hit only where it takes in a
  // character, the "k" of "book". The space in "now " is met by the line break.
  const std::pair<const char*, Lines> cases[] = {
      {R"(call \d+-\d+)", {"a.pdf:0 Text 0 0", "a.pdf:0 Text 0 1", "a.pdf:0 Text 0 2"}},
      {"now ", {"a.pdf:0 Text 0 3"}},
      {"[59]", {"a.pdf:0 Text 0 1", "a.pdf:0 Text 0 2"}},
      {"k*", {"a.pdf:2 Text 0 1"}},
      {"café+", {"a.pdf:0 Text 0 6"}},
      {"of the book", {"a.pdf:1 Text 0 3"}},
      {"regression null", {"a.pdf:2 Text 0 3"}},
      {"null", {"a.pdf:3 Text 0 1"}},
  };
  for (const auto& [pattern, hits] : cases) {
    EXPECT_EQ(Search({pattern, kMatchPhrase, kOptionRegularExpression}).hits, hits) << pattern;
  }
  // A pattern that does not parse is reported as a problem of the page, and the search still ends
  // normally.
  EXPECT_THAT(Search({"(", kMatchPhrase, kOptionRegularExpression}).problems,
              testing::Contains("a.pdf page 0"));
}

// The words are decomposed, and a class holds characters, not their decompositions.
TEST_F(PageByPageTest, ALetterInAClassOfAPatternMatchesAsItDoesOutsideOne) {
  TestPdf({"Café noir", "cafe plain", "cafè bar"}).Write(PathOf("a.pdf"));
  struct Case {
    const char* pattern;
    Lines counting;  // When diacritics count.
    Lines ignoring;
  };
  // Page 0 has é, page 1 a plain e and page 2 è. When diacritics count, [à-ü] takes in é and è,
  // which gives pages 0 and 2, and [^é] leaves pages 1 and 2. When they are ignored, é in a class
  // stands for e as well, so [é] finds the three pages and [^é] none. The other rows hold the same
  // rule for an escaped letter, a code in digits and a hyphen that is no range.
  const Case cases[] = {
      {"café", {"a.pdf:0"}, {"a.pdf:0", "a.pdf:1", "a.pdf:2"}},
      {"caf[é]", {"a.pdf:0"}, {"a.pdf:0", "a.pdf:1", "a.pdf:2"}},
      {"caf[à-ü]", {"a.pdf:0", "a.pdf:2"}, {"a.pdf:0", "a.pdf:1", "a.pdf:2"}},
      {"caf[é-]", {"a.pdf:0"}, {"a.pdf:0", "a.pdf:1", "a.pdf:2"}},
      {"caf[^é]", {"a.pdf:1", "a.pdf:2"}, {}},
      {"caf[^à-ü]", {"a.pdf:1"}, {}},
      {R"(caf[\é] noir)", {"a.pdf:0"}, {"a.pdf:0"}},
      {"caf\\u00e9", {"a.pdf:0"}, {"a.pdf:0", "a.pdf:1", "a.pdf:2"}},
      {"caf[\\u00e0-\\x{fc}]+ bar", {"a.pdf:2"}, {"a.pdf:2"}},
      {R"(caf[\]\-é])", {"a.pdf:0"}, {"a.pdf:0", "a.pdf:1", "a.pdf:2"}},
  };
  for (const auto& [pattern, counting, ignoring] : cases) {
    EXPECT_EQ(Search({pattern, kMatchPhrase, kOptionRegularExpression}).pages, counting) << pattern;
    EXPECT_EQ(
        Search({pattern, kMatchPhrase, kOptionRegularExpression | kOptionIgnoreDiacritics}).pages,
        ignoring)
        << pattern;
  }
}

TEST_F(PageByPageTest, GoesOnAfterAPageThatCannotBeRead) {
  TestPdf({"kiwi", "kiwi", "kiwi"}).Write(PathOf("a.pdf"));
  // Static, because the replacement is a plain function without captures and still has to call the
  // procedure it displaced.
  static decltype(host::AcquireSelectedWords)::Procedure acquire;
  acquire = Replace(host::AcquireSelectedWords,
                    [](HXWordFinder finder, int32_t page, const uint16_t* kinds) {
                      // Page 1 fails while the pages around it are read as usual, so page 2 shows
                      // that the search went on.
                      if (page == 1) Raise(kErrorBadDocument);
                      return acquire(finder, page, kinds);
                    });
  const Reply& reply = Search({"kiwi"});
  EXPECT_THAT(reply.pages, ElementsAre("a.pdf:0", "a.pdf:2"));
  EXPECT_THAT(reply.problems, ElementsAre("a.pdf page 1"));
}

TEST_F(PageByPageTest, ACriterionIsPlainTextBesideAPattern) {
  TestPdf({"kiwi"}).Info("Title", "Budget").Write(PathOf("a.pdf"));
  TestPdf({"kiwi"}).Info("Title", "Kiwi").Write(PathOf("b.pdf"));
  // The option for patterns applies to "k.wi" and not to "budget". The words match in both files,
  // so it is the title that rules out b.pdf.
  EXPECT_THAT(Search({.words = "k.wi",
                      .options = kOptionRegularExpression,
                      .criteria = {{kCriterionTitle, "budget"}}})
                  .pages,
              ElementsAre("a.pdf:-1", "a.pdf:0"));
}

TEST_F(PageByPageTest, PassesOverCriteriaThatItCannotCheck) {
  TestPdf({"kiwi"}).Info("Title", "Budget").Write(PathOf("a.pdf"));
  // A criterion that is passed over leaves the decision to "kiwi" and adds no entry with page -1.
  const auto pages = [this](const Criterion& criterion) {
    return Search({.words = "kiwi", .criteria = {criterion}}).pages;
  };
  EXPECT_THAT(pages({kCriterionCreationDate, HXTimeRec{2020, 1, 1}}), ElementsAre("a.pdf:0"));
  EXPECT_THAT(pages({kCriterionTag, "absent", kOperatorIs, "H1"}), ElementsAre("a.pdf:0"));
  // A text has no before or after. This criterion is not passed over but fails, although the title
  // matches.
  EXPECT_THAT(pages({kCriterionTitle, "budget", kOperatorBefore}), IsEmpty());
}

// Searched by itself, the document's own name is not judged, but its attachments are, by that name,
// as the cache judges them.
TEST_F(PageByPageTest, JudgesAnAttachmentByTheNameOfTheFileThatCarriesIt) {
  TestPdf({"kiwi"}).Attach("b.pdf", TestPdf({"kiwi"}).Bytes()).Write(PathOf("a.pdf"));
  const auto pages = [this](const char* name) {
    return Search({.words = "kiwi",
                   .where = kWhereText | kWhereAttachments,
                   .criteria = {{kCriterionFileName, name}}},
                  {"a.pdf"})
        .pages;
  };
  EXPECT_THAT(pages("a.pdf"), ElementsAre("a.pdf:0", "a.pdf!b.pdf:0"));
  // The name does not fit a.pdf, whose page is reported all the same; the attachment, judged as
  // a.pdf, drops out although it is called b.pdf itself.
  EXPECT_THAT(pages("b.pdf"), ElementsAre("a.pdf:0"));
}

TEST_F(PageByPageTest, ReadsANegativeNumberOfACollectionWhole) {
  TestPdf({"cover"})
      .Collection()
      .Attach("b.pdf", TestPdf({"one"}).Bytes(), {{"Balance", "-12", TestPdf::Field::kNumber}})
      .Write(PathOf("a.pdf"));
  // If the minus sign were lost, the field would read as 12 and not match. The hit belongs to the
  // attachment, and the field's name matches whatever its case.
  EXPECT_THAT(Search({.criteria = {{kCriterionManifest, -12, kOperatorIs, "balance"}}}).pages,
              ElementsAre("a.pdf!b.pdf:-1"));
}

TEST_F(PageByPageTest, ASquaredCharacterStandsForTheWordsThatSpellIt) {
  // 平成 splits into two words, numbered 1 and 2 on page 1, while ㍻ is the single word 1 on page 0.
  // Page 2 has only half of the term and is no hit.
  TestPdf({"a ㍻", "b 平成 c", "平"}).Write(PathOf("a.pdf"));
  EXPECT_THAT(Search({"平成", kMatchAnyWord}).hits,
              ElementsAre("a.pdf:0 Text 0 1", "a.pdf:1 Text 0 1", "a.pdf:1 Text 0 2"));
  // Near "a", the squared character stands for both of its words.
  EXPECT_THAT(
      Search({.words = "a 平成", .match = kMatchAllWords, .options = kOptionProximity, .range = 1})
          .pages,
      ElementsAre("a.pdf:0"));
}

TEST_F(PageByPageTest, SkipsWhatItCannotOpenAndGoesOn) {
  // The first file is no PDF and the attachment below is plain text. Both are reported as skipped,
  // and the hit in b.pdf between them still arrives.
  WriteFile("docs/a.pdf", "no PDF");
  TestPdf({"kiwi"}).Attach("notes.txt", "kiwi").Write(PathOf("docs/b.pdf"));
  const Reply& reply = Search({.words = "kiwi", .where = kWhereText | kWhereAttachments});
  EXPECT_THAT(reply.pages, ElementsAre("docs/b.pdf:0"));
  EXPECT_THAT(reply.problems, ElementsAre("docs/a.pdf skipped", "docs/b.pdf!notes.txt skipped"));
}

// A document that another program delivers.
class ArrivingPagesTest : public SearchTest {
 protected:
  // Static, because the replaced procedures are plain functions without captures. They hold what
  // the search passed when it asked for the pages, so Deliver may only be called after that.
  static inline PDPagesProc arrived = nullptr;
  static inline void* listener = nullptr;

  ArrivingPagesTest() {
    TestPdf({"kiwi", "kiwi", "kiwi"}).Comment("note").Write(PathOf("a.pdf"));
    Replace(host::IsExternalViewerDoc, [](QVDoc) -> HXBool { return true; });
    Replace(host::RequestPages, [](PDDoc doc, int32_t, int32_t, PDPagesProc proc, void* data) {
      arrived = proc;
      listener = data;
      // Answers the request at once with one page present, so a search can begin with page 0 and
      // has to wait for the rest.
      proc(doc, 0, 1, kRequestUnderWay, data);
    });
  }

  // Plays the host that reports progress, and passes on the listener's answer.
  static int32_t Deliver(int32_t pageCount, PDRequestStatus status) {
    return arrived(nullptr, 0, pageCount, status, listener);
  }
};

TEST_F(ArrivingPagesTest, WaitsForEachPageAndEndsWhenTheLoadFails) {
  Reply& reply = Start({"kiwi"}, Show("a.pdf"));
  while (reply.pages.empty()) plenavo::RunIdleProcs();
  // One more step after the first hit: page 1 has not arrived, so it must not be searched yet.
  plenavo::RunIdleProcs();
  EXPECT_THAT(reply.pages, ElementsAre("a.pdf:0"));

  Deliver(2, kRequestUnderWay);
  while (reply.pages.size() < 2) plenavo::RunIdleProcs();
  // The failed load ends the query, and page 2, which never came, is not reported.
  Deliver(0, kRequestFailed);
  EXPECT_THAT(Finish(reply).pages, ElementsAre("a.pdf:0", "a.pdf:1"));
  // The host may still call after the query is over. The listener has to cope with that and
  // answers with something other than 0.
  EXPECT_NE(Deliver(3, kRequestArrived), 0);
}

TEST_F(ArrivingPagesTest, CriteriaWaitForAllPagesWithoutHoldingUpTheHost) {
  Reply& reply = Start({.criteria = {{kCriterionComments, "note"}}}, Show("a.pdf"));
  // One page is present but a criterion needs them all. The step must return without an answer
  // instead of waiting inside it.
  plenavo::RunIdleProcs();
  EXPECT_FALSE(reply.HasEnded());
  Deliver(3, kRequestArrived);
  EXPECT_THAT(Finish(reply).pages, ElementsAre("a.pdf:2"));
}

}  // namespace
}  // namespace quelvix
