/*
 * Follows attachments from a written PDF to the paths the host makes for them, and from the paths
 * back to bytes, opened documents and the places that hold them. PDFs are built with TestPdf,
 * opened through the fixture and listed with AttachmentsOf, whose paths are used on after their
 * document is closed. The last test changes a document's objects directly and checks what the
 * listeners hear, in order.
 */
#include "host/api/notifications.h"
#include "host/core/memory.h"
#include "tests/host/pdf_fixture.h"

namespace {

using AttachmentsTest = PdfTest;
using testing::ElementsAre;

TEST_F(AttachmentsTest, EachHasAPathOfItsOwnThatOutlivesItsDocument) {
  const std::filesystem::path file = TestPdf()
                                         .Attach("../x", "first")
                                         .Attach("../x", "second")
                                         .Page("")
                                         .AttachInAnnotation("C:\\ü\\x", "the third")
                                         .Write(PathOf("outer.pdf"));
  const PDDoc document = Open(file);
  // The name tree holds two of the three; the full list below also has the one from the page's
  // annotation, and has it last.
  EXPECT_EQ(AttachmentsOf(document, kAttachmentsByName).size(), 2U);
  const std::vector<OwnedPath> paths = AttachmentsOf(document);
  // Closed on purpose before the paths are used, so the checks below have to work from the paths
  // alone.
  Close(document);

  std::vector<std::string> contents;
  for (const OwnedPath& path : paths) {
    EXPECT_EQ(path->FileSys(), host::FileSysNamed(plenavo::Intern(kAttachmentFileSysName)));
    // The folder parts are dropped in either slash style: ../x and C:\ü\x both show as
    // outer.pdf!x.
    EXPECT_EQ(path->DisplayText(), file.string() + "!x");
    // Equal display texts must not make equal paths: of the three, just the first equals paths[0].
    EXPECT_EQ(plenavo::ArePathsEqual(0, path.get(), paths[0].get()), path == paths[0]);
    contents.push_back(
        ReadAll(host::OpenAttachmentStream(host::AttachmentAtPath(nullptr, path.get()))));
    EXPECT_EQ(path->Properties().fileSize, contents.back().size());
  }
  EXPECT_THAT(contents, ElementsAre("first", "second", "the third"));

  HXFileSys fileSys = nullptr;
  HXPathName copy = nullptr;
  // The second of two equal names is copied, so a lookup by name alone would give "first" here.
  ASSERT_TRUE(
      host::MakeAttachmentCopy(host::AttachmentAtPath(nullptr, paths[1].get()), &fileSys, &copy));
  EXPECT_EQ(harness::ReadFile(OwnedPath(copy)->Text()), "second");
}

TEST_F(AttachmentsTest, PlacesLeadBackToANestedDocument) {
  const std::string middle =
      TestPdf({"", ""}).AttachInAnnotation("in.pdf", TestPdf({"core"}).Bytes()).Bytes();
  PDDoc document = Open(TestPdf().Attach("mid.pdf", middle));
  const OwnedPath innermost = std::move(AttachmentsOf(Open(*AttachmentsOf(document).at(0))).at(0));
  ASSERT_EQ(host::CountNestingLevels(nullptr, innermost.get()), 2);

  for (const int32_t level : {0, 1}) {
    PDAttachmentPlace place{};
    ASSERT_TRUE(host::PlaceAtNestingLevel(nullptr, innermost.get(), level, &place));
    const plenavo::Block<char> id(place.id);
    // The outer document holds mid.pdf in its name tree, on no page, which gives 0. The middle one
    // holds in.pdf on the last of its two pages, which gives 2, so pages count from 1 here.
    EXPECT_EQ(place.page, level == 0 ? 0 : 2);
    HXFileSys fileSys = nullptr;
    HXPathName path = nullptr;
    ASSERT_TRUE(host::MakeAttachmentPath(document, &place, &fileSys, &path));
    const OwnedPath owned(path);
    // Goes the way back: the carrier of the path just made must be the document it was made from.
    // The first path is kept in owned, because path is overwritten here.
    ASSERT_TRUE(host::MakeCarrierPath(fileSys, owned.get(), &fileSys, &path));
    EXPECT_EQ(host::FindOpenDocument(fileSys, OwnedPath(path).get()), document);
    // Steps inward for the next round: document is the middle one after level 0 and the innermost
    // after level 1.
    document = Open(*owned);
  }
  EXPECT_TRUE(host::IsAttachedDocument(document));
  EXPECT_EQ(TextOf(document), "core");
}

TEST_F(AttachmentsTest, ChangesThroughTheObjectsAreAnnounced) {
  // Static, so that the lambdas can use it without capturing it.
  static std::vector<std::string> heard;
  const auto listener = [](ZamObj object, HXAtom key, HXError, void* prefix) {
    EXPECT_TRUE(host::IsAttachment(object));
    heard.push_back(static_cast<const char*>(prefix) + std::string(plenavo::NameOfAtom(key)));
  };
  host::AddObjectListener(host::kAttachmentChanged, nullptr, listener, const_cast<char*>(""));
  host::AddObjectListener(host::kAttachmentFieldChanged, nullptr, listener,
                          const_cast<char*>("field "));
  host::Listen(host::kNameTreeEntryAdded, [](ZamObj tree, ZamObj key, ZamObj, void*) {
    const PDDoc document = host::DocumentOfObjects(host::FileOfObject(tree));
    EXPECT_TRUE(host::IsSameNameTree(
        tree, host::NameTreeOfDocument(document, plenavo::Intern("EmbeddedFiles"))));
    heard.push_back("added " + StringIn(key));
  });

  const PDDoc document = Open(TestPdf().Attach("a", "text", {{"Shelf", "top"}}));
  EXPECT_EQ(AttachmentsOf(document).size(), 1U);
  const ZamObj pairs = Entry(RootOf(document), {"Names", "EmbeddedFiles", "Names"});
  // The array alternates keys and values: 0 is the key a and 1 its file specification, so the new
  // pair goes to 2 and 3.
  const ZamObj fileSpec = host::ElementAt(pairs, 1);
  PutString(fileSpec, "Desc", "new");
  PutString(Entry(fileSpec, {"EF", "F", "Params"}), "ModDate", "D:2020");
  PutString(Entry(fileSpec, {"CI"}), "Shelf", "low");
  // The key string is made as an entry of the catalog just to have an object for the array. That
  // Desc belongs to no attachment and must not be heard.
  host::PutElement(pairs, 2, PutString(RootOf(document), "Desc", "b"));
  host::PutElement(pairs, 3, fileSpec);
  EXPECT_THAT(heard, ElementsAre("Desc", "ModDate", "field Shelf", "added b"));
  // The same file specification under a second key counts as a second attachment.
  EXPECT_EQ(AttachmentsOf(document).size(), 2U);
}

}  // namespace
