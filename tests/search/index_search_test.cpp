// Stand-alone indexes, and the user's list of them.

#include "common/registry/cab_calls.h"
#include "host/core/text.h"
#include "host/files/path.h"
#include "search/server/query_server.h"
#include "tests/harness/test_index.h"
#include "tests/search/search_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;

// Builds one index, all.pdx, over three documents under docs, for the tests to search, damage or
// put in a list. "kiwi" occurs twenty times in a.pdf, five times on two pages of b.pdf and once in
// c.pdf; "plum" is on the page of c.pdf and in the d.pdf attached to it. The expected pages and
// shares below follow from these texts, so changing one changes them.
class IndexSearchTest : public SearchTest {
 protected:
  IndexSearchTest() {
    std::string many;
    for (int i = 0; i < 20; ++i) many += "kiwi ";
    TestPdf a({many});
    a.Info("Title", "T").Info("Author", "A").Info("Subject", "S").Info("Keywords", "K");
    a.Info("CreationDate", "D:20190304").Info("ModDate", "D:20200131");
    TestPdf c({"kiwi plum"});
    c.AttachInAnnotation("d.pdf", TestPdf({"plum"}).Bytes());
    harness::MakeIndex(
        PathOf("all.pdx"),
        {a.Write(PathOf("docs/a.pdf")),
         TestPdf({"kiwi kiwi", "lime", "kiwi kiwi kiwi"}).Write(PathOf("docs/b.pdf")),
         c.Write(PathOf("docs/c.pdf"))});
  }

  Reply& SearchIndex(const Query& query) { return Search(query, {"all.pdx"}); }

  // Writes a description without index data: a PDF whose catalog holds the entries. The new header
  // is as long as the eight bytes it replaces, so nothing behind it moves.
  void Define(const std::string& name, const std::string& entries) const {
    std::string bytes = TestPdf({""}).Catalog("/PDX << " + entries + " >>").Bytes();
    WriteFile(name, bytes.replace(0, 8, "%PDX-3.2"));
  }

  static std::string DisplayText() { return CHXText::Adopt(search::CopyIndexDisplayText()).utf8(); }

  // Copies the names out before it releases the list, so a list passed in must not be used again.
  static Lines NamesOf(_t_SearchIndexInfoList* list) {
    Lines names;
    for (int32_t i = 0; i < list->count; ++i) names.push_back(list->indexes[i].path->Name());
    search::ReleaseIndexInfoList(list);
    return names;
  }
};

TEST_F(IndexSearchTest, ReportsEachDocumentWithItsShareOfTheHits) {
  // A startPage of 1 holds nothing back in an index search: hits on page 0 are still expected.
  const Reply& reply = SearchIndex({.words = "kiwi", .startPage = 1});
  EXPECT_THAT(reply.pages,
              ElementsAre("docs/a.pdf:0", "docs/b.pdf:0", "docs/b.pdf:2", "docs/c.pdf:0"));
  // 65536 is the full share, for the document with the most hits. a.pdf has 20 and b.pdf 5, and 5
  // / 20 * 65536 is 16384. The one hit of c.pdf would come to 3277 by that sum, yet 6554 is
  // expected, a tenth of the full share.
  EXPECT_THAT(reply.relevance, ElementsAre(65536, 16384, 6554));
  EXPECT_THAT(reply.texts, ElementsAre("T", "A", "K", "S"));
}

TEST_F(IndexSearchTest, TellsTheClientOfADocumentInOrder) {
  // Only the description is replaced. The query still finds its hits, in the data that MakeIndex
  // wrote.
  Define("all.pdx", "");
  EXPECT_THAT(
      SearchIndex({.words = "kiwi", .maxDocs = 1}).calls,
      ElementsAre(kStatusQueryStarted, kStatusDocStart, kStatusSearchingIndex, kStatusDocRelevance,
                  kStatusDocCreationDate, kStatusDocModDate, kStatusDocModId, kStatusDocTitle,
                  kStatusDocAuthor, kStatusDocKeywords, kStatusDocSubject, kStatusDocProgress,
                  kResultCall, kStatusDocEnd, kStatusQueryEnded));
}

