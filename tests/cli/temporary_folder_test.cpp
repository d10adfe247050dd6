// What the command line says when the temporary folder, where indexes are built, cannot be had.

#include <sys/mount.h>

#include <cstdlib>
#include <fstream>

#include "tests/cli/command_test.h"

namespace harness {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using TemporaryFolderCommand = CommandTest<>;

TEST_F(TemporaryFolderCommand, ThatCannotBeMadeIsNamedAndTheDocumentIsLeftAlone) {
  TestPdf({"tide and moon"}).NoId().Write("plain.pdf");
  TestPdf({"tide and moon"}).Write("mine.pdf");
  WriteFile("a-file", "");
  // The target is not created, so the name exists but following it fails with the same cause as
  // missing.
  fs::create_symlink(PathOf("nowhere"), PathOf("dangling"));
  fs::create_directory(PathOf("closed"));
  // Reading and entering stay allowed, but without the write bit nothing can be made inside.
  fs::permissions(PathOf("closed"), fs::perms::owner_read | fs::perms::owner_exec);
  const struct {
    const char* folder;
    const char* cause;
  } kCases[] = {
      {"missing", "No such file or directory"},
      {"a-file", "Not a directory"},
      {"dangling", "No such file or directory"},
      {"closed", "Permission denied"},
  };
  // One copy serves all four rounds, since mine.pdf is not written again between them: an embed
  // that changed it would fail the comparison that ends its round.
  const std::string pdf = ReadFile("mine.pdf");
  for (const auto& [folder, cause] : kCases) {
    const std::string says = "no temporary folder can be made in " + PathOf(folder).string() +
                             " (see $TMPDIR): " + cause;
    // Before C++20 a lambda cannot capture a structured binding, so folder gets a copy of its own,
    // which the inner lambda can then refer to.
    const auto run = [&, folder = folder](Arguments arguments) {
      return Process(Plenavo(arguments),
                     [&] {
                       setenv("TMPDIR", PathOf(folder).c_str(), 1);
                       // Permission bits do not hold back the superuser, so with full privileges
                       // the case of closed would not be refused.
                       DropPrivileges();
                     })
          .Wait();
    };

    const Outcome search = run({"search", "--boolean", "tide and moon", "plain.pdf"});
    EXPECT_EQ(search.err, "plenavo: plain.pdf: " + says + "\n");
    EXPECT_EQ(search.status, 2);
    const Outcome embed = run({"embed", "mine.pdf"});
    EXPECT_EQ(embed.err, "plenavo: mine.pdf: cannot embed an index: " + says + "\n");
    EXPECT_EQ(embed.status, 2);
    EXPECT_EQ(ReadFile("mine.pdf"), pdf);
  }
}

// A small file system of its own, which only the superuser can mount, with little room left.
class FullFolder {
 public:
  // The defaults leave 4 of 64 KiB, with a filler of 60 * 1024 = 61440 bytes. Equal numbers give
  // an empty filler and leave all the room. kibibytesLeft must not exceed kibibytes, as a negative
  // length would turn into a huge one.
  explicit FullFolder(fs::path folder, int kibibytes = 64, int kibibytesLeft = 4)
      : folder_(std::move(folder)) {
    fs::create_directory(folder_);
    const std::string size = "size=" + std::to_string(kibibytes) + "k";
    // The mount point has to exist by now. A refused mount is not an error here: it leaves
    // isMounted_ false, so that a test can skip itself.
    isMounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, size.c_str()) == 0;
    if (isMounted_) {
      // Written only once mounted, or it would land in the ordinary folder beneath. The stream is
      // a temporary, so the filler is flushed and closed when this statement ends, before a
      // command runs.
      std::ofstream(folder_ / "filler") << std::string((kibibytes - kibibytesLeft) * 1024, 'x');
    }
  }
  ~FullFolder() {
    if (isMounted_) umount(folder_.c_str());
  }
  // A copy would unmount the same folder a second time.
  FullFolder(const FullFolder&) = delete;
  FullFolder& operator=(const FullFolder&) = delete;

  bool IsMounted() const { return isMounted_; }

 private:
  fs::path folder_;
  bool isMounted_ = false;
};

TEST_F(TemporaryFolderCommand, ThatIsFullIsNamedAndTheDocumentIsLeftAlone) {
  const FullFolder full(PathOf("full"));
  if (!full.IsMounted()) GTEST_SKIP() << "no file system can be mounted here";
  TestPdf({"tide and moon"}).NoId().Write("plain.pdf");
  TestPdf({"tide and moon"}).Write("mine.pdf");
  const std::string pdf = ReadFile("mine.pdf");
  const std::string says =
      "no space is left on the device of the temporary folder " + PathOf("full").string();
  const auto run = [&](Arguments arguments) {
    // Privileges need not be dropped here, because the size of a tmpfs binds the superuser as
    // well.
    return Process(Plenavo(arguments), [&] { setenv("TMPDIR", PathOf("full").c_str(), 1); }).Wait();
  };

  const Outcome search = run({"search", "--boolean", "tide and moon", "plain.pdf"});
  EXPECT_EQ(search.err, "plenavo: plain.pdf: " + says + " (see $TMPDIR)\n");
  EXPECT_EQ(search.status, 2);
  const Outcome embed = run({"embed", "mine.pdf"});
  // For embed the text may stand anywhere within one of several lines, whereas the message of
  // search is compared as a whole.
  EXPECT_THAT(LinesOf(embed.err), testing::Contains(testing::HasSubstr(says)));
  EXPECT_EQ(embed.status, 2);
  EXPECT_EQ(ReadFile("mine.pdf"), pdf);
}

// A document's own index fills the folder only while it is built, and the room is back when the
// failure is told.
TEST_F(TemporaryFolderCommand, ThatFillsUpWhileAnIndexIsBuiltIsNamed) {
  const FullFolder small(PathOf("small"), 1536, 1536);
  if (!small.IsMounted()) GTEST_SKIP() << "no file system can be mounted here";
  TestPdf manyWords;
  for (int page = 0, word = 0; page < 300; ++page) {
    std::string text = "tide";
    // word runs on from page to page, so 300 pages of 400 words give 120000 different words, which
    // make the index large.
    for (const int last = word + 400; word < last; ++word) {
      text += " w";
      // Writes word in base 26 with the lowest digit first: 0 gives w, 1 gives wb, 26 gives wab
      // and 27 gives wbb. No number shares its word with another, so wb stands on the first page
      // only, while tide is on all 300.
      for (int rest = word; rest > 0; rest /= 26) text += static_cast<char>('a' + rest % 26);
    }
    manyWords.Page(text);
  }
  manyWords.NoId().Write("long.pdf");

  const auto search = [&](const char* folder) {
    return Process(Plenavo({"search", "-c", "--boolean", "tide and wb", "long.pdf"}),
                   [&] { setenv("TMPDIR", PathOf(folder).c_str(), 1); })
        .Wait();
  };

  const Outcome cramped = search("small");
  EXPECT_EQ(cramped.err,
            "plenavo: long.pdf: no space is left on the device of the temporary folder " +
                PathOf("small").string() + " (see $TMPDIR)\n");
  EXPECT_EQ(cramped.status, 2);
  // Room is all that it lacked.
  const FullFolder large(PathOf("large"), 16384, 16384);
  // The same query on the same file now succeeds, which shows that neither the document nor the
  // query caused the failure above.
  EXPECT_EQ(search("large").out, "long.pdf:300\n");
}

}  // namespace
}  // namespace harness
