/*
 * Checks how cached indexes are named, counted, locked and deleted, using files that have a size
 * and an age but no real index in them. Tests put files into the cache folder behind the manager's
 * back. It learns of them when Init scans the folder, when IncrementSpaceUsage reports them, or
 * when a cleaning call looks again. Eviction goes by file time, so the order of the Add calls
 * decides what goes first.
 */
#include <chrono>

#include "common/registry/cab_calls.h"
#include "indexing/cache/cache_manager.h"
#include "tests/indexing/indexing_test.h"

namespace quelvix {
namespace {

using namespace std::chrono_literals;

constexpr uint32_t kMegabyte = 1 << 20;

// Letters past 'f' also pass as keys, though real keys are hexadecimal.
std::string Key(char letter) { return std::string(kCacheKeyLength, letter); }
std::string FileOf(char letter) { return Key(letter) + ".idx"; }

class CacheTest : public IndexingTest {
 protected:
  // Each is younger than the one before. They take no room on the disk.
  void Add(const std::string& name, uint64_t size) {
    const fs::path file = WriteFile((CacheFolder() / name).string(), "");
    fs::resize_file(file, size);
    // The time is set last because writing and resizing the file would both replace it.
    fs::last_write_time(file, time_ += 5ms);
  }

  // Bound while the fixture is constructed, so the global pointer has to be set by then.
  CBGIndexCacheManager& cache_ = *gpBGIndexCacheManager;
  fs::file_time_type time_ = fs::file_time_type::clock::now() - 1h;
};

TEST_F(CacheTest, KeyFollowsIdentifierSizeAndTimeButNotThePath) {
  const auto keyOf = [&](const TestPdf& pdf, const std::string& name, auto age) {
    fs::last_write_time(pdf.Write(PathOf(name)), time_ - age);
    return CachedIndexOf(PathOf(name)).key;
  };
  // Each later document differs from this one in one respect: "two" is as long as "one", so only
  // the identifier changes; "tiger" is longer than "cat", which changes the size; "dog" is as long
  // as "cat", so the 1 ms must make the difference.
  const std::string key = keyOf(TestPdf({"cat"}).Id("one"), "a.pdf", 0s);
  EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(keyOf(TestPdf({"cat"}).Id("one"), "moved.pdf", 0s), key);
  EXPECT_NE(keyOf(TestPdf({"cat"}).Id("two"), "b.pdf", 0s), key);
  EXPECT_NE(keyOf(TestPdf({"tiger"}).Id("one"), "c.pdf", 0s), key);
  EXPECT_NE(keyOf(TestPdf({"dog"}).Id("one"), "d.pdf", 1ms), key);
}

TEST_F(CacheTest, StateFollowsTheFile) {
  const fs::path pdf = TestPdf({"word"}).Write(PathOf("a.pdf"));
  const CachedIndex index = CachedIndexOf(pdf);
  EXPECT_EQ(index.state, IndexState::kNone);
  EXPECT_EQ(index.path, CacheFolder() / (index.key + ".idx"));
  // A file of exactly the empty size counts as not built yet, and a single byte more makes it
  // present.
  Add(index.key + ".idx", kEmptyIndexSize);
  EXPECT_EQ(CachedIndexOf(pdf).state, IndexState::kNotBuiltYet);
  Add(index.key + ".idx", kEmptyIndexSize + 1);
  EXPECT_EQ(CachedIndexOf(pdf).state, IndexState::kPresent);

  const fs::path anonymous = TestPdf({"word"}).NoId().Write(PathOf("b.pdf"));
  EXPECT_FALSE(miHXPNHasModificationID(HostPath(anonymous)));
  EXPECT_EQ(CachedIndexOf(anonymous).state, IndexState::kNoIdentifier);

  const CachedIndex temporary = NewTemporaryIndex();
  EXPECT_EQ(temporary.key.size(), kCacheKeyLength);
  // In the process's own temporary folder.
  EXPECT_EQ(fs::path(temporary.path).filename(), temporary.key + ".idx");
  EXPECT_EQ(fs::path(temporary.path).parent_path().parent_path(), PathOf("tmp"));
  EXPECT_NE(NewTemporaryIndex().key, temporary.key);
}

TEST_F(CacheTest, StartUpDeletesWhatIsUnfinishedAndCountsOnlyCacheFiles) {
  Add(FileOf('a'), 9000);
  Add(FileOf('b'), kEmptyIndexSize);
  Add(Key('b') + ".TMP", 9000);
  // A folder in the place of an index being built would keep its document out for good.
  Add(Key('c') + ".tmp/inside.idx", 9000);
  // What killed processes left of the indexes that queries build for themselves.
  Add(NewTemporaryIndex().key + ".idx", 9000);
  Add(std::string(kTemporaryKeyPrefix) + "SearchIndex.idx", 9000);
  // Inside a foreign folder the .tmp file goes but an index of the empty size stays, and neither
  // that index nor notes.txt adds to the usage.
  Add("folder/index.idx", kEmptyIndexSize);
  Add("folder/part.tmp", 1);
  Add("notes.txt", 1);
  cache_.Init();
  EXPECT_THAT(CacheContents(), ElementsAre(FileOf('a'), "folder", "folder/index.idx", "notes.txt"));
  EXPECT_EQ(cache_.Usage(), 9000);
}

TEST_F(CacheTest, EvictsTheOldestUnlockedFilesOnceTheLimitIsReached) {
  CCabCalls::SetBGCacheSize(8);
  for (const char letter : {'g', 'f', 'e', 'd', 'c', 'b', 'a'}) Add(FileOf(letter), kMegabyte);
  cache_.Init();
  // Seven megabytes are below the limit of eight, so start-up evicts nothing.
  EXPECT_EQ(cache_.Usage(), 7 * kMegabyte);

  const CacheLock lock(Key('g'));
  Add(FileOf('h'), kMegabyte);
  cache_.IncrementSpaceUsage(kMegabyte);
  // The new file brings the usage to the limit of 8. The oldest, g, is locked, so f and e go
  // instead. Removing f alone would give 7, which is below the limit, but eviction carries on to
  // 6.
  EXPECT_THAT(CacheContents(), ElementsAre(FileOf('a'), FileOf('b'), FileOf('c'), FileOf('d'),
                                           FileOf('g'), FileOf('h')));
  EXPECT_EQ(cache_.Usage(), 6 * kMegabyte);

  Add(FileOf('g'), 8 * kMegabyte);
  // g is still locked and fills the limit by itself, so every other file is deleted and the call
  // still reports failure.
  EXPECT_FALSE(cache_.CreateSpace(false));
  EXPECT_THAT(CacheContents(), ElementsAre(FileOf('g')));
}

TEST_F(CacheTest, LimitMayLieBeyond32Bits) {
  // 5000 megabytes are more than the 4096 that 32 bits can count. Cut to 32 bits the limit would
  // be 904, and Init would already evict from the 4000 added here.
  CCabCalls::SetBGCacheSize(5000);
  Add(FileOf('a'), 2000ULL * kMegabyte);
  Add(FileOf('b'), 2000ULL * kMegabyte);
  cache_.Init();
  EXPECT_EQ(CacheContents().size(), 2);
  Add(FileOf('c'), 1000ULL * kMegabyte);
  EXPECT_TRUE(cache_.CreateSpace(false));
  EXPECT_THAT(CacheContents(), ElementsAre(FileOf('b'), FileOf('c')));
}

TEST_F(CacheTest, LocksNestAndTakeOnlyKeys) {
  cache_.LockIndex(Key('a'));
  { const CacheLock second(Key('a')); }
  // The lock taken in the block is released by its destructor, which undoes one lock and not both,
  // so the key stays locked until the matching UnLockIndex.
  EXPECT_TRUE(cache_.IsLocked(Key('a')));
  cache_.UnLockIndex(Key('a'));
  EXPECT_FALSE(cache_.IsLocked(Key('a')));

  // Refused without an error: upper-case letters, null characters and a key one character short.
  for (const std::string& key : {Key('Z'), Key('\0'), Key('a').substr(1)}) {
    cache_.LockIndex(key);
    EXPECT_FALSE(cache_.IsLocked(key));
  }
}

TEST_F(CacheTest, PurgeSparesWhatIsLockedOrBeingBuilt) {
  cache_.Init();
  // Init deletes temporary indexes, so these files may only be added after it.
  const std::string temporary = NewTemporaryIndex().key + ".idx";
  for (const std::string& name : {FileOf('a'), FileOf('b'), Key('c') + ".tmp", temporary}) {
    Add(name, 9000);
  }
  Add("extracted/SearchEmbdIndex/index.idx", 9000);
  const CacheLock lock(Key('b'));
  EXPECT_TRUE(cache_.DeleteUnlockedIndexes());
  EXPECT_THAT(CacheContents(), ElementsAre(temporary, FileOf('b'), Key('c') + ".tmp"));
  // Only the locked index counts, not the temporary one or the one being built. The files were
  // never reported, so the figure comes from a new count.
  EXPECT_EQ(cache_.Usage(), 9000);
}

}  // namespace
}  // namespace quelvix
