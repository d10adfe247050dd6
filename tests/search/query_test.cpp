// Queries from their start to their end.

#include "search/query/query_data_manager.h"
#include "tests/search/search_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QueryTest : public SearchTest {
 protected:
  // Hands the query to AddQuery itself and returns what the manager then holds under the new key,
  // so a test sees the options as they were settled. A dummyWords above 0 sets the flag before it
  // as well.
  const _t_CompleteQueryInfo& Register(const Query& query, int32_t dummyWords = 0) {
    const Reply& reply = StartThrough(query, [&](HXText words, _t_SrchQueryDataPriv* record,
                                                 void* data) {
      return gpQueryDataManager->AddQuery(words, record, data, true, dummyWords > 0, dummyWords);
    });
    return *gpQueryDataManager->GetQuery(reply.key);
  }
};

TEST_F(QueryTest, OptionsThatDoNotGoTogetherAreCleared) {
  const auto optionsOf = [this](SearchMatchType match, uint32_t options) {
    return Register({"a", match, options}).record.options;
  };
  // Any-word matching drops proximity and keeps stemming, while a phrase drops stemming once case
  // or whole words are asked for.
  EXPECT_EQ(optionsOf(kMatchAnyWord, kOptionProximity | kOptionStemming), kOptionStemming);
  EXPECT_EQ(optionsOf(kMatchPhrase, kOptionMatchCase | kOptionStemming), kOptionMatchCase);
  EXPECT_EQ(optionsOf(kMatchPhrase, kOptionWholeWords | kOptionStemming), kOptionWholeWords);
}

TEST_F(QueryTest, APageLevelIndexKeepsAllWordsOnOnePage) {
  const auto rangeOf = [this](uint32_t options, uint32_t range) {
    const QueryRecord& record =
        Register({.match = kMatchAllWords, .options = options, .range = range}, 40).record;
    // A record without proximity gives 0, which no expectation below accepts, so they also prove
    // that proximity is on.
    return record.Has(kOptionProximity) ? record.proximityRange : 0;
  };
  // With 40 dummy words the range becomes 40 where proximity was not asked for, whatever range
  // came along, and where 100 was asked for. A narrower 10 stays.
  EXPECT_EQ(rangeOf(0, 10), 40);
  EXPECT_EQ(rangeOf(kOptionProximity, 100), 40);
  EXPECT_EQ(rangeOf(kOptionProximity, 10), 10);
}

TEST_F(QueryTest, TheEnginesQueryFollowsTheIndexThatAsks) {
  const SearchQueryKey key =
      Register({"houses", kMatchPhrase, kOptionStemming, kWhereText, {{kCriterionFileName, "x"}}})
          .key;
  const auto ask = [key](const char* locale, bool hasFileNames) {
    return std::string(gpQueryDataManager->GetHexQuery(key, 0, locale, hasFileNames));
  };
  const std::string english = ask("ENU", false);
  EXPECT_NE(ask("JPN", false), english);
  // Asking for English again after Japanese must give the first answer, so the last locale asked
  // for does not stick to the key.
  EXPECT_EQ(ask("ENU", false), english);
  EXPECT_NE(ask("ENU", true), english);
}

TEST_F(QueryTest, WhatCannotStartIsRefusedWithoutACall) {
  TestPdf({"kiwi"}).Write(PathOf("a.pdf"));
  WriteFile("text.pdx", "no index");
  const CHXPathName folder = HostPath("");
  const HXPathName handle = folder.get();
  // These pointers stay good while more queries start, because the replies sit in a deque that
  // grows at its end. Finish is not called, for it would wait for an end that is never told.
  const Reply* refused[] = {
      &Start({"kiwi"}, {"absent"}),
      &Start({"kiwi"}, Lines{"absent.pdx", "text.pdx"}),
      &StartThrough({"kiwi"}, search::InActiveIndexes),
      &StartThrough({"kiwi"},
                    [&](HXText words, _t_SrchQueryDataPriv* record, void* data) {
                      // The folder is real and holds a match, so the missing result callback is
                      // the one reason to refuse.
                      record->results = nullptr;
                      return search::InFolders(&handle, nullptr, 1, words, record, data);
                    }),
  };
  for (const Reply* reply : refused) {
    EXPECT_EQ(reply->key, kNothingValid);
    EXPECT_THAT(reply->calls, IsEmpty());
  }
}

