// The choice of a road, and what can go wrong with the cache and with an embedded index.

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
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

// Gives each test a three-page a.pdf with "kiwi" on its first and last page, numbered 0 and 2 in
// the replies. Many tests below set another document's index against it whose pages differ, so
// that a wrong index shows in the answer.
class DocumentIndexTest : public SearchTest {
 protected:
  DocumentIndexTest() { TestPdf({"kiwi", "lime", "kiwi"}).Write(PathOf("a.pdf")); }

  // Asked anew at each call, because the state changes while indexes are built and removed.
  CachedIndex Cached() const { return miHXPNGetIndexPath(HostPath("a.pdf")); }

  const Lines kKiwiPages = {"a.pdf:0", "a.pdf:2"};
  // No page of a.pdf holds "plum", so the query finds the same pages as "kiwi" alone. It needs an
  // index, however, where the plain word can also be looked up in the pages.
  const Query kBoolean = {"kiwi or plum", kMatchBoolean};
};

TEST_F(DocumentIndexTest, IndexesGiveWayWhereTheyCouldBeWrong) {
  for (const Road road : {Road::kCache, Road::kEmbedded}) {
    SCOPED_TRACE(testing::PrintToString(road));
    Take(road, "a.pdf");
    const QVDoc shown = Show("a.pdf");
    // Runs a query once by path and once on the open document. Both have to find the same pages by
    // the same means, and the result says whether that was an index. The pages are right in either
    // case; only the road changes.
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

    // A global that outlives the search, so it is set back before the next condition is tried.
    gZephrelExists = false;
    EXPECT_FALSE(usesIndex({"kiwi"}));
    gZephrelExists = true;

    shown->pageView.layout = kLayoutReflow;
    // The search goes by path, yet the layout of the open view decides.
    EXPECT_FALSE(Search({"kiwi"}).fromIndex);
    shown->pageView.layout = kLayoutSinglePage;

    // Comes last because the flag is not taken back; the document is closed and the next round
    // opens it again.
    host::AddDocumentFlags(shown->doc, kDocIsModified);
    EXPECT_FALSE(usesIndex({"kiwi"}));
    plenavo::CloseViewerDoc(shown);
  }
  // After the loop a.pdf still carries its embedded index, which this switch has to keep out of
  // use.
  CCabCalls::SetSearchingEmbeddedIndexEnabled(false);
  EXPECT_FALSE(Search({"kiwi"}).fromIndex);
}

TEST_F(DocumentIndexTest, AStepwiseSearchWithoutHitsSaysSoInPlaceOfTheEnd) {
  for (const Road road : {Road::kCache, Road::kEmbedded}) {
    Take(road, "a.pdf");
    const Reply& reply = Search({.words = "plum", .firstHit = true});
    // No page holds "plum". The caller gets one closing status for the document, not both.
    EXPECT_EQ(reply.Count(kStatusNoHitsInEmbeddedIndex), 1);
    EXPECT_EQ(reply.Count(kStatusDocEnd), 0);
  }
}

TEST_F(DocumentIndexTest, ABooleanQueryBuildsTheIndexThatItNeeds) {
  EXPECT_EQ(Search(kBoolean).pages, kKiwiPages);
  // While background indexing is off, the index that the query built is gone once the query has
  // been answered.
  EXPECT_THAT(CacheContents(), IsEmpty());

  CCabCalls::SetBGIndexingEnabled(true);
  TestPdf({"plum"}).NoId().Write(PathOf("b.pdf"));
  EXPECT_THAT(Search(kBoolean).pages, ElementsAre("a.pdf:0", "a.pdf:2", "b.pdf:0"));
  // With background indexing on, the index of a.pdf is kept, but b.pdf has no identifier and
  // leaves none, although it was searched as well.
  EXPECT_THAT(CacheContents(), ElementsAre(Cached().key + ".idx"));
  EXPECT_FALSE(gpBGIndexCacheManager->IsLocked(Cached().key));
}

TEST_F(DocumentIndexTest, ABooleanQueryDoesNotWaitForTheBackgroundIndexer) {
  CCabCalls::SetBGIndexingEnabled(true);
  Search({"kiwi"});
  // The first search hands the document to the indexer. The boolean query has to come while that
  // index is announced but not finished, so the test idles just up to this state.
  ASSERT_TRUE(plenavo::IdleUntil([&] { return Cached().state == IndexState::kNotBuiltYet; }));
  EXPECT_EQ(Search(kBoolean).pages, kKiwiPages);
  plenavo::IdleUntilQuiet();
  // The query in between has not upset the indexer, whose own index is finished and then used.
  EXPECT_TRUE(Search({"kiwi"}).fromCache);
}