TEST_F(IndexSearchTest, NarrowsByPathNameAndAttachment) {
  EXPECT_THAT(SearchIndex({.words = "kiwi", .refine = {HostPath("docs/c.pdf")}}).pages,
              ElementsAre("docs/c.pdf:0"));
  // Without words there is no page to name, so the entry is the bare path. "B.p" matches inside
  // "b.pdf" whatever the case.
  EXPECT_THAT(SearchIndex({.criteria = {{kCriterionFileName, "B.p"}}}).pages,
              ElementsAre("docs/b.pdf"));
  EXPECT_THAT(SearchIndex({"plum"}).pages, ElementsAre("docs/c.pdf:0"));
  EXPECT_THAT(SearchIndex({.words = "plum", .where = kWhereText | kWhereAttachments}).pages,
              ElementsAre("docs/c.pdf:0", "docs/c.pdf!d.pdf:0"));
}

TEST_F(IndexSearchTest, FollowsADocumentThatMovedAndReportsOneThatIsGone) {
  std::filesystem::create_directory(PathOf("docs/old"));
  // The file changes both its folder and its name, so the path that was indexed no longer leads to
  // it.
  std::filesystem::rename(PathOf("docs/b.pdf"), PathOf("docs/old/moved.pdf"));
  std::filesystem::remove(PathOf("docs/c.pdf"));
  const Reply& reply = SearchIndex({"lime plum", kMatchAnyWord, 0, kWhereText | kWhereAttachments});
  // "plum" hits c.pdf twice, on its own page and in the attached d.pdf. With the carrier gone,
  // both hits are reported under its path, and each brings its own "missing".
  EXPECT_THAT(reply.pages, ElementsAre("docs/old/moved.pdf:1", "docs/c.pdf:0", "docs/c.pdf:0"));
  EXPECT_THAT(reply.problems, ElementsAre("docs/c.pdf missing", "docs/c.pdf missing"));
}

TEST_F(IndexSearchTest, AnIndexThatCannotBeSearchedDoesNotStopTheOthers) {
  // Copies the description without the data that belongs to it, which leaves an index that can be
  // listed but not searched.
  std::filesystem::copy(PathOf("all.pdx"), PathOf("bare.pdx"));
  // The broken index stands first, so a hit from all.pdx shows that the query went on after the
  // failure.
  const Reply& reply = Search({"lime"}, Lines{"bare.pdx", "all.pdx"});
  EXPECT_THAT(reply.problems, ElementsAre("bare.pdx index failed"));
  EXPECT_THAT(reply.pages, ElementsAre("docs/b.pdf:1"));
  EXPECT_TRUE(std::filesystem::exists(PathOf("bare.pdx")));
}

// It holds every date before 1970 as one day, and so cannot tell which of them come first.
TEST_F(IndexSearchTest, RefusesAConditionThatItCannotTell) {
  // The first day of 1950 falls into that one day, so the index cannot tell what came before it.
  const Criterion before1950 = {kCriterionCreationDate, HXTimeRec{1950, 1, 1}, kOperatorBefore};
  const Reply& reply = SearchIndex({.words = "kiwi", .criteria = {before1950}});
  // The query is refused with a message, not answered from "kiwi" alone with documents that may
  // not meet the condition.
  EXPECT_THAT(reply.problems, ElementsAre(testing::StartsWith("an index compares only")));
  EXPECT_THAT(reply.pages, testing::IsEmpty());
  // From 1970 on the days are told apart, so this condition is answered. a.pdf dates from 2019,
  // and the other two have no creation date and drop out. Page -1 stands for the hit on the
  // document's own data.
  const Criterion after2000 = {kCriterionCreationDate, HXTimeRec{2000, 1, 1}, kOperatorAfter};
  EXPECT_THAT(SearchIndex({.words = "kiwi", .criteria = {after2000}}).pages,
              ElementsAre("docs/a.pdf:-1", "docs/a.pdf:0"));
}

// A record that cannot be read fails the index aloud; the documents that can be read are still
// reported.
TEST_F(IndexSearchTest, RecordsThatCannotBeReadAreNotPassedOffAsNoHits) {
  // Overwriting all.pdx with no entries, as an earlier test does, leaves it searchable, so the
  // failure here comes from reading the same data under these options.
  Define("all.pdx", "/NumDummyWords 40 /Options << /PageLevel true >>");
  EXPECT_THAT(SearchIndex({"kiwi"}).problems, ElementsAre("all.pdx index failed"));
}

