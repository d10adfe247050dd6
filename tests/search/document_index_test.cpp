// The choice of a road, and what can go wrong with the cache and with an embedded index.

#include <fstream>
#include <map>
#include <set>

#include "common/documents/document_facts.h"
#include "common/plugin_state.h"
#include "common/registry/cab_calls.h"
#include "host/core/idle.h"
#include "host/viewer/viewer_documents.h"
#include "indexing/cache/cache_manager.h"
#include "indexing/cache/index_path.h"
#include "tests/search/search_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DocumentIndexTest : public SearchTest {
 protected:
  DocumentIndexTest() { TestPdf({"kiwi", "lime", "kiwi"}).Write(PathOf("a.pdf")); }

  CachedIndex Cached() const { return miHXPNGetIndexPath(HostPath("a.pdf")); }

  const Lines kKiwiPages = {"a.pdf:0", "a.pdf:2"};
  const Query kBoolean = {"kiwi or plum", kMatchBoolean};
};

TEST_F(DocumentIndexTest, IndexesGiveWayWhereTheyCouldBeWrong) {
  for (const Road road : {Road::kCache, Road::kEmbedded}) {
    SCOPED_TRACE(testing::PrintToString(road));
    Take(road, "a.pdf");
    const QVDoc shown = Show("a.pdf");
    const auto usesIndex = [&](const Query& query) {
      const Reply& byPath = Search(query);
      const Reply& inViewer = Finish(Start(query, shown));
      EXPECT_EQ(byPath.pages, kKiwiPages);
      EXPECT_EQ(inViewer.pages, kKiwiPages);
      EXPECT_EQ(byPath.fromIndex, inViewer.fromIndex);
      return byPath.fromIndex;
    };
    EXPECT_TRUE(usesIndex({"kiwi"}));
    EXPECT_FALSE(usesIndex({"kiwi", kMatchPhrase, kOptionRegularExpression}));

    gZephrelExists = false;
    EXPECT_FALSE(usesIndex({"kiwi"}));
    gZephrelExists = true;

    shown->pageView.layout = kLayoutReflow;
    EXPECT_FALSE(Search({"kiwi"}).fromIndex);
    shown->pageView.layout = kLayoutSinglePage;

    host::AddDocumentFlags(shown->doc, kDocIsModified);
    EXPECT_FALSE(usesIndex({"kiwi"}));
    plenavo::CloseViewerDoc(shown);
  }
  CCabCalls::SetSearchingEmbeddedIndexEnabled(false);
  EXPECT_FALSE(Search({"kiwi"}).fromIndex);
}

TEST_F(DocumentIndexTest, AStepwiseSearchWithoutHitsSaysSoInPlaceOfTheEnd) {
  for (const Road road : {Road::kCache, Road::kEmbedded}) {
    Take(road, "a.pdf");
    const Reply& reply = Search({.words = "plum", .firstHit = true});
    EXPECT_EQ(reply.Count(kStatusNoHitsInEmbeddedIndex), 1);
    EXPECT_EQ(reply.Count(kStatusDocEnd), 0);
  }
}

TEST_F(DocumentIndexTest, ABooleanQueryBuildsTheIndexThatItNeeds) {
  EXPECT_EQ(Search(kBoolean).pages, kKiwiPages);
  EXPECT_THAT(CacheContents(), IsEmpty());

  CCabCalls::SetBGIndexingEnabled(true);
  TestPdf({"plum"}).NoId().Write(PathOf("b.pdf"));
  EXPECT_THAT(Search(kBoolean).pages, ElementsAre("a.pdf:0", "a.pdf:2", "b.pdf:0"));
  EXPECT_THAT(CacheContents(), ElementsAre(Cached().key + ".idx"));
  EXPECT_FALSE(gpBGIndexCacheManager->IsLocked(Cached().key));
}

TEST_F(DocumentIndexTest, ABooleanQueryDoesNotWaitForTheBackgroundIndexer) {
  CCabCalls::SetBGIndexingEnabled(true);
  Search({"kiwi"});
  ASSERT_TRUE(plenavo::IdleUntil([&] { return Cached().state == IndexState::kNotBuiltYet; }));
  EXPECT_EQ(Search(kBoolean).pages, kKiwiPages);
  plenavo::IdleUntilQuiet();
  EXPECT_TRUE(Search({"kiwi"}).fromCache);
}