TEST_F(DocumentIndexTest, ATemporaryIndexThatWasLeftNeverAnswersForAnotherDocument) {
  // The index left behind is sound but belongs to a document with "kiwi" on page 1 alone. If the
  // query took it for its own, the answer would be page 1 in place of 0 and 2.
  TestPdf({"lime", "kiwi"}).Write(PathOf("other/b.pdf"));
  Take(Road::kCache, "other/b.pdf");
  const std::filesystem::path left = miHXPNGetIndexPath(HostPath("other/b.pdf")).path;
  // The one name that all such indexes had in earlier versions.
  std::filesystem::rename(
      left, left.parent_path() / (std::string(kTemporaryKeyPrefix) + "SearchIndex.idx"));
  std::filesystem::remove(PathOf("other/b.pdf"));
  EXPECT_EQ(Search(kBoolean).pages, kKiwiPages);
}

// A plain word could be looked up in the pages, but a boolean query has no other road than an
// index. The failure is therefore reported, as an empty answer would look like a document without
// hits.
TEST_F(DocumentIndexTest, ADocumentThatCannotBeIndexedFailsABooleanQueryAloud) {
  TestPdf({"kiwi"}).Encrypt().Write(PathOf("a.pdf"));
  EXPECT_THAT(Search(kBoolean).problems, ElementsAre("a.pdf index failed"));
  EXPECT_THAT(CacheContents(), IsEmpty());
}

TEST_F(DocumentIndexTest, AQueryErrorEndsTheQueryAndSparesTheIndex) {
  // A second document under the same query: the error has to be reported once, not once per
  // document.
  TestPdf({"kiwi"}).Write(PathOf("b.pdf"));
  // Only an index answers a boolean query, and no term of the engine names so long a word.
  const std::string tooLong = "kiwi or " + std::string(60, 'k');
  for (const Road road : {Road::kCache, Road::kEmbedded}) {
    Take(road, "a.pdf");
    for (const std::string& words : {std::string("kiwi ) )"), tooLong}) {
      SCOPED_TRACE(testing::PrintToString(road) + ": " + words);
      const Reply& reply = Search({words, kMatchBoolean});
      EXPECT_EQ(std::ranges::count(reply.problems, "query error"), 1);
      // "kiwi" alone would have hits, but none are given for a query that cannot be read.
      EXPECT_THAT(reply.pages, IsEmpty());
      EXPECT_FALSE(reply.IsComplete());
    }
    // The index was not blamed for the error and still answers. Naming a.pdf leaves out b.pdf,
    // which has no index.
    EXPECT_TRUE(Search({"kiwi"}, {"a.pdf"}).fromIndex);
  }
}

TEST_F(DocumentIndexTest, ADamagedCacheFileGoesAndTheDocumentIsSearchedWithoutIt) {
  namespace fs = std::filesystem;
  // Sound indexes of documents that differ from a.pdf in their pages, and only in their dates.
  const auto indexOf = [&](const TestPdf& pdf, const char* name) {
    pdf.Write(PathOf(std::string("other/") + name + ".pdf"));
    Take(Road::kCache, std::string("other/") + name + ".pdf");
    const fs::path saved = PathOf(std::string(name) + ".idx");
    fs::rename(miHXPNGetIndexPath(HostPath(std::string("other/") + name + ".pdf")).path, saved);
    fs::remove(PathOf(std::string("other/") + name + ".pdf"));
    return [saved](const fs::path& index) {
      fs::copy_file(saved, index, fs::copy_options::overwrite_existing);
    };
  };
  const auto ofOtherPages = indexOf(TestPdf({"lime", "kiwi"}), "pages");
  // Has as many pages as a.pdf, so the page count cannot give it away. "kiwi" is on the last page
  // only, which would show if the index were believed.
  const auto ofOtherDates =
      indexOf(TestPdf({"lime", "lime", "kiwi"}).Info("CreationDate", "D:20190912090000Z"), "dates");
  const struct {
    const char* name;
    std::function<void(const fs::path& index)> spoil;
    const char* fault;
  } kSpoilers[] = {
      {"of other pages", ofOtherPages, "another document's"},
      {"of other dates", ofOtherDates, "another document's"},
      {"truncated", [](const fs::path& index) { fs::resize_file(index, kEmptyIndexSize + 1); },
       "damaged"},
      {"garbage", [](const fs::path& index) { std::ofstream(index) << "garbage"; }, "damaged"},
      {"empty", [](const fs::path& index) { std::ofstream(index, std::ios::trunc).close(); },
       "damaged"},
      {"sparse",
       [](const fs::path& index) {
         std::ofstream(index, std::ios::trunc).close();
         // The file claims 100 GiB but takes up almost no room on disk. Reading it whole before
         // checking it would exhaust memory. The wide type is needed since the shifted value does
         // not fit an int.
         fs::resize_file(index, uintmax_t{100} << 30);
       },
       "damaged"},
      // Opened, it would wait for a writer.
      {"pipe",
       [](const fs::path& index) {
         fs::remove(index);
         ASSERT_EQ(mkfifo(index.c_str(), 0600), 0);
       },
       "not a file"},
      {"folder",
       [](const fs::path& index) {
         fs::remove(index);
         // A folder with something in it cannot be deleted by a plain remove, so the cleaning has
         // to go deeper.
         fs::create_directories(index / "inside");
       },
       "not a file"},
  };
  for (const auto& [name, spoil, fault] : kSpoilers) {
    for (const Query& query : {Query{"kiwi"}, kBoolean}) {
      SCOPED_TRACE(std::string(name) + ": " + query.words);
      // Made anew in each round, because the round before ends with the cache file removed.
      Take(Road::kCache, "a.pdf");
      const CachedIndex index = Cached();
      spoil(index.path);
      const Reply& reply = Search(query);
      EXPECT_EQ(reply.pages, kKiwiPages);
      // The user hears of no problem, since the pages or a new index give the full answer; only
      // the removal is noted.
      EXPECT_THAT(reply.problems, IsEmpty());
      EXPECT_THAT(reply.removed, ElementsAre(index.key + ".idx " + fault));
      // The status of the item itself is asked for, so a link left in its place would count as
      // well.
      EXPECT_FALSE(fs::exists(fs::symlink_status(index.path)));
      EXPECT_FALSE(gpBGIndexCacheManager->IsLocked(index.key));
    }
  }
}

