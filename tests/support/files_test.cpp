/*
 * Tests the wrappers around host files: paths, open files, folder walks, line and tag reading,
 * temporary files and MD5 digests. Each test creates what it needs through WriteFile and compares
 * the wrapper's result with names or bytes worked out by hand. The fixture first registers the
 * known extensions, which decide where the base name of a path ends.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/encoded/content.h"
#include "support/files/digest.h"
#include "support/files/file.h"
#include "support/files/folder.h"
#include "support/files/name_strings.h"
#include "support/files/temp_file.h"
#include "support/files/text_files.h"
#include "support/strings/hex.h"
#include "tests/harness/host_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;

// "txt" is left out on purpose of the list, so a later test can show that notes.txt counts as
// having no extension.
constexpr const char* kExtensions[] = {"pdx", "idx", "pdf", "tmp"};

class FileWrappersTest : public harness::HostTest {
 protected:
  FileWrappersTest() { CHXPathName::SetKnownExtensions(kExtensions); }

  // Only names a file, whereas Written also creates it.
  CHXPathName Path(std::string_view name) const { return {PathOf(name).c_str(), false}; }
  CHXPathName Written(std::string_view name, std::string_view contents) const {
    return {WriteFile(name, contents).c_str(), false};
  }

  // Collects each item as "folder/name", so the order and the parent can be checked together.
  // First must succeed before Next is called, and root has to outlive the walk.
  std::vector<std::string> Walk(FolderWalker&& walker) const {
    const CHXPathName root = Path("root");
    std::vector<std::string> names;
    for (bool more = walker.First(nullptr, root.get()); more; more = walker.Next()) {
      names.push_back(CHXPathName(walker.GetFolder(), nullptr).getFilename() + '/' +
                      CHXPathName(walker.GetItem(), nullptr).getFilename());
    }
    // A finished walk stays finished when asked again.
    EXPECT_FALSE(walker.Next());
    return names;
  }
};

TEST_F(FileWrappersTest, PathsAreEqualAcrossBothViewsOfTheFiles) {
  const CHXPathName plain = Path("é.pdf");
  CHXPathName unicode(nullptr, host::UnicodeFileSys());
  EXPECT_EQ(unicode, CHXPathName("", true));
  EXPECT_NE(plain, unicode);
  // The same file is named through the other file system. Equality has to hold in both directions,
  // because each side may be the one that converts.
  unicode.set(plain.getText(CHXPathName::kDIPath).get(), true);
  EXPECT_EQ(plain, unicode);
  EXPECT_EQ(unicode, plain);
  EXPECT_NE(unicode, Path("other.pdf"));
}

TEST_F(FileWrappersTest, PathsAreBuiltFromParts) {
  CHXPathName path = Written("folder/a.b.idx", "");
  // Only the last, known extension is cut off, so the earlier dot stays in the name.
  EXPECT_EQ(path.getText(CHXPathName::kBaseName).utf8(), "a.b");
  path.replaceExt("pdx");
  EXPECT_EQ(path, Path("folder/a.b.pdx"));
  // A null part means that the existing one is kept, here the extension.
  path.replaceParts("c", nullptr);
  EXPECT_EQ(path, Path("folder/c.pdx"));
  path = path.getParent();
  // The path now names the folder itself, so giving it an extension yields a pattern for the files
  // inside.
  path.replaceExt("pdx");
  EXPECT_EQ(path, Path("folder/*.pdx"));
  path = path.getParent();
  path.appendFile(CHXText::FromUtf8("Ж").get(), ".idx");
  EXPECT_EQ(path, Path("folder/Ж.idx"));
  EXPECT_EQ(Path("notes.txt").getNewHXText(CHXPathName::kExtension), nullptr);
}

TEST_F(FileWrappersTest, APdfHasItsExtensionAndAnEarlyHeader) {
  // The header may begin at offset 1018 at the latest, one byte more and the file is refused. The
  // extension is compared without regard to case.
  EXPECT_TRUE(Written("a.PDF", std::string(1018, ' ') + "%PDF-1.7").isPDF(true));
  EXPECT_FALSE(Written("b.pdf", std::string(1019, ' ') + "%PDF-1.7").isPDF(true));
  EXPECT_FALSE(Written("c.idx", "%PDF-1.7").isPDF(true));
  EXPECT_FALSE(Path("missing.pdf").isPDF(true));
  // With false only the name is judged, so the file need not exist.
  EXPECT_TRUE(Path("missing.pdf").isPDF(false));
}

TEST_F(FileWrappersTest, FilesRaiseCopyAndAppend) {
  ScopedFile source;
  // The mask removes the low 16 bits, leaving the kind of error without its detail.
  EXPECT_EQ(Guarded([&] { source.open(Path("missing"), kFileRead); }) & ~0xFFFF, kErrorFile);
  const std::string contents(1024, 'x');
  source.open(Written("source", contents), kFileRead);
  EXPECT_EQ(source.getPath(), Path("source"));
  // Standing exactly at the end is allowed, one byte beyond it is not.
  EXPECT_EQ(Guarded([&] { source.setPos(1024); }), 0);
  EXPECT_EQ(Guarded([&] { source.setPos(1025); }), kErrorEndOfFile);

  ScopedFile target(Written("target", contents + contents), kFileRead | kFileWrite);
  // The copy takes the whole source although its position is at the end, and cuts the longer
  // target from 2048 bytes to 1024.
  EXPECT_TRUE(source.copyFile(target));
  // The pair \r\n is stored as a single \n, so five bytes are written instead of six.
  EXPECT_EQ(target.appendString("line\r\n"), 5);
  target.close();
  EXPECT_EQ(harness::ReadFile(PathOf("target")), contents + "line\n");
  // The target is closed, so the copy reports false instead of raising.
  EXPECT_FALSE(source.copyFile(target));
}

TEST_F(FileWrappersTest, WalksGoDepthFirst) {
  for (const char* name : {"root/a/1", "root/a/b/2", "root/z"}) WriteFile(name, "");
  std::filesystem::create_directory(PathOf("root/empty"));
  // A pipe is neither a file nor a folder: MyCHXFolder passes over it and CHXFolder lists it.
  ASSERT_EQ(mkfifo(PathOf("root/a/0-pipe").c_str(), 0600), 0);

  // A folder comes before its contents, and the empty one is listed too.
  EXPECT_THAT(Walk(MyCHXFolder()),
              ElementsAre("root/a", "a/1", "a/b", "b/2", "root/empty", "root/z"));
  EXPECT_THAT(Walk(CHXFolder()),
              ElementsAre("root/a", "a/0-pipe", "a/1", "a/b", "b/2", "root/empty", "root/z"));

  const auto stopAtTwo = [](HXFileSys fileSys, HXPathName item, const HXFileSysItemProps*,
                            void* count) -> int16_t {
    ++*static_cast<int*>(count);
    // Any value other than 0 ends the enumeration and becomes its result.
    return CHXPathName(item, fileSys).getFilename() == "2" ? 9 : 0;
  };
  int count = 0;
  // Without descending, only a, empty and z are seen. With it, the walk meets a, 0-pipe, 1, b and
  // then 2, where it stops at a count of five.
  EXPECT_EQ(CHXFolder().EnumFolderItems(nullptr, Path("root").get(), stopAtTwo, &count, false), 0);
  EXPECT_EQ(std::exchange(count, 0), 3);
  EXPECT_EQ(CHXFolder().EnumFolderItems(nullptr, Path("root").get(), stopAtTwo, &count, true), 9);
  EXPECT_EQ(count, 5);
}

TEST_F(FileWrappersTest, LinesAreReadFromAPosition) {
  const std::string longLine(5000, 'd');
  const ScopedFile file(Written("lines", "\r\n\r\nabc\r\n" + longLine), kFileRead);
  const OwnedEStr line = EStrNewImpl(nullptr, kESEDefault);
  // The two empty lines take 4 bytes and are skipped. "abc" ends at 7, and the result 8 lies after
  // its \r, so the next call begins on the \n and skips that as well.
  EXPECT_EQ(HXFileGetLine(file.get(), *line, 0), 8);
  EXPECT_STREQ(line->bytes, "abc");
  // 9 + 5000 = 5009 is also the size of the file, so reading from there returns -1.
  EXPECT_EQ(HXFileGetLine(file.get(), *line, 8), 5009);
  EXPECT_EQ(line->bytes, longLine);
  EXPECT_EQ(HXFileGetLine(file.get(), *line, 5009), -1);
}

TEST_F(FileWrappersTest, TaggedPartsAreFoundDespiteWhiteSpace) {
  std::string text = "<< a>one <</ a><a>too long</a><a>end";
  // The stream reads from text without a copy, so text is declared first and outlives it.
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(fmemopen(text.data(), text.size(), "r"),
                                                     fclose);
  char out[16];
  // Blanks inside a tag are ignored, blanks in the text are kept. After "<<" the match restarts at
  // the second sign, and the first sign of "<</ a>" belongs to the text.
  EXPECT_TRUE(miFfind(stream.get(), "<a>", "</a>", out));
  EXPECT_STREQ(out, "one <");
  // Four bytes leave room for three characters and the terminating zero. The rest of the text is
  // dropped, and the next search goes on behind it.
  EXPECT_TRUE(miFfind(stream.get(), "<a>", "</a>", std::span(out, 4)));
  EXPECT_STREQ(out, "too");
  EXPECT_FALSE(miFfind(stream.get(), "<a>", "</a>", out));
}

TEST_F(FileWrappersTest, NamesAsStrings) {
  // The arguments after the path are folder, name and extension, and null keeps what the path has.
  // Only a dot in the last component starts an extension, so "/a.d/b" has none.
  EXPECT_EQ(miFNDerive("/a.d/b.c.idx", nullptr, nullptr, "pdx"), "/a.d/b.c.pdx");
  EXPECT_EQ(miFNDerive("/a.d/b", nullptr, "x", nullptr), "/a.d/x");
  EXPECT_EQ(miFNDerive("b.idx", "to", nullptr, nullptr), "to/b.idx");
  // Each component must keep to eight characters and three for the extension, without blanks. The
  // DI form must also not begin with a slash.
  EXPECT_TRUE(miIsValidDOSDIPath("FOLDER/INDEX_01.PDX"));
  EXPECT_FALSE(miIsValidDOSDIPath("/INDEX.PDX"));
  EXPECT_FALSE(miIsValidDOSPath("C:/MUCHTOOLONG.PDX"));
  EXPECT_FALSE(miIsValidDOSPath("C:/A B.PDX"));
}

TEST_F(FileWrappersTest, ANamedTemporaryFileCannotLeaveItsFolder) {
  EXPECT_FALSE(miCreateHXTempFile(CHXText::FromUtf8("a/..").get()));
  // Only the last component of the name is used, so the leading ".." parts have no effect. A name
  // that ends in ".." is refused.
  const CHXPathName path = miCreateHXTempFile(CHXText::FromUtf8("../../report.pdf").get());
  const CHXPathName folder = path.getParent();
  EXPECT_THAT(path.diPath(), testing::EndsWith(".dir/report.pdf"));
  // The unnamed ScopedFile ends with this statement, so the file is closed before it is destroyed.
  ScopedFile(path, kFileWrite | kFileCreate).write("x", 1);
  miDestroyTempFile(path);
  // Destroying the file takes the folder made for it along.
  EXPECT_FALSE(folder.isExistingFolder());
}

TEST_F(FileWrappersTest, ReadAndWrittenStreamsHaveTheSameDigest) {
  const std::string contents(1000000, 'a');
  const HostBlock<MD5Digest> read = MD5DigestNew_common();
  // A new digest counts as null until a calculation fills it.
  EXPECT_TRUE(MD5DigestIsNull_common(*read));
  const ScopedFile file(Written("million", contents), kFileRead);
  EXPECT_EQ(MD5DigestCalcFromHXStm_common(file.streamReadOpen().get(), *read), 1000000);
  // The published MD5 value for one million letters a.
  EXPECT_EQ(ToHex(std::string(read->begin(), read->end()), kLowerHexDigits),
            "7707d6ae4e027c70eea2a935c2296f21");

  MD5_CTX context;
  MD5Init(&context);
  // The stream feeds what is written to it into context, which must be initialised before and
  // finished only after the writing.
  host::WriteStream(contents.data(), 1, 1000000, MD5CreateHXStm_common(context).get());
  MD5Digest written;
  MD5Final(written.data(), &context);
  EXPECT_TRUE(MD5DigestEqual_common(*read, written));
}

}  // namespace
}  // namespace quelvix