TEST_F(DocumentIndexTest, ATemporaryIndexThatWasLeftNeverAnswersForAnotherDocument) {
  TestPdf({"lime", "kiwi"}).Write(PathOf("other/b.pdf"));
  Take(Road::kCache, "other/b.pdf");
  const std::filesystem::path left = miHXPNGetIndexPath(HostPath("other/b.pdf")).path;
  // The one name that all such indexes had in earlier versions.
  std::filesystem::rename(
      left, left.parent_path() / (std::string(kTemporaryKeyPrefix) + "SearchIndex.idx"));
  std::filesystem::remove(PathOf("other/b.pdf"));
  EXPECT_EQ(Search(kBoolean).pages, kKiwiPages);
}

TEST_F(DocumentIndexTest, ADocumentThatCannotBeIndexedFailsABooleanQueryAloud) {
  TestPdf({"kiwi"}).Encrypt().Write(PathOf("a.pdf"));
  EXPECT_THAT(Search(kBoolean).problems, ElementsAre("a.pdf index failed"));
  EXPECT_THAT(CacheContents(), IsEmpty());
}

TEST_F(DocumentIndexTest, AQueryErrorEndsTheQueryAndSparesTheIndex) {
  TestPdf({"kiwi"}).Write(PathOf("b.pdf"));
  // Only an index answers a boolean query, and no term of the engine names so long a word.
  const std::string tooLong = "kiwi or " + std::string(60, 'k');
  for (const Road road : {Road::kCache, Road::kEmbedded}) {
    Take(road, "a.pdf");
    for (const std::string& words : {std::string("kiwi ) )"), tooLong}) {
      SCOPED_TRACE(testing::PrintToString(road) + ": " + words);
      const Reply& reply = Search({words, kMatchBoolean});
      EXPECT_EQ(std::ranges::count(reply.problems, "query error"), 1);
      EXPECT_THAT(reply.pages, IsEmpty());
      EXPECT_FALSE(reply.IsComplete());
    }
    EXPECT_TRUE(Search({"kiwi"}, {"a.pdf"}).fromIndex);
  }
}

TEST_F(DocumentIndexTest, ADamagedCacheFileIsReportedOnce) {
  for (const bool truncate : {true, false}) {
    Take(Road::kCache, "a.pdf");
    const CachedIndex index = Cached();
    if (truncate) {
      std::filesystem::resize_file(index.path, kEmptyIndexSize + 1);
    } else {
      std::ofstream(index.path) << "garbage";
    }
    EXPECT_THAT(Search({"kiwi"}).problems, ElementsAre("a.pdf index failed"));
    EXPECT_FALSE(gpBGIndexCacheManager->IsLocked(index.key));
    EXPECT_EQ(Search({"kiwi"}).pages, kKiwiPages);
  }
}

TEST_F(DocumentIndexTest, ALinkInTheCacheIsRemovedAndTheDocumentSearchedWithoutIt) {
  namespace fs = std::filesystem;
  TestPdf({"lime", "kiwi"}).Write(PathOf("other/b.pdf"));
  Take(Road::kCache, "other/b.pdf");
  const fs::path outside = PathOf("b.idx");
  fs::rename(miHXPNGetIndexPath(HostPath("other/b.pdf")).path, outside);
  fs::remove(PathOf("other/b.pdf"));
  const fs::file_time_type written = fs::last_write_time(outside);

  const struct {
    Query query;
    bool fromCache;  // A boolean query builds the index that it needs on the spot.
  } kCases[] = {{{"kiwi"}, false}, {kBoolean, true}};
  for (const auto& [query, fromCache] : kCases) {
    Take(Road::kCache, "a.pdf");
    const fs::path index = Cached().path;
    fs::remove(index);
    fs::create_symlink(outside, index);
    CCabCalls::SetBGIndexingEnabled(true);
    const Reply& reply = Search(query);
    EXPECT_THAT(reply.problems, ElementsAre("a.pdf index failed"));
    EXPECT_EQ(reply.pages, kKiwiPages);
    EXPECT_EQ(reply.fromCache, fromCache);
    plenavo::IdleUntilQuiet();
    EXPECT_FALSE(fs::is_symlink(index));
    EXPECT_TRUE(Search({"kiwi"}).fromCache);
    EXPECT_EQ(fs::last_write_time(outside), written);
  }
}