TEST_F(QueryTest, KeysCountUpAndListenersHearOfEachEnd) {
  static std::vector<SearchQueryKey> done;
  search::OnQueryDone([](SearchQueryKey key) { done.push_back(key); });
  std::filesystem::create_directory(PathOf("empty"));
  EXPECT_TRUE(Search({"a"}, {"empty"}).IsComplete());
  StartThrough({"a"}, [&](HXText words, _t_SrchQueryDataPriv* record, void* data) {
    const CHXPathName folder = HostPath("empty");
    const HXPathName handle = folder.get();
    // Without a status callback the reply hears nothing of the end, which leaves the listener as
    // the only witness.
    record->status = nullptr;
    const SearchQueryKey key = search::InFolders(&handle, nullptr, 1, words, record, data);
    search::CancelQuery(key);
    return key;
  });
  // Nothing idles after the second query, so its end must have been told by the time the cancel
  // returned.
  EXPECT_THAT(done, ElementsAre(1, 2));
}

TEST_F(QueryTest, ABooleanQueryOfOneDocumentIsAPhrase) {
  // Read as an expression the words would match page 0 as well; only the phrase is limited to page
  // 1.
  TestPdf({"kiwi", "kiwi or lime"}).Write(PathOf("a.pdf"));
  const Query query{"kiwi or lime", kMatchBoolean};
  EXPECT_THAT(Search(query, {"a.pdf"}).pages, ElementsAre("a.pdf:1"));
  EXPECT_THAT(Finish(Start(query, Show("a.pdf"))).pages, ElementsAre("a.pdf:1"));
}

TEST_F(QueryTest, AFolderWalkGoesDepthFirstThroughWhatTheQueryAdmits) {
  for (const char* name : {"docs/a.pdf", "docs/b/c.PDF", "docs/b/d.txt", "docs/e.pdf", "f/g.pdf"}) {
    TestPdf({"kiwi"}).Write(PathOf(name));
  }
  // The folders are walked in the order given and the absent one is passed over. The extension
  // counts in either case, so c.PDF is searched and d.txt is not, though it holds a PDF.
  EXPECT_THAT(Search({"kiwi"}, {"f", "absent", "docs"}).pages,
              ElementsAre("f/g.pdf:0", "docs/a.pdf:0", "docs/b/c.PDF:0", "docs/e.pdf:0"));
  EXPECT_THAT(Search({.words = "kiwi", .refine = {HostPath("docs/b/c.PDF")}}).pages,
              ElementsAre("docs/b/c.PDF:0"));
  EXPECT_THAT(
      Search({.words = "kiwi", .criteria = {{kCriterionFileName, "a.", kOperatorIsNot}}}, {"docs"})
          .pages,
      ElementsAre("docs/b/c.PDF:0", "docs/e.pdf:0"));
}

class DocumentLimitTest : public SearchTest, public testing::WithParamInterface<Road> {};
INSTANTIATE_TEST_SUITE_P(, DocumentLimitTest, testing::ValuesIn(kRoads),
                         testing::PrintToStringParamName());

TEST_P(DocumentLimitTest, CountsEachDocumentThatIsReportedAndNoOther) {
  const std::pair<std::string, std::string> files[] = {
      {"a.pdf", "lime"}, {"b.pdf", "kiwi b"}, {"c.pdf", "kiwi c"}, {"d.pdf", "kiwi d"}};
  for (const auto& [name, text] : files) {
    TestPdf({text}).Write(PathOf(name));
    Take(GetParam(), name);
  }
  const Criterion anyName{kCriterionFileName, ".pdf"};
  const Criterion noDraft{kCriterionTitle, "draft", kOperatorIsNot};
  // The first file lacks "kiwi" and must not use up the limit: with maxDocs 2, b and c are
  // reported and d is not. A limit of 0 still lets one document through.
  const std::pair<Query, Lines> cases[] = {
      {{.words = "kiwi", .criteria = {anyName}, .maxDocs = 2}, {"b.pdf:0", "c.pdf:0"}},
      {{.criteria = {anyName}, .maxDocs = 2}, {"a.pdf", "b.pdf"}},
      {{.criteria = {noDraft}, .maxDocs = 2}, {"a.pdf", "b.pdf"}},
      {{.criteria = {anyName, noDraft}, .maxDocs = 2}, {"a.pdf", "b.pdf"}},
      {{.words = "kiwi", .maxDocs = 0}, {"b.pdf:0"}},
  };
  for (const auto& [query, pages] : cases) {
    const Reply& reply = Search(query);
    EXPECT_EQ(reply.pages, pages);
    // A query that its limit stops does not close with the final result call.
    EXPECT_FALSE(reply.IsComplete());
  }
}

}  // namespace
}  // namespace quelvix
