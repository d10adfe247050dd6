/*
 * Exercises the host's file layer on real files: listing folders, making paths, moving bytes
 * through streams, replacing files and storing preferences. A large part spoils a folder or the
 * preferences file in one way per table row, then checks that the host falls back to a temporary
 * cache and default preferences, and leaves what it found untouched. The parameterized tests share
 * these tables, and HearingProblems collects the reasons that the host reports. A spoiling must
 * come before the first use of the folder or file in its test.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <linux/xattr.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cstring>
#include <fstream>

#include "host/api/cabinets.h"
#include "host/core/atoms.h"
#include "host/core/errors.h"
#include "host/core/problems.h"
#include "host/files/descriptor.h"
#include "host/files/path.h"
#include "host/files/replace_file.h"
#include "host/files/special_folders.h"
#include "host/viewer/cabinet_file.h"
#include "host/viewer/preferences.h"
#include "tests/harness/host_test.h"

namespace plenavo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using harness::ListTree;
using harness::ReadFile;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Lt;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;
using HostFiles = harness::HostTest;

TEST_F(HostFiles, AListingIsSortedAndDoesNotLeadThroughLinksToFolders) {
  // The name is not valid UTF-8, so it has to come through byte for byte.
  WriteFile("top/b\xFF", "");
  WriteFile("top/a/inner", "");
  // The link leads back to its own parent. Because it is listed as kItemOther, a walk that enters
  // only folders cannot go round for ever, while a link to a file counts as a file.
  fs::create_directory_symlink(PathOf("top"), PathOf("top/loop"));
  fs::create_symlink("b\xFF", PathOf("top/c"));

  std::vector<std::pair<std::string, HXItemKind>> items;
  HXFileSysItemProps properties{};
  HXPathName item = nullptr;
  HXFolderListing listing =
      host::OpenListing(nullptr, MakeLocalPath(PathOf("top")).get(), &properties, &item);
  // Opening the listing already delivers the first item, so the loop handles an item before it
  // asks for the next. Each path belongs to the caller, and the temporary unique_ptr frees it.
  do {
    items.emplace_back(std::unique_ptr<Path>(item)->Name(), properties.kind);
  } while (host::NextListedItem(nullptr, listing, &properties, &item));
  host::CloseListing(nullptr, listing);

  EXPECT_THAT(items, ElementsAre(Pair("a", kItemFolder), Pair("b\xFF", kItemFile),
                                 Pair("c", kItemFile), Pair("loop", kItemOther)));
}

TEST_F(HostFiles, ANameInAFolderCannotLeadOutOfIt) {
  const auto folder = MakeLocalPath(PathOf("tmp"));
  for (const char* name : {"..", "../x", "/etc", "a/b", ""}) {
    EXPECT_EQ(host::MakePath(nullptr, Intern(kPathInFolder), folder.get(), name), nullptr) << name;
  }

  // A special folder's file takes the name's last component, or nothing.
  HXFileSys fileSys = nullptr;
  HXPathName made = nullptr;
  ASSERT_EQ(host::MakeSpecialFolderPath(kCategoryUser, kFolderCache, true, &fileSys, &made), 0);
  const fs::path cache = *std::unique_ptr<Path>(made)->Local();
  for (const char* name : {"..", "a/..", ".", "../x", "/etc/passwd"}) {
    // The path of the round before has been freed by now. Without the reset, a refusal that leaves
    // the pointer alone would fail the null check below.
    made = nullptr;
    // Either outcome will do: a refusal that hands out no path, or a path directly inside the
    // cache folder.
    if (host::MakeSpecialFilePath(kCategoryUser, kFolderCache, name, &fileSys, &made) == 0) {
      EXPECT_EQ(std::unique_ptr<Path>(made)->Local()->parent_path(), cache) << name;
    } else {
      EXPECT_EQ(made, nullptr) << name;
    }
  }
}

TEST_F(HostFiles, DotDotAfterALinkLeadsWhereTheLinkDoesOrElseUpALevel) {
  fs::create_directories(PathOf("top/real"));
  fs::create_directory_symlink(PathOf("top/real"), PathOf("elsewhere"));
  fs::create_symlink("ring", PathOf("top/ring"));
  // The link leads to top/real, whose parent is top. Striking out "elsewhere/.." as text would
  // give x.pdf beside the link instead.
  EXPECT_EQ(*MakeLocalPath(PathOf("elsewhere/../x.pdf"))->Local(), PathOf("top/x.pdf"));
  // A link to itself leads nowhere, so ".." just takes the level "ring" off the path.
  EXPECT_EQ(*MakeLocalPath(PathOf("top/ring/../x.pdf"))->Local(), PathOf("top/x.pdf"));
}

TEST_F(HostFiles, NoTextMakesNoPathAndNoRoomTakesNoName) {
  EXPECT_EQ(host::MakeExistingPath(nullptr, nullptr, nullptr), nullptr);

  const auto path = MakeLocalPath(WriteFile("named", ""));
  // "named" needs 6 bytes with its terminating zero, so 5 is one too few. The bytes within the
  // room may change on failure, but none beyond it, and a negative room counts as none.
  for (const int32_t room : {-1, 0, 5}) {
    std::string buffer(16, 'x');
    EXPECT_EQ(host::ItemName(nullptr, path.get(), buffer.data(), room), kErrorSizeOverflow);
    EXPECT_EQ(buffer.substr(std::max(room, 0)), std::string(16 - std::max(room, 0), 'x')) << room;
  }
  std::string buffer(16, 'x');
  EXPECT_EQ(host::ItemName(nullptr, path.get(), buffer.data(), std::ssize(buffer)), 0);
  EXPECT_STREQ(buffer.c_str(), "named");
}

// Its procedures claim to have moved more than they were given.
TEST_F(HostFiles, AStreamMovesNoMoreItemsThanItWasGiven) {
  const HXStmHandler boastfulReader{sizeof(HXStmHandler),
                                    [](char*, int32_t count, void*) { return count + 3; }, nullptr};
  HXStm reader = host::OpenReaderStream(&boastfulReader, nullptr);
  HXStm writer =
      host::OpenWriterStream([](const char*, int32_t count, void*) { return count * 2; }, nullptr);
  char bytes[8] = {};
  // Four items of 2 bytes are 8 bytes. Asked for at once, they would be claimed as 11, or five
  // whole items, so the result has to be capped at 4.
  EXPECT_EQ(host::ReadStream(bytes, 2, 4, reader), 4);
  // Two items of 4 bytes would likewise be claimed as 16 bytes, or four items; 2 is the most that
  // may be reported.
  EXPECT_EQ(host::WriteStream(bytes, 4, 2, writer), 2);
  host::CloseStream(reader);
  host::CloseStream(writer);
}

TEST_F(HostFiles, ReplacingKeepsModeAndLinksOrChangesNothing) {
  const fs::path file = WriteFile("docs/file", "old");
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(file, mode);
  fs::create_symlink("file", PathOf("docs/link"));

  // Try hands back the error, so this expects a failure. It strikes after part of the draft is
  // written, and the old file must not show any of that.
  EXPECT_TRUE(Try([&] {
    ReplaceFile(file, [](int draft) {
      WriteAll(draft, "half");
      RaiseFileError(ENOSPC);
    });
  }));
  EXPECT_EQ(ReadFile(file), "old");

  // Replacing by way of the link changes the file it leads to. The link stays a link, the mode
  // stays as set, and no draft is left in the folder.
  ReplaceFile(PathOf("docs/link"), [](int draft) { WriteAll(draft, "new"); });
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), mode);
  EXPECT_TRUE(fs::is_symlink(PathOf("docs/link")));
  EXPECT_THAT(ListTree(PathOf("docs")), ElementsAre("file", "link"));
}

// Another program may change the file while the new one is written, and even after a last look.
TEST_F(HostFiles, ReplacingKeepsAChangeThatAnotherProgramMadeMeanwhile) {
  const auto theirChange = [this] { WriteFile("docs/file", "old, theirs"); };
  for (const bool afterTheLastLook : {false, true}) {
    SCOPED_TRACE(afterTheLastLook);
    const fs::path file = WriteFile("docs/file", "old");
    int looks = 0;
    // ReplaceFile calls this before the swap and again after it, each time with the path where the
    // old content then lies. Raising an error at either call must leave the other program's text
    // under the file's name.
    const auto check = [&](const fs::path& old) {
      const bool isBeforeReplacing = ++looks == 1;
      // With the change made here, the first look sees it and raises, so there is one look. Made
      // after the comparison instead, it slips past the first look and is found by the second,
      // which makes two.
      if (isBeforeReplacing && !afterTheLastLook) theirChange();
      if (ReadFile(old) != "old") Raise(kErrorGeneral, "changed");
      if (isBeforeReplacing && afterTheLastLook) theirChange();
    };
    const auto error = Try([&] {
      ReplaceFile(
          file, [](int draft) { WriteAll(draft, "new"); }, check);
    });
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), "changed");
    EXPECT_EQ(looks, afterTheLastLook ? 2 : 1);
    EXPECT_EQ(ReadFile(file), "old, theirs");
    EXPECT_THAT(ListTree(PathOf("docs")), ElementsAre("file"));
  }
  // With no change in between, each look finds the content that was there before, and the new text
  // takes its place.
  ReplaceFile(
      PathOf("docs/file"), [](int draft) { WriteAll(draft, "new"); },
      [](const fs::path& old) { EXPECT_EQ(ReadFile(old), "old, theirs"); });
  EXPECT_EQ(ReadFile(PathOf("docs/file")), "new");
  EXPECT_THAT(ListTree(PathOf("docs")), ElementsAre("file"));
}

TEST_F(HostFiles, TheTemporaryFolderIsPrivateAndGoesWithTheHost) {
  EXPECT_EQ(fs::status(TemporaryFolder()).permissions(), fs::perms::owner_all);
  // Leftover files in nested folders must not keep the folder from being removed when the
  // application is destroyed.
  WriteFile((TemporaryFolder() / "deep/left-over").string(), "");
  application_.reset();
  EXPECT_THAT(ListTree(PathOf("tmp")), testing::IsEmpty());
}

TEST_F(HostFiles, PreferencesOfEveryTypeAreStoredBesideThoseOfOtherProcesses) {
  HXCabRec cabinet;
  // One entry for each type, with values that a line-based file could easily spoil: brackets, an
  // equals sign and a line break in a key, blanks at the ends of a string, a zero byte, bytes that
  // are not UTF-8, and a number too large for a signed integer.
  cabinet.entries = {{"odd key=[/]\n", true},
                     {"integer", -7},
                     {"unsigned", uint32_t{0xFFFFFFFF}},
                     {"real", 0.1},
                     {"atom", Intern("Name")},
                     {"string", " two\nlines "s},
                     {"binary", BinaryValue{"\0\xFF"s}},
                     {"text", Boxed(TextFromUtf8("日本 100%").release())},
                     {"path", fs::path("/a b/\xFF.pdx")},
                     {"empty", Boxed(new HXCabRec)}};
  // The copy is made before the entry is added, so the inner cabinet holds the entries above but
  // not itself.
  cabinet.entries.emplace("inner", Boxed(new HXCabRec(cabinet)));
  // A copy is handed over, which leaves the local cabinet for the comparison at the end.
  host::PutPreferenceCab("Search", "Options", host::CopyCab(&cabinet));
  // An override holds for this run and must not reach the file; hence the count of one entry in
  // the section below.
  OverridePreference("Search", "ForThisRun", 1);
  // Written after the host's own settings were put, as another process might do. Saving has to
  // merge with this content rather than overwrite it.
  const fs::path file =
      WriteFile("config/plenavo/preferences", "[/]\nOther=cabinet\n[/Other]\nKey=integer 3\n");
  // Opened to everyone so that the last check proves that saving narrows the mode to 0600.
  fs::permissions(file, fs::perms::all);

  host::SavePreferences("Search");

  HXCabRec stored = ParseCabinetFile(ReadFile(file));
  HXCab section = host::GetCabCab(&stored, "Search");
  EXPECT_EQ(host::CountCabEntries(section), 1);
  EXPECT_TRUE(host::AreCabsEqual(host::GetCabCab(section, "Options"), &cabinet)) << ReadFile(file);
  EXPECT_EQ(host::GetCabInt32(host::GetCabCab(&stored, "Other"), "Key", 0), 3);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

fs::path GivenCacheFolder() {
  HXFileSys fileSys = nullptr;
  HXPathName made = nullptr;
  EXPECT_EQ(host::MakeSpecialFolderPath(kCategoryUser, kFolderCache, true, &fileSys, &made), 0);
  // A null path has already failed the check above; the empty path keeps the caller from reading
  // through it.
  return made ? *std::unique_ptr<Path>(made)->Local() : fs::path();
}

// What is said of the configuration folder when the folder that `said` names as {} is `spoiled`.
std::string PassedOver(const fs::path& config, std::string said, const std::string& spoiled) {
  // The reason must contain {}, or replace would throw. "anyone may write {}" with the folder /c
  // becomes "anyone may write /c".
  said.replace(said.find("{}"), 2, spoiled);
  return config.string() + ": not used, since " + said +
         "; the preferences are the defaults, kept nowhere";
}

// Each spoils a folder so that another user could plant files in it, or read what it holds.
struct Spoiling {
  const char* how;
  void (*spoil)(const fs::path& folder);
  const char* said;  // Why the folder is not used, where {} names it.
  // Above the cache and the preferences, only what lets others move what a folder holds counts.
  bool isHarmlessAbove = false;
};

// Hears the problems as lines, "SUBJECT: REASON".
class HearingProblems : public HostFiles {
 protected:
  HearingProblems() {
    SetProblemListener([this](std::string_view subject, std::string_view reason) {
      problems_.push_back(std::string(subject) + ": " + std::string(reason));
    });
  }
  // The listener holds this object's address. It is removed here because problems_ is gone by the
  // time the base class is torn down, and a late report would then reach a dead vector.
  ~HearingProblems() override { SetProblemListener(nullptr); }

  std::vector<std::string> problems_;
};

class FolderOfOthers : public HearingProblems, public testing::WithParamInterface<Spoiling> {
 protected:
  // Spoils the folders that are, or hold, the host's own cache and configuration folders.
  // The configuration folder is "it" in the message that names it.
  void ExpectPassedOver(const fs::path& cache, const fs::path& config) {
    const fs::path stored = WriteFile("config/plenavo/preferences", "[/Search]\nKey=integer 3\n");
    fs::create_directories(PathOf("cache/plenavo"));
    GetParam().spoil(cache);
    GetParam().spoil(config);
    // A skip inside the spoiling function returns from that function alone, so the caller has to
    // stop by itself.
    if (IsSkipped()) return;

    EXPECT_EQ(GivenCacheFolder().parent_path(), TemporaryFolder());
    EXPECT_FALSE(IsCacheLasting());

    // The file says 3, so getting the given default of 5 shows that it was not read. The new value
    // is then set and saved, and the file must still hold its old bytes.
    EXPECT_EQ(IntegerPreference("Search", "Key", 5), 5);
    SetPreference("Search", "Key", 4);
    SavePreferences();
    EXPECT_EQ(ReadFile(stored), "[/Search]\nKey=integer 3\n");
    std::string said = GetParam().said;
    const fs::path ours = PathOf("config/plenavo");
    // If the host's own folder is spoiled, the message calls it "it", as in "anyone may write it".
    // If its parent is spoiled, the parent is named by its path.
    said.replace(said.find("{}"), 2, config == ours ? "it" : config.string());
    // Reading, setting and saving together must yield one report, not one each.
    EXPECT_THAT(problems_, ElementsAre(ours.string() + ": not used, since " + said +
                                       "; the preferences are the defaults, kept nowhere"));
  }
};

TEST_P(FolderOfOthers, IsPassedOverForTheCacheAndHoldsNoPreferences) {
  ExpectPassedOver(PathOf("cache/plenavo"), PathOf("config/plenavo"));
}

// A link is the user's own choice there, and is followed.
TEST_P(FolderOfOthers, IsPassedOverWhereTheUserNamesIt) {
  // The comparison goes through string_view because comparing two char pointers would compare
  // addresses.
  if (std::string_view(GetParam().how) == "ItIsALink") GTEST_SKIP() << "the user's own choice";
  ExpectPassedOver(PathOf("cache"), PathOf("config"));
}

// Whoever may move what a folder above holds can put a folder of theirs in the place of ours.
TEST_P(FolderOfOthers, AboveIsPassedOverWhenOthersMayMoveWhatItHolds) {
  // Cache and configuration hang below one folder, so a single spoiling puts both to the test.
  const fs::path above = PathOf("above");
  fs::create_directories(above / "cache");
  WriteFile("above/config/plenavo/preferences", "[/]\nSearch=cabinet\n[/Search]\nKey=integer 3\n");
  // Both variables are set before the first call that looks for either folder.
  setenv("XDG_CACHE_HOME", (above / "cache").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (above / "config").c_str(), 1);
  GetParam().spoil(above);
  if (IsSkipped()) return;

  const fs::path cache = GivenCacheFolder();
  const bool isHarmless = GetParam().isHarmlessAbove;
  EXPECT_EQ(IsCacheLasting(), isHarmless);
  // 3 comes from the file and 5 is the default passed in, so the value tells whether the folder
  // was used.
  EXPECT_EQ(IntegerPreference("Search", "Key", 5), isHarmless ? 3 : 5);
  if (isHarmless) {
    // It is used by the path that was checked, not through a link that could change.
    EXPECT_EQ(cache, fs::canonical(above / "cache") / "plenavo");
    EXPECT_THAT(problems_, testing::IsEmpty());
  } else {
    EXPECT_THAT(problems_,
                ElementsAre(PassedOver(above / "config/plenavo", GetParam().said, above.string())));
  }
}

// There lie the folders of the plug-in, and those of the indexes that it copies out.
TEST_P(FolderOfOthers, BelowMakesTheCachePrivate) {
  if (std::string_view(GetParam().how) == "ItIsALink") {
    GTEST_SKIP() << "a link in the cache is removed where it is found";
  }
  // The spoiled folder lies three levels below the host's cache folder. One such folder anywhere
  // on the way down is enough to give up the whole cache for this run.
  const fs::path inner = PathOf("cache/plenavo/Search/copied/index");
  fs::create_directories(inner);
  GetParam().spoil(inner);
  if (IsSkipped()) return;

  EXPECT_EQ(GivenCacheFolder().parent_path(), TemporaryFolder());
  EXPECT_FALSE(IsCacheLasting());
}

void AllowEveryone(const fs::path& folder) { fs::permissions(folder, fs::perms::all); }

constexpr uid_t kSomebodyElse = 65534;

// The mode then reads as though the group might write.
void LetSomebodyElseWrite(const fs::path& folder) {
  constexpr uint32_t kNoOne = ACL_UNDEFINED_ID;
  constexpr uint16_t kAll = ACL_READ | ACL_WRITE | ACL_EXECUTE;
  // The kernel wants the entries in this order of tags. The mask limits what the named user gets,
  // and it is also what the mode shows in its group bits; so the mode reads 0775 although the
  // group itself may not write. That is why the list has to be told apart from a plain group
  // permission.
  const posix_acl_xattr_entry entries[] = {{ACL_USER_OBJ, kAll, kNoOne},
                                           {ACL_USER, kAll, kSomebodyElse},
                                           {ACL_GROUP_OBJ, ACL_READ | ACL_EXECUTE, kNoOne},
                                           {ACL_MASK, kAll, kNoOne},
                                           {ACL_OTHER, ACL_READ | ACL_EXECUTE, kNoOne}};
  const posix_acl_xattr_header header{POSIX_ACL_XATTR_VERSION};
  // The attribute's value is the header with the entries right behind it.
  std::string list(reinterpret_cast<const char*>(&header), sizeof header);
  list.append(reinterpret_cast<const char*>(entries), sizeof entries);
  // A file system without access lists skips the test instead of failing it.
  if (setxattr(folder.c_str(), XATTR_NAME_POSIX_ACL_ACCESS, list.data(), list.size(), 0) != 0) {
    GTEST_SKIP() << "no access lists here: " << std::strerror(errno);
  }
}

// The first field becomes part of the test's name, so it may hold only letters, digits and
// underscores. Two tests also compare it with "ItIsALink", and renaming that row would make them
// run where they should skip.
const Spoiling kSpoilings[] = {
    {"AnyoneMayWriteIt", AllowEveryone, "anyone may write {}"},
    {"AnyoneMayAddToIt",
     [](const fs::path& folder) {
       // With the sticky bit, others may add entries but not rename or remove those of someone
       // else. That is harmless in a folder above, yet not in the host's own folder, where planted
       // files would count.
       fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
     },
     "anyone may write {}", true},
    {"ItsGroupMayWriteIt",
     [](const fs::path& folder) {
       fs::permissions(folder, fs::perms::owner_all | fs::perms::group_all);
     },
     "group members may write {}"},
    {"AnAccessListLetsSomebodyElseWriteIt", LetSomebodyElseWrite,
     "an access list lets others write {}"},
    {"ItIsALink",
     [](const fs::path& folder) {
       // The suffix makes this a sibling of the folder. The real folder moves there with its
       // content, so everything is still reachable through the link and only the link itself can
       // be the reason for refusal.
       const fs::path elsewhere = folder.string() + "-elsewhere";
       fs::rename(folder, elsewhere);
       fs::create_directory_symlink(elsewhere, folder);
     },
     "{} is a link", true},
    {"AnotherUserOwnsIt",
     [](const fs::path& folder) {
       if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder away";
       // A group of -1 leaves the group as it is, so ownership is all that changes.
       ASSERT_EQ(chown(folder.c_str(), kSomebodyElse, static_cast<gid_t>(-1)), 0);
     },
     "{} is another user's"},
};

INSTANTIATE_TEST_SUITE_P(Spoilings, FolderOfOthers, testing::ValuesIn(kSpoilings),
                         [](const auto& spoiling) { return std::string(spoiling.param.how); });

// Each puts something at the preferences' name that cannot serve as them, and that holds, or leads
// to, what must stay as it is.
struct SpoiledFile {
  const char* how;
  void (*spoil)(const fs::path& file, const fs::path& elsewhere);
  const char* said;  // How the reason begins.
};

class SpoiledPreferences : public HearingProblems,
                           public testing::WithParamInterface<SpoiledFile> {};

// Nothing is written, since that would lose what the user stored, or write where another user may
// read. Opening the name must not wait for the other end of a pipe.
TEST_P(SpoiledPreferences, AreTheDefaultsAndStayAsTheyAre) {
  const fs::path file = PathOf("config/plenavo/preferences");
  const fs::path elsewhere = WriteFile("elsewhere/preferences", "[/Search]\nKey=integer 3\n");
  // Open to everyone, so that a save which followed the link would show up in the content or in a
  // narrowed mode.
  fs::permissions(elsewhere, fs::perms::all);
  fs::create_directories(file.parent_path());
  GetParam().spoil(file, elsewhere);
  // Looks at the name itself, without following a link. For a regular file the size stands in for
  // the content, since one of the rows makes a file of 20 GiB.
  const auto kind = fs::symlink_status(file).type();
  const bool isRegular = kind == fs::file_type::regular;
  const uintmax_t size = isRegular ? fs::file_size(file) : 0;

  EXPECT_EQ(IntegerPreference("Search", "Key", 5), 5);
  SetPreference("Search", "Key", 4);
  SavePreferences();
  // A second round shows that the first save did not clear the way for writing, and that the
  // problem is still reported just once.
  SetPreference("Search", "Key", 6);
  SavePreferences();

  EXPECT_EQ(fs::symlink_status(file).type(), kind);
  if (isRegular) {
    EXPECT_EQ(fs::file_size(file), size);
  }
  EXPECT_EQ(ReadFile(elsewhere), "[/Search]\nKey=integer 3\n");
  EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms::all);
  EXPECT_THAT(problems_,
              ElementsAre(AllOf(StartsWith(file.string() + ": " + GetParam().said),
                                EndsWith("; the preferences are the defaults, kept nowhere"))));
  // A line that a person can read, however long the line of the file that it names.
  EXPECT_THAT(problems_, Each(SizeIs(Lt(file.string().size() + 250))));
  // No draft may be left beside the file either.
  EXPECT_THAT(ListTree(file.parent_path()), ElementsAre("preferences"));
}

const SpoiledFile kSpoiledFiles[] = {
    {"ItIsALinkToAFileThatAnyoneMayWrite",
     [](const fs::path& file, const fs::path& elsewhere) { fs::create_symlink(elsewhere, file); },
     "a symbolic link, which is not followed"},
    {"ItIsAPipe",
     [](const fs::path& file, const fs::path&) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
     "not a regular file"},
    {"ItIsAFolder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); },
     "Is a directory"},
    {"ItIsFarLargerThanPreferencesCanBe",
     [](const fs::path& file, const fs::path&) {
       // The beginning is a valid key file, so size is the only ground for refusal. The stream is
       // a temporary that closes at the end of the statement, before the file is stretched to 20
       // GiB.
       std::ofstream(file) << "[/Search]\nKey=integer 3\n";
       fs::resize_file(file, uintmax_t{20} << 30);
     },
     "larger than 1 MiB, and not read"},
    {"ItIsNoKeyFile",
     [](const fs::path& file, const fs::path&) { std::ofstream(file) << "[/Search]\nKey\n"; },
     "not a key file: "},
    {"ItIsOneLongLineOfNoKeyFile",
     [](const fs::path& file, const fs::path&) {
       // Exactly 1 MiB is not larger than the limit, so the file is read and refused for its
       // content. The reason must then not quote the whole line, as the length check on the
       // problems shows.
       std::ofstream(file) << std::string(1 << 20, 'x');
     },
     "not a key file: "},
};

INSTANTIATE_TEST_SUITE_P(SpoiledFiles, SpoiledPreferences, testing::ValuesIn(kSpoiledFiles),
                         [](const auto& spoiled) { return std::string(spoiled.param.how); });

TEST_F(HostFiles, APrivateFileTakesTheNameOfALinkAndIsTheUsersAlone) {
  const fs::path victim = WriteFile("docs/victim", "kept");
  fs::permissions(victim, fs::perms::all);
  fs::create_symlink(victim, PathOf("docs/link"));
  const Descriptor folder(open(PathOf("docs").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));

  // Unlike ReplaceFile, this works from an open folder and a bare name, and it replaces the link
  // itself. The new file gets mode 0600, not the wide mode of the link's target.
  ReplacePrivateFile(folder.Get(), "link", [](int draft) { WriteAll(draft, "new"); });

  EXPECT_EQ(ReadFile(victim), "kept");
  EXPECT_EQ(ReadFile(PathOf("docs/link")), "new");
  EXPECT_EQ(fs::symlink_status(PathOf("docs/link")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THAT(ListTree(PathOf("docs")), ElementsAre("link", "victim"));
}

TEST_F(HostFiles, AFileIsMadeAnewAndNeverWrittenThroughALinkAtItsName) {
  const fs::path victim = WriteFile("victim", "kept");
  fs::create_symlink(victim, PathOf("work.tmp"));

  // Creating must take the link away and make a new file in its place. Opening what stands at the
  // name would write into the victim.
  const auto file = MakeLocalPath(PathOf("work.tmp"))->Open(kFileWrite | kFileCreate);
  file->WriteAt(0, "new"s);

  EXPECT_EQ(ReadFile(victim), "kept");
  EXPECT_FALSE(fs::is_symlink(PathOf("work.tmp")));
  // The file object is still open here, so the written bytes must be visible to other readers
  // without a close.
  EXPECT_EQ(ReadFile(PathOf("work.tmp")), "new");
  EXPECT_EQ(fs::status(PathOf("work.tmp")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace plenavo