TEST_F(IndexSearchTest, TheListDecidesWhichIndexesAreActive) {
  // Static, so that the callback can count without a capture.
  static int changes = 0;
  search::OnIndexListChange([] { ++changes; });
  harness::MakeIndex(PathOf("more.pdx"), {TestPdf({"lime"}).Write(PathOf("e.pdf"))});
  std::filesystem::copy(PathOf("all.pdx"), PathOf("bare.pdx"));
  const auto activePages = [this] {
    return Finish(StartThrough({"lime"}, search::InActiveIndexes)).pages;
  };
  EXPECT_EQ(DisplayText(), "No index selected");

  EXPECT_FALSE(gpQueryServer->AddIndex(HostPath("absent.pdx"), true, true, false));
  // The same file is refused when the last argument is true and accepted in the loop below, where
  // it is false.
  EXPECT_FALSE(gpQueryServer->AddIndex(HostPath("bare.pdx"), true, true, true));
  for (const char* name : {"bare.pdx", "all.pdx", "more.pdx", "all.pdx"}) {
    EXPECT_TRUE(gpQueryServer->AddIndex(HostPath(name), true, false, false));
  }
  // Three changes for six calls: the two refused ones do not count, nor does the second all.pdx,
  // which is answered with true but adds nothing.
  EXPECT_EQ(changes, 3);
  EXPECT_THAT(NamesOf(search::AcquireIndexInfoList()),
              ElementsAre("bare.pdx", "all.pdx", "more.pdx"));
  // bare.pdx was added with the same flags as the others, yet it is not active.
  EXPECT_THAT(NamesOf(search::AcquireActiveIndexInfoList()), ElementsAre("all.pdx", "more.pdx"));
  EXPECT_EQ(DisplayText(), "Multiple indexes");
  EXPECT_THAT(activePages(), ElementsAre("docs/b.pdf:1", "e.pdf:0"));

  // more.pdx stands at place 2 now and at place 1 once bare.pdx is gone. An entry must keep its
  // address when another one is removed.
  const _t_SearchIndexInfo* handle = gpQueryServer->GetGlobalIndexList()[2].get();
  gpQueryServer->SetIndexFlags(HostPath("all.pdx"), true, false);
  gpQueryServer->RemoveIndex(HostPath("bare.pdx"));
  EXPECT_EQ(gpQueryServer->GetGlobalIndexList().at(1).get(), handle);
  // One active index is shown by its name, two as "Multiple indexes" and none as "No index
  // selected".
  EXPECT_EQ(DisplayText(), "more.pdx");
  EXPECT_THAT(activePages(), ElementsAre("e.pdf:0"));
}

TEST_F(IndexSearchTest, GathersTheTagsAndFieldsOfTheActiveIndexes) {
  const auto define = [this](const std::string& name, const std::string& options, bool checked) {
    Define(name, "/Options << " + options + " >>");
    CCabCalls::AddIndexToIndexInfo(CHXText::FromUtf8(name), HostPath(name), {true, checked});
  };
  define("one.pdx", "/Tags [(H1) (P)] /XMPFields [(dc:title)]", true);
  define("off.pdx", "/Tags [(Table)]", false);
  define("two.pdx", "/Tags [(P)] /CustomFields [<< /Name (Due) /Type /D >>]", true);

  Lines names;
  _t_SearchTagInfo* tags = search::AcquireActiveIndexesTagInfo();
  for (int32_t i = 0; i < tags->count; ++i) names.push_back(plenavo::Utf8Of(tags->tags[i]));
  // The names were copied into strings above, because the release ends the life of the tags.
  search::ReleaseTagInfo(tags);
  _t_SearchCustomFieldInfo* fields = search::AcquireActiveIndexesCustomFieldInfo();
  for (const SearchCustomField& field : std::span(fields->fields, fields->count)) {
    names.push_back(plenavo::Utf8Of(field.name) + " " + std::to_string(field.type));
  }
  search::ReleaseCustomFieldInfo(fields);
  // "P" stands twice since one.pdx and two.pdx both name it: the lists are joined in order, not
  // merged. "Table" is missing because off.pdx is not checked.
  EXPECT_THAT(names, ElementsAre("H1", "P", "P", "dc:title 0", "Due 1"));
  // A plain PDF is no index, and the answer is null, not an empty list.
  EXPECT_EQ(search::AcquireIndexTagInfo(HostPath("docs/a.pdf").get(), nullptr), nullptr);
}

}  // namespace
}  // namespace quelvix
