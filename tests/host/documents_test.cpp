/*
 * Runs the host's document calls on small PDFs that each test builds with TestPdf and opens
 * through the fixture. What is read back through the host is compared with what was built in: page
 * text, flags, document facts, permissions and the reason for a refusal. An open document is
 * shared by whoever refers to it, so the order of opening, closing and destroying matters in the
 * tests on references and reopening. The last test writes and reads an object file by hand, with a
 * header of its own.
 */
#include "tests/host/pdf_fixture.h"

namespace {

using DocumentsTest = PdfTest;
namespace fs = std::filesystem;

TEST_F(DocumentsTest, BadFilesAreRefusedWithAReasonAndNoNoise) {
  const std::string whole = TestPdf({"one", "two"}).Bytes();
  const std::pair<fs::path, std::string_view> cases[] = {
      {PathOf("missing.pdf"), "No such file or directory"},
      {WriteFile("empty.pdf", ""), "not a PDF"},
      {WriteFile("text.pdf", "Dear reader"), "not a PDF"},
      {WriteFile("cut.pdf", whole.substr(0, whole.size() / 3)), "damaged PDF"},
      {TestPdf().Encrypt("secret").Write(PathOf("locked.pdf")), "needs a password"},
  };
  // Capture starts once the files are written and covers just the refusals, so a single line
  // printed by any of them fails the test.
  testing::internal::CaptureStderr();
  for (const auto& entry : cases) EXPECT_EQ(Refusal([&] { Open(entry.first); }), entry.second);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(DocumentsTest, AFileThatLostItsEndIsRepairedOnRequest) {
  const std::string whole = TestPdf({"one", "two"}).Bytes();
  // Cutting at the first "xref" drops the cross-reference data and what follows it, but keeps the
  // objects before it, from which page 1 is still read.
  const OwnedPath path =
      plenavo::MakeLocalPath(WriteFile("a.pdf", whole.substr(0, whole.find("xref"))));
  // The last argument, false, does without repair. The fixture's Open takes the same path
  // afterwards and gets a document flagged as repaired.
  EXPECT_EQ(Refusal([&] { host::OpenDocument(path.get(), nullptr, nullptr, false); }),
            "damaged PDF");
  const PDDoc document = Open(*path);
  EXPECT_EQ(host::DocumentFlags(document), kDocWasRepaired);
  EXPECT_EQ(TextOf(document, 1), "two");
}

TEST_F(DocumentsTest, AFileHasOneDocumentWhileReferencesLast) {
  const OwnedPath path = plenavo::MakeLocalPath(TestPdf({"old"}).Write(PathOf("a.pdf")));
  fs::create_symlink("a.pdf", PathOf("link.pdf"));
  const PDDoc document = Open(*path);
  // Opening through the link gives the same document, so identity goes by the file and not by the
  // path's spelling. This is also the second reference to close.
  EXPECT_EQ(Open(PathOf("link.pdf")), document);
  const HXWordFinder finder = host::NewWordFinder(document, nullptr);
  Close(document);
  Close(document);
  // Both openings are closed, yet the word finder still refers to the document. It is forgotten
  // once the finder is destroyed.
  EXPECT_EQ(host::FindOpenDocument(nullptr, path.get()), document);
  host::DestroyWordFinder(finder);
  EXPECT_EQ(host::FindOpenDocument(nullptr, path.get()), nullptr);
}

TEST_F(DocumentsTest, ReopeningShowsTheFileAndNotWhatWasRemembered) {
  const fs::path file = TestPdf({"old"}).Write(PathOf("a.pdf"));
  PDDoc document = Open(file);
  // The key lives in memory alone. Closing the last reference must drop it, or the next opening
  // would show a key that the file lacks.
  PutString(RootOf(document), "Unsaved", "x");
  EXPECT_EQ(host::DocumentFlags(document), 0U);
  Close(document);
  document = Open(file);
  EXPECT_FALSE(host::HasKey(RootOf(document), plenavo::Intern("Unsaved")));
  EXPECT_EQ(TextOf(document), "old");
  Close(document);

  const auto written = fs::last_write_time(file);
  TestPdf({"new"}).Write(file);
  // The two texts are equally long, so size may not tell the files apart. Setting the time one
  // millisecond on makes the difference certain, whatever the clock's steps.
  fs::last_write_time(file, written + std::chrono::milliseconds(1));
  EXPECT_EQ(TextOf(Open(file)), "new");
}

TEST_F(DocumentsTest, TellsItsFacts) {
  const PDDoc document = Open(
      TestPdf().Id("0123").Info("Title", "Budget").AssociatedIndex("../é.pdx").Signature("Ann"));
  char text[16];
  EXPECT_EQ(host::DocumentId(document, kModificationId, reinterpret_cast<uint8_t*>(text), 3), 3);
  // With no buffer the call still gives the length, 6 for "Budget", without the terminating zero.
  EXPECT_EQ(host::DocumentInfo(document, "Title", nullptr, 0), 6);
  EXPECT_EQ(host::DocumentInfo(document, "Title", text, sizeof text), 6);
  EXPECT_STREQ(text, "Budget");
  // The path takes 9 bytes in UTF-8, since é takes two, and the terminating zero makes 10. Room
  // for 9 is therefore one too few.
  EXPECT_FALSE(host::AssociatedIndexPath(document, text, 9));
  EXPECT_TRUE(host::AssociatedIndexPath(document, text, sizeof text));
  EXPECT_STREQ(text, "../é.pdx");
  // The signature alone does not count as form data, whereas a filled text field does.
  EXPECT_FALSE(host::HoldsFormData(document));
  EXPECT_TRUE(host::HoldsFormData(Open(TestPdf().FormField("name", "Ann"))));
}

TEST_F(DocumentsTest, SecuritySaysWhatIsAllowed) {
  const std::tuple<TestPdf, std::string_view, uint32_t, bool> cases[] = {
      {TestPdf({"text"}), "", kSecurityOwner, true},
      {TestPdf({"text"}).Encrypt(), "Standard", kSecurityProtected, true},
      {TestPdf({"text"}).Encrypt("", false), "Standard", kSecurityProtected, false},
  };
  for (const auto& [pdf, handler, expectedState, mayChange] : cases) {
    const PDDoc document = Open(pdf);
    uint32_t state = 0;
    host::SecurityState(document, &state);
    EXPECT_EQ(state, expectedState);
    EXPECT_EQ(plenavo::NameOfAtom(host::SecurityHandler(document)), handler);
    for (const PDOperation operation : {kOperationAll, kOperationModify, kOperationSave}) {
      // Zero means allowed. The three operations must agree, and the text stays readable even
      // where changes are refused.
      EXPECT_EQ(host::CheckPermission(document, kPermissionOnDocument, operation, nullptr) == 0,
                mayChange);
    }
    EXPECT_EQ(TextOf(document), "text");
  }
}

TEST_F(DocumentsTest, ObjectFilesKeepTheirHeaderAndTheirValues) {
  const OwnedPath path = plenavo::MakeLocalPath(PathOf("a.pdx"));
  ZamDoc objects = host::NewObjectFile();
  const ZamObj list = host::NewArrayObject(objects, true, 1);
  host::PutElement(list, 0, host::NewIntegerObject(objects, false, -7));
  // Element 1 is skipped on purpose; it must read back as null.
  host::PutElement(list, 2, host::NewBooleanObject(objects, false, false));
  host::PutKey(host::RootObject(objects), plenavo::Intern("List"), list);
  // The length is given because the string holds a zero byte, and the lone parenthesis must
  // survive being written.
  PutString(host::RootObject(objects), "Title", std::string("a\0)", 3));
  const ZamSaveParams save{sizeof save, "%PDX-3.2"};
  host::WriteObjectFile(objects, path->Open(kFileWrite | kFileCreate).get(), kZamSaveWhole, &save);
  host::CloseObjectFile(objects);
  EXPECT_THAT(harness::ReadFile(PathOf("a.pdx")), testing::StartsWith("%PDX-3.2\n"));

  ZamOpenParams open{sizeof open, 0, nullptr, path.get(), "%PDX-"};
  objects = host::OpenObjectFile(&open);
  const ZamObj root = host::RootObject(objects);
  EXPECT_EQ(StringIn(Entry(root, {"Title"})), std::string("a\0)", 3));
  EXPECT_TRUE(host::IsIndirectObject(Entry(root, {"List"})));
  // An integer read as a fixed number is scaled by 65536, so -7 becomes -458752.
  EXPECT_EQ(host::FixedOf(host::ElementAt(Entry(root, {"List"}), 0)), -7 * 0x10000);
  EXPECT_EQ(host::TypeOfObject(host::ElementAt(Entry(root, {"List"}), 1)), kZamNull);
  EXPECT_EQ(host::TypeOfObject(host::ElementAt(Entry(root, {"List"}), 2)), kZamBoolean);
  EXPECT_EQ(host::TypeOfObject(Entry(root, {"Missing", "Deeper"})), kZamNull);
  EXPECT_EQ(plenavo::Try([&] { host::IntegerOf(root); }).value().code, kErrorWrongObjectType);
  host::CloseObjectFile(objects);

  // An ordinary PDF takes over the name. The same parameters still ask for "%PDX-", so opening
  // fails.
  TestPdf().Write(PathOf("a.pdx"));
  EXPECT_EQ(plenavo::Try([&] { host::OpenObjectFile(&open); }).value().code, kErrorBadDocument);
}

}  // namespace
