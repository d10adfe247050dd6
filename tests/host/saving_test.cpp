#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <random>

#include "host/api/notifications.h"
#include "tests/host/pdf_fixture.h"

namespace {

namespace fs = std::filesystem;
using harness::ReadFile;
using plenavo::Intern;

class SavingTest : public PdfTest {
 protected:
  static std::string IdOf(PDDoc document, int32_t element = kModificationId) {
    uint8_t id[32];
    return {id, id + host::DocumentId(document, element, id, sizeof id)};
  }

  static void PutStream(ZamObj dict, const char* key, const std::string& bytes) {
    const ZamDoc objects = host::FileOfObject(dict);
    const ZamObj attributes = host::NewDictObject(objects, false, 1);
    host::PutKey(attributes, Intern("Filter"),
                 host::NewNameObject(objects, false, Intern("FlateDecode")));
    const HXStm source = host::OpenMemoryStream(bytes.data(), bytes.size());
    host::PutKey(
        dict, Intern(key),
        host::NewStreamObject(objects, true, source, 0, true, attributes, {}, kZamWholeStream));
    host::CloseStream(source);
  }

  static void StampWithId(ZamDoc objects, int16_t, void*) {
    PutString(host::RootObject(objects), "Stamp", IdOf(host::DocumentOfObjects(objects)));
  }

  // Data that does not compress, so that a stream left behind shows in the file's size.
  static std::string Noise(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
  }

  static bool IsSound(const fs::path& file) {
    return std::system(("qpdf --check '" + file.string() + "' >/dev/null").c_str()) == 0;
  }