// The link leads to a sound index of another document, with "kiwi" on page 1 alone. Following it
// would give wrong pages, and writing through it would change a file outside the cache.
TEST_F(DocumentIndexTest, ALinkInTheCacheIsRemovedAndTheDocumentSearchedWithoutIt) {
  namespace fs = std::filesystem;
  TestPdf({"lime", "kiwi"}).Write(PathOf("other/b.pdf"));
  Take(Road::kCache, "other/b.pdf");
  const fs::path outside = PathOf("b.idx");
  fs::rename(miHXPNGetIndexPath(HostPath("other/b.pdf")).path, outside);
  fs::remove(PathOf("other/b.pdf"));
  // Compared after each round, to show that neither the search nor the indexer has written through
  // the link.
  const fs::file_time_type written = fs::last_write_time(outside);

  // The last target does not exist. Such a link has to be noticed too, though a test for the
  // existence of the file would follow it and say no.
  const struct {
    Query query;
    fs::path target;
    bool fromCache;  // A boolean query builds the index that it needs on the spot.
  } kCases[] = {{{"kiwi"}, outside, false},
                {kBoolean, outside, true},
                {{"kiwi"}, PathOf("nothing.idx"), false}};
  for (const auto& [query, target, fromCache] : kCases) {
    SCOPED_TRACE(query.words + " " + target.string());
    Take(Road::kCache, "a.pdf");
    const CachedIndex index = Cached();
    fs::remove(index.path);
    fs::create_symlink(target, index.path);
    CCabCalls::SetBGIndexingEnabled(true);
    const Reply& reply = Search(query);
    EXPECT_THAT(reply.problems, IsEmpty());
    EXPECT_THAT(reply.removed, ElementsAre(index.key + ".idx link"));
    EXPECT_EQ(reply.pages, kKiwiPages);
    EXPECT_EQ(reply.fromCache, fromCache);
    // The indexer now builds in the place of the removed link. A regular file has to result, and
    // the next search has to use it.
    plenavo::IdleUntilQuiet();
    EXPECT_FALSE(fs::is_symlink(index.path));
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
  // The name of a copy is not known beforehand, so it is found by comparing the folders of the
  // cache before and after a search. An empty path means that no folder was added, which the
  // callers check.
  const auto copyOf = [&](const std::string& name) {
    const std::set<fs::path> before = cacheFolders();
    Take(Road::kEmbedded, name);
    EXPECT_TRUE(Search({"kiwi"}, {name}).fromIndex);
    for (const fs::path& folder : cacheFolders()) {
      if (!before.contains(folder)) return folder;
    }
    return fs::path();
  };
  // Has "kiwi" on four pages, so its index would show at once if it answered for a.pdf.
  TestPdf({"kiwi", "kiwi", "kiwi", "kiwi"}).Write(PathOf("b.pdf"));
  const fs::path other = PathOf("other");
  const fs::path theirs = copyOf("b.pdf");
  ASSERT_FALSE(theirs.empty());
  // Moved out of the cache, the copy stands for files of somebody else that a link could reach.
  fs::rename(theirs, other);
  const auto contentsOfOther = [&] {
    std::map<fs::path, std::string> contents;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(other)) {
      if (file.is_regular_file()) contents[file.path()] = harness::ReadFile(file.path());
    }
    return contents;
  };
  // Kept byte for byte, since removing a link must not delete or change what it points to.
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
        // Each index file is linked to the file at the same place in the other copy, so that
        // following the links would find a complete index.
        const fs::path target = other / fs::relative(file.path(), ours);
        fs::remove(file.path());
        fs::create_symlink(target, file.path());
      }
    }
    const Reply& reply = Search({"kiwi"}, {"a.pdf"});
    EXPECT_EQ(reply.pages, kKiwiPages);
    EXPECT_TRUE(reply.fromIndex);
    EXPECT_THAT(reply.problems, IsEmpty());
    // One removal is noted per search: the folder itself when it is the link, otherwise index.idx,
    // even if other index files of the copy are links too.
    EXPECT_THAT(reply.removed, ElementsAre(wholeFolder ? ours.filename().string() + " link"
                                                       : std::string("index.idx link")));
    EXPECT_FALSE(fs::is_symlink(ours));
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(ours)) {
      EXPECT_FALSE(file.is_symlink()) << file.path();
    }
    EXPECT_EQ(contentsOfOther(), otherBefore);
  }
}

