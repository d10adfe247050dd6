// What a search does with a cache that another user could change: anybody who may change a folder
// of it could put there, under a document's name, the index of another document.

#include <unistd.h>

#include <cstdlib>

#include "tests/cli/command_test.h"

namespace harness {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using CacheFoldersCommand = CommandTest<>;

// A wrong count is recorded as a failure but doesn't stop the test, so an empty folder has to
// yield an empty path here instead of reading front() of nothing.
fs::path OnlyFileIn(const fs::path& folder) {
  const std::vector<std::string> names = ListTree(folder);
  EXPECT_EQ(names.size(), 1u) << folder;
  return names.empty() ? fs::path() : folder / names.front();
}

// The mode is set in a step of its own, since the umask would take bits away from the mode of a
// newly made folder.
void OpenToAll(const fs::path& folder) {
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::all);
}

TEST_F(CacheFoldersCommand, ThatAnotherUserCouldChangeIsPassedOverAndWrittenNothing) {
  TestPdf({"kiwi", "kiwi"}).Write("a.pdf");
  TestPdf({"lime"}).Write("b.pdf");
  // No hit is expected, yet the search leaves an index of b.pdf in the cache. Moving it out
  // empties the folder, so the next search leaves a.pdf's file as the only one there, and its name
  // can be read off.
  ASSERT_EQ(Search({"-c", "kiwi", "b.pdf"}).out, "");
  fs::rename(OnlyFileIn("cache/plenavo/Search"), "b.idx");
  ASSERT_EQ(Search({"-c", "kiwi", "a.pdf"}).out, "a.pdf:2\n");
  const fs::path nameOfA = OnlyFileIn("cache/plenavo/Search").filename();

  const struct {
    const char* how;
    const char* cache;    // $XDG_CACHE_HOME
    const char* spoiled;  // Where the index of b.pdf is put under the name of a.pdf's.
    void (*spoil)(const fs::path& cache);
    bool givesAFolderAway = false;  // Which only the superuser can.
  } kCases[] = {
      {"its folder is a link to one open to all", "cache", "open",
       [](const fs::path& cache) {
         OpenToAll("open");
         fs::create_directories(cache / "plenavo");
         fs::create_directory_symlink(fs::absolute("open"), cache / "plenavo/Search");
       }},
      {"its folder is open to all", "cache", "cache/plenavo/Search",
       [](const fs::path& cache) { OpenToAll(cache / "plenavo/Search"); }},
      {"its folder is another user's", "cache", "cache/plenavo/Search",
       [](const fs::path& cache) {
         constexpr uid_t kSomebodyElse = 65534;
         fs::create_directories(cache / "plenavo/Search");
         // The -1 leaves the group unchanged.
         ASSERT_EQ(chown((cache / "plenavo/Search").c_str(), kSomebodyElse, -1), 0);
       },
       true},
      {"it lies in a folder that anyone may write", "open/cache", "open/cache/plenavo/Search",
       [](const fs::path& cache) {
         // These folders keep their ordinary modes; only "open", above them, is opened to all.
         fs::create_directories(cache / "plenavo/Search");
         fs::permissions("open", fs::perms::all);
       }},
  };
  for (const auto& [how, cache, spoiled, spoil, givesAFolderAway] : kCases) {
    // Without superuser rights chown would fail, so the row is skipped.
    if (givesAFolderAway && geteuid() != 0) continue;
    SCOPED_TRACE(how);
    fs::remove_all("cache");
    fs::remove_all("open");
    spoil(cache);
    // b.pdf has no "kiwi", so an answer taken from this file would be empty instead of "a.pdf:2".
    fs::copy_file("b.idx", fs::path(spoiled) / nameOfA);
    const std::vector<std::string> planted = ListTree(spoiled);

    const Outcome outcome = Process(Plenavo({"search", "-c", "kiwi", "a.pdf"}), [&, cache = cache] {
                              setenv("XDG_CACHE_HOME", PathOf(cache).c_str(), 1);
                            }).Wait();
    EXPECT_EQ(outcome.out, "a.pdf:2\n");
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.status, 0);
    // Together these two checks show that nothing was added, removed or overwritten in the spoiled
    // folder, even though the search had to read a.pdf itself.
    EXPECT_EQ(ListTree(spoiled), planted);
    EXPECT_EQ(ReadFile(fs::path(spoiled) / nameOfA), ReadFile("b.idx"));
  }
}

}  // namespace
}  // namespace harness
