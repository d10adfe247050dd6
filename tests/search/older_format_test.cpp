// Indexes that the host's older search plug-in reads, with a small table in its place.

#include "host/api/dates.h"
#include "host/api/legacy_search.h"
#include "host/core/tables.h"
#include "host/core/text.h"
#include "tests/search/search_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;

// Everything the document points to is released or detached from its owner here, so the result
// owns it and whoever receives the result has to free it. An empty list of pages gives a document
// with a count of 0.
LegacyDocumentHits DocumentWithHits(CHXPathName path, const std::vector<int32_t>& pages) {
  LegacyDocumentHits document{.fileSys = path.fileSys(),
                              .relevance = 7,
                              .modificationDate = host::NewDate(),
                              .pageCount = static_cast<int32_t>(pages.size()),
                              .pages = NewHostBlock<_t_SearchPageHits>(pages.size()).release(),
                              .title = CHXText::FromUtf8("Old").detach()};
  document.path = path.detachPath();
  for (size_t i = 0; i < pages.size(); ++i) {
    document.pages[i] = {.page = pages[i], .hits = NewHostBlock<SearchWordHit>().release()};
  }
  return document;
}

// Finds the same four documents for every word but "bad".
LegacySearchResult* SearchInIndex(HXPathName index, HXFileSys fileSys, HXText words,
                                  const _t_SrchQueryDataPriv*) {
  HostBlock<LegacySearchResult> result = NewHostBlock<LegacySearchResult>();
  // This word takes the error path: the result carries a message and no documents.
  if (plenavo::Utf8Of(words) == "bad") {
    result->errorMessage = CHXText::FromUtf8("no such word").detach();
    return result.release();
  }
  // Names a file in the folder of the index, where the tests expect the documents.
  const auto beside = [&](const char* name) {
    CHXPathName path = CHXPathName(index, fileSys).getParent();
    path.appendFile(name);
    return path;
  };
  result->documentCount = 4;
  result->documents = NewHostBlock<LegacyDocumentHits>(4).release();
  result->documents[0] = DocumentWithHits(beside("a.pdf"), {1, 4});
  // A document without a path, which the search is expected to pass over: none of the expected
  // lists has an entry for it.
  result->documents[1] = DocumentWithHits({}, {0});
  result->documents[2] = DocumentWithHits(beside("b.pdf"), {2});
  result->documents[3] = DocumentWithHits(beside("c.pdf"), {});
  // One byte other than zero gives this document a modification id to report.
  result->documents[3].modificationId[15] = 1;
  return result.release();
}

class OlderFormatTest : public SearchTest {
 protected:
  OlderFormatTest() { WriteFile("old.pdx", "%PDX-2.0"); }

  // Called by the tests that need the plug-in and not by the constructor, since one test needs it
  // to be absent.
  static void ServeOlderPlugin() {
    plenavo::ServeTable(host::kKorvane, 0);
    plenavo::Provide(legacy::SearchInIndex, SearchInIndex);
  }
};

TEST_F(OlderFormatTest, WithoutTheOlderPluginTheQueryEndsAtOnce) {
  const Reply& reply = Start({"kiwi"}, {"old.pdx"});
  // The query is over when Start returns: there is nothing to wait for, so no key is given out.
  EXPECT_EQ(reply.key, kNothingQueued);
  EXPECT_THAT(reply.calls, ElementsAre(kStatusQueryStarted, kStatusQueryEnded, kFinalCall));
}

TEST_F(OlderFormatTest, PassesOnWhatTheOlderPluginFinds) {
  ServeOlderPlugin();
  // c.pdf has no pages with hits and is reported once, by its bare path.
  EXPECT_THAT(Search({"kiwi"}, {"old.pdx"}).pages,
              ElementsAre("a.pdf:1", "a.pdf:4", "b.pdf:2", "c.pdf"));
  // maxDocs counts documents and not hits, so both pages of a.pdf are reported.
  EXPECT_THAT(Search({.words = "kiwi", .maxDocs = 1}, {"old.pdx"}).pages,
              ElementsAre("a.pdf:1", "a.pdf:4"));

  const Reply& refined = Search({.words = "kiwi", .refine = {HostPath("c.pdf")}}, {"old.pdx"});
  EXPECT_THAT(refined.calls,
              ElementsAre(kStatusQueryStarted, kStatusDocStart, kStatusDocProgress,
                          kStatusDocRelevance, kStatusDocModId, kStatusDocModDate, kStatusDocTitle,
                          kResultCall, kStatusDocEnd, kStatusQueryEnded, kFinalCall));
  // The relevance is passed on as the plug-in gave it, not scaled to a full share of 65536.
  EXPECT_THAT(refined.relevance, ElementsAre(7));
}

TEST_F(OlderFormatTest, ItsErrorEndsTheWholeQuery) {
  ServeOlderPlugin();
  const Reply& reply = Search({"bad"}, Lines{"old.pdx", "old.pdx"});
  // The same index is asked for twice but the message comes once: the first error keeps the second
  // index from being searched. A newer index that fails lets the others go on.
  EXPECT_THAT(reply.problems, ElementsAre("no such word"));
  EXPECT_FALSE(reply.IsComplete());
}

}  // namespace
}  // namespace quelvix