// The copy of an embedded index that a search leaves in the cache is taken again only without
// links.
TEST_F(DocumentIndexTest, ACopiedOutIndexThatHoldsALinkIsCopiedAnew) {
  namespace fs = std::filesystem;
  // Else the copy goes after each search.
  CCabCalls::SetBGIndexingEnabled(true);
  const auto cacheFolders = [] {
    std::set<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(gpCacheDir->diPath())) {
      if (entry.is_directory()) folders.insert(entry.path());
    }
    return folders;
  };
  const auto copyOf = [&](const std::string& name) {
    const std::set<fs::path> before = cacheFolders();
    Take(Road::kEmbedded, name);
    EXPECT_TRUE(Search({"kiwi"}, {name}).fromIndex);
    for (const fs::path& folder : cacheFolders()) {
      if (!before.contains(folder)) return folder;
    }
    return fs::path();
  };
  TestPdf({"kiwi", "kiwi", "kiwi", "kiwi"}).Write(PathOf("b.pdf"));
  const fs::path other = PathOf("other");
  const fs::path theirs = copyOf("b.pdf");
  ASSERT_FALSE(theirs.empty());
  fs::rename(theirs, other);
  const auto contentsOfOther = [&] {
    std::map<fs::path, std::string> contents;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(other)) {
      if (file.is_regular_file()) contents[file.path()] = harness::ReadFile(file.path());
    }
    return contents;
  };
  const std::map<fs::path, std::string> otherBefore = contentsOfOther();
  const fs::path ours = copyOf("a.pdf");
  ASSERT_FALSE(ours.empty());

  for (const bool wholeFolder : {true, false}) {
    SCOPED_TRACE(wholeFolder);
    if (wholeFolder) {
      fs::remove_all(ours);
      fs::create_directory_symlink(other, ours);
    } else {
      for (const fs::directory_entry& file : fs::recursive_directory_iterator(ours)) {
        if (!file.is_regular_file() || file.path().extension() != ".idx") continue;
        const fs::path target = other / fs::relative(file.path(), ours);
        fs::remove(file.path());
        fs::create_symlink(target, file.path());
      }
    }
    const Reply& reply = Search({"kiwi"}, {"a.pdf"});
    EXPECT_EQ(reply.pages, kKiwiPages);
    EXPECT_TRUE(reply.fromIndex);
    EXPECT_FALSE(fs::is_symlink(ours));
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(ours)) {
      EXPECT_FALSE(file.is_symlink()) << file.path();
    }
    EXPECT_EQ(contentsOfOther(), otherBefore);
  }
}

TEST_F(DocumentIndexTest, AChosenCacheFileIsLockedAndRebuiltWhenItGoesAllTheSame) {
  Take(Road::kCache, "a.pdf");
  Reply& reply = Start({"kiwi"}, {"a.pdf"});
  gpBGIndexCacheManager->DeleteUnlockedIndexes();
  ASSERT_TRUE(std::filesystem::remove(Cached().path));
  EXPECT_EQ(Finish(reply).pages, kKiwiPages);
}

TEST_F(DocumentIndexTest, CopiesOfAPdfAnswerUnderTheirOwnNames) {
  Take(Road::kEmbedded, "a.pdf");
  std::filesystem::copy(PathOf("a.pdf"), PathOf("b.pdf"));
  // Each finder deletes the extracted index that both have been given.
  Reply& first = Start({"lime"}, {"a.pdf"});
  Reply& second = Start({.words = "lime", .refine = {HostPath("b.pdf")}}, {"b.pdf"});
  EXPECT_THAT(Finish(first).pages, ElementsAre("a.pdf:1"));
  EXPECT_THAT(Finish(second).pages, ElementsAre("b.pdf:1"));
  EXPECT_TRUE(second.fromIndex);
  EXPECT_THAT(CacheContents(), IsEmpty());
}

TEST_F(DocumentIndexTest, ADamagedEmbeddedIndexIsAnErrorAndNeverAnEmptyAnswer) {
  Take(Road::kEmbedded, "a.pdf");
  CCabCalls::SetBGIndexingEnabled(true);
  for (const char* damaged : {".pdx", "index.idx", "index1.idx"}) {
    SCOPED_TRACE(damaged);
    ASSERT_EQ(Search({"kiwi"}).pages, kKiwiPages);
    for (const auto& file : std::filesystem::recursive_directory_iterator(PathOf("cache"))) {
      if (!file.path().string().ends_with(damaged)) continue;
      const std::string garbage(file.file_size(), '\x7F');
      std::ofstream(file.path()) << garbage;
    }
    EXPECT_THAT(Search({"kiwi"}).problems, ElementsAre("a.pdf index failed"));
  }
}

}  // namespace
}  // namespace quelvix
