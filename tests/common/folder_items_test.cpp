/*
 * Checks that folders are listed and deleted from the inside out, that links are removed without
 * touching their targets, and that lines are read into a small buffer. Every test starts from the
 * same tree: the folder "f" is the one worked on, and "outside" holds a file that has to survive.
 * The deletion tests pick parts by flags and then compare what is left on disk.
 */
#include "common/documents/folder_items.h"

#include "tests/common/common_test.h"

namespace quelvix {
namespace {

namespace fs = std::filesystem;
using harness::ListTree;
using testing::ElementsAre;

class FolderItemsTest : public CommonTest {
 protected:
  FolderItemsTest() {
    for (const char* name : {"f/a", "f/s/c", "f/s/t/d", "f/z", "outside/precious"}) {
      WriteFile(name, "x");
    }
  }
};

TEST_F(FolderItemsTest, ListsAFolderAfterItsContents) {
  std::vector<std::string> names;
  for (const _t_CHXFileItem& item : myEnumCacheFolder(HostPath("f"), kWholeFolder)) {
    names.push_back(item.path.getFilename() + (item.isFile ? "" : "/"));
  }
  // The contents of "s" come before "s/" itself, so that a deletion in this order finds each
  // folder empty.
  EXPECT_THAT(names, ElementsAre("a", "c", "d", "t/", "s/", "z"));
}

TEST_F(FolderItemsTest, DeletesThePartsThatAreAskedFor) {
  EXPECT_TRUE(myEnumFolderAndDelete(HostPath("f"), {.subfolders = true}));
  EXPECT_THAT(ListTree(PathOf("f")), ElementsAre("a", "z"));
  // The files "a" and "z" are still inside, and they were not asked for.
  EXPECT_FALSE(myEnumFolderAndDelete(HostPath("f"), {.itself = true}));
  EXPECT_TRUE(myEnumFolderAndDelete(HostPath("f"), kWholeFolder));
  EXPECT_FALSE(fs::exists(PathOf("f")));
  // A folder that is already gone counts as deleted.
  EXPECT_TRUE(myEnumFolderAndDelete(HostPath("f"), kWholeFolder));
}

TEST_F(FolderItemsTest, RemovesLinksAndNeverFollowsThem) {
  for (const char* link : {"f/link", "f/s/link", "top", "other"}) {
    fs::create_directory_symlink(PathOf("outside"), PathOf(link));
  }
  fs::create_symlink(PathOf("nowhere"), PathOf("f/dangling"));
  EXPECT_TRUE(myEnumFolderAndDelete(HostPath("f"), kWholeFolder));
  EXPECT_FALSE(myEnumFolderAndDelete(HostPath("top"), {.files = true}));
  EXPECT_TRUE(myEnumFolderAndDelete(HostPath("top"), kWholeFolder));
  EXPECT_EQ(CleanThisItem(HostPath("other"), false), 0);
  // exists() follows links, and "outside" is still there, so a link left behind would be noticed.
  for (const char* gone : {"f", "top", "other"}) EXPECT_FALSE(fs::exists(PathOf(gone))) << gone;
  EXPECT_THAT(ListTree(PathOf("outside")), ElementsAre("precious"));
}

TEST_F(FolderItemsTest, OneFailedDeletionFailsTheWholeButStopsNothing) {
  // The plus sign turns the lambda into a plain function pointer, which the host's table of
  // entries can hold.
  const auto refuse = [](HXFileSys, HXPathName) { return kErrorFile; };
  host::ReplaceEntry(gPlenSupportHFT, host::RemoveFolder.selector, host::AsEntry(+refuse), 0);
  EXPECT_FALSE(myEnumFolderAndDelete(HostPath("f"), {.files = true, .subfolders = true}));
  // All files are gone, even "z", which comes after the refused folders "s/t" and "s".
  EXPECT_THAT(ListTree(PathOf("f")), ElementsAre("s", "s/t"));
}

TEST_F(FolderItemsTest, ReadsLinesCutToTheBuffer) {
  WriteFile("lines", "\r\nabcdef\r\ngh");
  ScopedFile file(HostPath("lines"), kFileRead);
  std::vector<std::string> lines;
  // Four characters hold three and the terminator: "abcdef" gives "abc", and its rest is dropped
  // instead of becoming a line. The empty first line is passed over, and "gh" needs no line end.
  for (char line[4]; CHXFilegets(line, file);) lines.push_back(line);
  EXPECT_THAT(lines, ElementsAre("abc", "gh"));
}

}  // namespace
}  // namespace quelvix