  // An update follows the form of the section before it, and holds no packed objects.
  static void ExpectAppendedInForm(const std::string& before, const std::string& after) {
    EXPECT_EQ(harness::EndsInTable(after), harness::EndsInTable(before));
    EXPECT_THAT(after.substr(before.size()), testing::Not(testing::HasSubstr("XRefStm")));
  }
};

TEST_F(SavingTest, EveryKindOfFileStaysSoundThroughSeveralSaves) {
  const std::pair<const char*, TestPdf> cases[] = {
      {"plain", TestPdf({"one", "two"})},
      {"anonymous", TestPdf({"one", "two"}).NoId()},
      {"compressed", TestPdf({"one", "two"}).CompressObjects()},
      {"linearized", TestPdf({"one", "two"}).Linearize()},
      {"both", TestPdf({"one", "two"}).Linearize().CompressObjects()},
      {"encrypted", TestPdf({"one", "two"}).Encrypt()},
      {"all", TestPdf({"one", "two"}).Encrypt().Linearize().CompressObjects()},
      {"hybrid", TestPdf({"one", "two"}).Hybrid()},
      {"table after stream", TestPdf({"one", "two"}).CompressObjects().UpdatedElsewhere()},
  };
  host::SetWillSaveHandler(StampWithId, kZamWillSaveHandlerVersion, nullptr);
  for (const auto& [name, pdf] : cases) {
    const fs::path file = pdf.Write(PathOf(name));
    const PDDoc document = Open(file);
    const ZamObj root = RootOf(document);
    std::string data(5000, 'x');
    for (const uint32_t flags :
         {kSaveIncremental, kSaveIncremental, kSaveWhole, kSaveIncremental}) {
      SCOPED_TRACE(name + std::to_string(data.size()));
      const std::string before = ReadFile(file);
      const std::string oldId = IdOf(document);
      const std::string permanentId = IdOf(document, kPermanentId);
      PutStream(root, "Data", data += "y");
      host::AddDocumentFlags(document, kDocNeedsSave);
      host::SaveDocument(document, flags);

      EXPECT_TRUE(IsSound(file));
      EXPECT_EQ(ReadFile(file).starts_with(before), flags == kSaveIncremental);
      if (flags == kSaveIncremental) ExpectAppendedInForm(before, ReadFile(file));
      EXPECT_EQ(host::DocumentFlags(document) & ~kDocIsLinearized, 0U);
      EXPECT_EQ(host::FileSize(host::FileOfDocument(document)), fs::file_size(file));
      EXPECT_NE(IdOf(document), oldId);
      EXPECT_EQ(IdOf(document, kPermanentId), permanentId.empty() ? IdOf(document) : permanentId);
      EXPECT_EQ(StringIn(Entry(root, {"Stamp"})), IdOf(document));
      EXPECT_EQ(ReadAll(host::OpenObjectStream(Entry(root, {"Data"}), kZamStreamDecoded)), data);
      EXPECT_EQ(TextOf(document, 1), "two");
    }
  }
}

// Collecting garbage replaces the host's own last update with one that stands for it, leaving out
// the streams that nothing uses any more.
TEST_F(SavingTest, CollectingGarbageReplacesTheHostsOwnUpdate) {
  constexpr size_t kDataSize = 20000;
  const std::pair<const char*, TestPdf> cases[] = {
      {"plain", TestPdf({"one", "two"})},
      {"compressed", TestPdf({"one", "two"}).CompressObjects()},
      {"linearized", TestPdf({"one", "two"}).Linearize()},
      {"encrypted", TestPdf({"one", "two"}).Encrypt()},
      {"all", TestPdf({"one", "two"}).Encrypt().Linearize().CompressObjects()},
      {"hybrid", TestPdf({"one", "two"}).Hybrid()},
  };
  host::SetWillSaveHandler(StampWithId, kZamWillSaveHandlerVersion, nullptr);
  for (const auto& [name, pdf] : cases) {
    const fs::path file = pdf.Write(PathOf(name));
    const std::string original = ReadFile(file);
    const PDDoc document = Open(file);
    const ZamObj root = RootOf(document);
    // What an update added and no later one changed must outlast the revision that holds it.
    const std::string kept = Noise(kDataSize / 10, 0);
    PutStream(root, "Kept", kept);
    PutStream(root, "Data", Noise(kDataSize, 0));
    host::SaveDocument(document, kSaveIncremental);
    for (unsigned save = 1; save <= 3; ++save) {
      SCOPED_TRACE(name + std::to_string(save));
      const std::string data = Noise(kDataSize, save);
      PutStream(root, "Data", data);
      host::SaveDocument(document, kSaveWhole | kSaveCollectGarbage);

      const std::string saved = ReadFile(file);
      EXPECT_TRUE(IsSound(file));
      EXPECT_TRUE(saved.starts_with(original));
      ExpectAppendedInForm(original, saved);
      EXPECT_LT(saved.size(), original.size() + kDataSize * 3 / 2);
      EXPECT_EQ(StringIn(Entry(root, {"Stamp"})), IdOf(document));
      EXPECT_EQ(ReadAll(host::OpenObjectStream(Entry(root, {"Data"}), kZamStreamDecoded)), data);
      EXPECT_EQ(ReadAll(host::OpenObjectStream(Entry(root, {"Kept"}), kZamStreamDecoded)), kept);
      EXPECT_EQ(TextOf(document, 1), "two");
    }
  }
}

// Collecting garbage takes away no byte that the host did not append itself, and so appends to a
// file of one revision; a file that needs it is written anew.
TEST_F(SavingTest, CollectingGarbageAppendsToAFileOfOneRevisionAndWritesAnewOneThatNeedsIt) {
  for (const bool needsWholeSave : {false, true}) {
    SCOPED_TRACE(needsWholeSave);
    const fs::path file = TestPdf({"one"}).CompressObjects().Write(PathOf("a.pdf"));
    const std::string original = ReadFile(file);
    const PDDoc document = Open(file);
    PutString(RootOf(document), "Note", "kept");
    if (needsWholeSave) {
      host::SaveDocument(document, kSaveIncremental);
      host::AddDocumentFlags(document, kDocNeedsWholeSave);
    }
    host::SaveDocument(document, kSaveWhole | kSaveCollectGarbage);
    EXPECT_TRUE(IsSound(file));
    EXPECT_EQ(ReadFile(file).starts_with(original), !needsWholeSave);
    EXPECT_EQ(StringIn(Entry(RootOf(document), {"Note"})), "kept");
    Close(document);
  }
}

TEST_F(SavingTest, ARepairedFileIsSavedWhole) {
  const std::string whole = TestPdf({"one"}).Bytes();
  const fs::path file = WriteFile("a.pdf", whole.substr(0, whole.find("xref")));
  const PDDoc document = Open(file);
  host::SaveDocument(document, kSaveIncremental);
  EXPECT_TRUE(IsSound(file));
  EXPECT_EQ(host::DocumentFlags(document), 0U);
  EXPECT_EQ(TextOf(document), "one");
}

TEST_F(SavingTest, ListenersHearOfASaveInTimeToChangeIt) {
  const fs::path file = TestPdf().Write(PathOf("a.pdf"));
  host::Listen(host::kDocumentWillSave, [](PDDoc document, void*) {
    PutString(RootOf(document), "Heard", "first");
    host::AddDocumentFlags(document, kDocNeedsWholeSave);
  });
  const auto named = [](void* record, void*) {
    PutString(RootOf(static_cast<host::CustomWillSaveRec*>(record)->doc), "Named", "second");
  };
  host::AddNamedProc(host::kCustomWillSave, named, nullptr);
  host::SaveDocument(Open(file), kSaveIncremental);
  EXPECT_THAT(ReadFile(file), testing::ContainsRegex("first.*second"));
  EXPECT_THAT(ReadFile(file), testing::Not(testing::HasSubstr("/Prev")));
}

TEST_F(SavingTest, AFailedSaveChangesNothingAndCanBeRepeated) {
  std::signal(SIGXFSZ, SIG_IGN);
  const std::pair<TestPdf, uint32_t> cases[] = {
      {TestPdf({"one"}).NoId(), kSaveIncremental},
      {TestPdf({"one"}).CompressObjects(), kSaveIncremental},
      {TestPdf({"one"}).CompressObjects(), kSaveWhole}};
  for (const auto& [pdf, failingFlags] : cases) {
    const uint32_t flags = failingFlags;
    const fs::path file = pdf.Write(PathOf("folder/a.pdf"));
    const std::string before = ReadFile(file);
    const PDDoc document = Open(file);
    const std::string id = IdOf(document);
    PutString(RootOf(document), "Note", "kept");

    rlimit limit{before.size() / 2, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string reason = Refusal([&] { host::SaveDocument(document, flags); });
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(IdOf(document), id);
    EXPECT_THAT(harness::ListTree(PathOf("folder")), testing::ElementsAre("a.pdf"));

    host::SaveDocument(document, kSaveIncremental);
    EXPECT_TRUE(IsSound(file));
    EXPECT_EQ(StringIn(Entry(RootOf(document), {"Note"})), "kept");
    Close(document);
  }
}

TEST_F(SavingTest, AnotherProgramsChangeIsNotOverwritten) {
  const fs::path file = TestPdf({"one"}).Write(PathOf("a.pdf"));
  const PDDoc document = Open(file);
  fs::rename(TestPdf({"theirs"}).Write(PathOf("b.pdf")), file);
  EXPECT_EQ(Refusal([&] { host::SaveDocument(document, 0); }), "changed by another program");
}

// The new file takes a while to write, and another program may append to the old one meanwhile.
TEST_F(SavingTest, AChangeWhileTheFileIsWrittenIsKept) {
  static fs::path file;
  file = TestPdf({"one"}).Write(PathOf("folder/a.pdf"));
  const PDDoc document = Open(file);
  const auto appendTheirs = [](ZamDoc, int16_t, void*) {
    std::ofstream(file, std::ios::app) << "% theirs\n";
  };
  host::SetWillSaveHandler(appendTheirs, kZamWillSaveHandlerVersion, nullptr);
  PutString(RootOf(document), "Note", "ours");
  EXPECT_EQ(Refusal([&] { host::SaveDocument(document, kSaveIncremental); }),
            "changed by another program");
  EXPECT_TRUE(ReadFile(file).ends_with("% theirs\n"));
  EXPECT_THAT(harness::ListTree(PathOf("folder")), testing::ElementsAre("a.pdf"));
}

TEST_F(SavingTest, AnAttachedDocumentIsSavedIntoItsCarrier) {
  const fs::path file =
      TestPdf().Attach("in.pdf", TestPdf({"inner"}).Bytes()).Write(PathOf("a.pdf"));
  const PDDoc carrier = Open(file);
  const OwnedPath path = std::move(AttachmentsOf(carrier).at(0));
  const PDDoc inner = Open(*path);
  PutString(RootOf(inner), "Note", "kept");
  host::SaveDocument(inner, kSaveWhole);
  Close(inner);
  EXPECT_TRUE(host::DocumentFlags(carrier) & kDocNeedsSave);
  host::SaveDocument(carrier, kSaveIncremental);
  Close(carrier);
  EXPECT_TRUE(IsSound(file));
  EXPECT_EQ(StringIn(Entry(RootOf(Open(*path)), {"Note"})), "kept");
}

}  // namespace