TEST_F(DocumentIndexTest, AChosenCacheFileIsLockedAndRebuiltWhenItGoesAllTheSame) {
  Take(Road::kCache, "a.pdf");
  // Starting chooses and locks the cache file, but the search has not yet run to its end.
  Reply& reply = Start({"kiwi"}, {"a.pdf"});
  gpBGIndexCacheManager->DeleteUnlockedIndexes();
  // The file is still there to be removed, which proves that the lock held against the deletion
  // above. Its loss then has to be made good while the search goes on.
  ASSERT_TRUE(std::filesystem::remove(Cached().path));
  EXPECT_EQ(Finish(reply).pages, kKiwiPages);
}

TEST_F(DocumentIndexTest, CopiesOfAPdfAnswerUnderTheirOwnNames) {
  Take(Road::kEmbedded, "a.pdf");
  // The same bytes under two names, so both searches are given the same extracted index. Both are
  // started before either is finished; otherwise they would not share it.
  std::filesystem::copy(PathOf("a.pdf"), PathOf("b.pdf"));
  // Each finder deletes the extracted index that both have been given.
  Reply& first = Start({"lime"}, {"a.pdf"});
  Reply& second = Start({.words = "lime", .refine = {HostPath("b.pdf")}}, {"b.pdf"});
  EXPECT_THAT(Finish(first).pages, ElementsAre("a.pdf:1"));
  EXPECT_THAT(Finish(second).pages, ElementsAre("b.pdf:1"));
  EXPECT_TRUE(second.fromIndex);
  EXPECT_THAT(CacheContents(), IsEmpty());
}

// A copy that an earlier search left is spoiled at each of its names in turn.
TEST_F(DocumentIndexTest, ASpoiledCopyOfAnEmbeddedIndexIsCopiedAnewInTheSameSearch) {
  namespace fs = std::filesystem;
  const auto garbage = [](const fs::path& file) {
    std::ofstream(file) << std::string(fs::file_size(file), '\x7F');
  };
  const auto pipe = [](const fs::path& item) {
    fs::remove_all(item);
    ASSERT_EQ(mkfifo(item.c_str(), 0600), 0);
  };
  const auto folder = [](const fs::path& item) {
    fs::remove_all(item);
    fs::create_directory(item);
  };
  // The superuser can read such a file all the same, so the cases that use this are skipped for
  // that user.
  const auto unreadable = [](const fs::path& file) { fs::permissions(file, fs::perms::none); };
  // As another embedding would have it, which differs in its dates alone.
  const auto ofAnotherIndex = [](const fs::path& file) {
    std::string definition = harness::ReadFile(file);
    const size_t date = definition.find("/Created(D:");
    ASSERT_NE(date, std::string::npos);
    // The text searched for is 11 characters long, and the 14 digits after it are year, month,
    // day, hour, minute and second. As many digits go in as come out, so nothing else in the file
    // moves.
    definition.replace(date + 11, 14, "20190912090000");
    std::ofstream(file, std::ios::binary) << definition;
  };
  const struct {
    const char* item;
    std::function<void(const fs::path&)> spoil;
    const char* removed;
    bool readableToTheSuperuser = false;
  } kCases[] = {
      {"SearchEmbdIndex.pdx", ofAnotherIndex, "SearchEmbdIndex.pdx another document's"},
      {"SearchEmbdIndex.pdx", garbage, "SearchEmbdIndex.pdx damaged"},
      {"SearchEmbdIndex/index.idx", garbage, "SearchEmbdIndex damaged"},
      {"SearchEmbdIndex/index1.idx", garbage, "SearchEmbdIndex damaged"},
      {"SearchEmbdIndex", pipe, "SearchEmbdIndex not a folder"},
      {"SearchEmbdIndex/index.idx", pipe, "index.idx not a file"},
      {"SearchEmbdIndex/index1.idx", folder, "index1.idx not a file"},
      {"SearchEmbdIndex.pdx", pipe, "SearchEmbdIndex.pdx not a file"},
      {"SearchEmbdIndex.pdx", folder, "SearchEmbdIndex.pdx not a file"},
      {"SearchEmbdIndex.pdx", unreadable, "SearchEmbdIndex.pdx unreadable", true},
      {"SearchEmbdIndex/index1.idx", unreadable, "index1.idx unreadable", true},
  };
  Take(Road::kEmbedded, "a.pdf");
  CCabCalls::SetBGIndexingEnabled(true);
  for (const auto& [item, spoil, removed, readableToTheSuperuser] : kCases) {
    if (readableToTheSuperuser && geteuid() == 0) continue;
    SCOPED_TRACE(std::string(item) + " " + removed);
    // Makes a good copy again after the round before, so that each case spoils a sound one.
    ASSERT_EQ(Search({"kiwi"}).pages, kKiwiPages);
    for (const fs::directory_entry& copy : fs::directory_iterator(gpCacheDir->diPath())) {
      if (copy.is_directory()) spoil(copy.path() / item);
    }
    const Reply& reply = Search({"kiwi"});
    EXPECT_EQ(reply.pages, kKiwiPages);
    // The pages alone would give the same hits. This shows that the copy was replaced and used
    // within the one search.
    EXPECT_TRUE(reply.fromIndex);
    EXPECT_THAT(reply.problems, IsEmpty());
    EXPECT_THAT(reply.removed, ElementsAre(removed));
  }
}

// Only a fresh copy that answers speaks for the document; one from a document whose own index is
// damaged leaves the answer an error, never an empty one.
TEST_F(DocumentIndexTest, ACopyOfADamagedEmbeddedIndexIsAnErrorAndNeverAnEmptyAnswer) {
  namespace fs = std::filesystem;
  Take(Road::kEmbedded, "a.pdf");
  CCabCalls::SetBGIndexingEnabled(true);
  ASSERT_EQ(Search({"kiwi"}).pages, kKiwiPages);
  // The copy has to be bad first; a good one would answer and the document's own index would never
  // be needed.
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(gpCacheDir->diPath())) {
    if (file.path().filename() == "index.idx") std::ofstream(file.path()) << "garbage";
  }
  // The streams of the document, its index's among them, no longer decode. Its size and time stay,
  // and with them the name of the copy.
  const fs::path pdf = PathOf("a.pdf");
  const fs::file_time_type written = fs::last_write_time(pdf);
  std::string bytes = harness::ReadFile(pdf);
  for (size_t start = bytes.find("stream\n"); start != std::string::npos;
       start = bytes.find("stream\n", start + 1)) {
    const size_t end = bytes.find("endstream", start);
    // "endstream" followed by a line end matches the search as well. The three letters before the
    // match tell it apart, and it is passed over.
    if (end == std::string::npos || bytes.compare(start - 3, 3, "end") == 0) continue;
    // Seven is the length of "stream" and its line end, so the filling starts at the first byte of
    // the data. It stops one byte before "endstream" and replaces bytes one for one, which keeps
    // the size and all offsets in the file.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(start + 7),
              bytes.begin() + static_cast<std::ptrdiff_t>(end) - 1, 'x');
  }
  std::ofstream(pdf, std::ios::binary) << bytes;
  // With a new time the copy would no longer be found under its name, and the test would not reach
  // the damaged one.
  fs::last_write_time(pdf, written);

  const Reply& reply = Search({"kiwi"});
  EXPECT_THAT(reply.problems, ElementsAre("a.pdf index failed"));
  EXPECT_THAT(reply.pages, IsEmpty());
  EXPECT_THAT(reply.removed, IsEmpty());
}

}  // namespace
}  // namespace quelvix
