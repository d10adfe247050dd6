/*
 * Saves documents through the host and checks what is left on disk, by reading objects back
 * through the host and by running qpdf and pdftotext on the file. The usual path is to write a
 * file, open it, change an entry of the root, save with some flags and compare the file with its
 * earlier bytes. The flags choose between appending an update, writing the file anew, and
 * replacing the host's own last update by a fresh one. Files that the generator cannot lay out
 * come from HandMadePdf, where offsets must be known before the tables that list them are written.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <random>
#include <regex>

#include "host/api/notifications.h"
#include "host/pdf/syntax/update_record.h"
#include "tests/harness/process.h"
#include "tests/host/pdf_fixture.h"

namespace {

namespace fs = std::filesystem;
using harness::ReadFile;
using plenavo::Intern;

// Lays out a PDF by hand: one page, whose content stream is object 5, and tables of objects as
// they stand in `offsets`.
struct HandMadePdf {
  static constexpr char kContent[] =
      "BT /F1 12 Tf 72 720 Td (cover) Tj 0 -14 Td (second line) Tj ET\n";

  // /Length counts the data alone, not the line end that is put before "endstream".
  static std::string Stream(const std::string& data, const std::string& entries = "") {
    return "<< /Length " + std::to_string(data.size()) + " " + entries + " >>\nstream\n" + data +
           "\nendstream";
  }
  static std::string ObjectText(int number, const std::string& body) {
    return std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  }

  // The offset is noted before the text is appended, so it names the first digit of the object's
  // number. The header is 9 bytes long, so the first object added stands at 9.
  void Add(int number, const std::string& body) {
    offsets[number] = bytes.size();
    bytes += ObjectText(number, body);
  }
  void AddPageObjects() {
    Add(1, "<< /Type /Catalog /Pages 2 0 R >>");
    Add(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    Add(3,
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 5 0 R "
        "/Resources << /Font << /F1 4 0 R >> >> >>");
    Add(4, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  }
  // Every number from 1 to size - 1 needs an offset by now, or at() throws.
  std::string Table(int size) const {
    std::string table = "xref\n0 " + std::to_string(size) + "\n0000000000 65535 f \n";
    for (int number = 1; number < size; ++number) {
      // An entry has a fixed length of 20 bytes: ten digits, a space, five digits, a space, "n", a
      // space and the line end. The last byte of the buffer is for the closing zero.
      char entry[21];
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets.at(number));
      table += entry;
    }
    return table;
  }
  // A cross-reference stream that lists `count` objects from `first` on.
  std::string TableStream(int first, int count, const std::string& entries) const {
    // Entries are 6 bytes wide, as /W [1 4 1] says: a kind, the offset with its high byte first,
    // and a generation. Offset 0x1A2 in use becomes 01 00 00 01 A2 00, while object 0 is free and
    // becomes 00 00 00 00 00 FF.
    std::string data;
    for (int number = first; number < first + count; ++number) {
      const size_t offset = number == 0 ? 0 : offsets.at(number);
      data += number == 0 ? '\0' : '\1';
      for (int shift = 24; shift >= 0; shift -= 8) data += static_cast<char>(offset >> shift);
      data += number == 0 ? '\xFF' : '\0';
    }
    return Stream(data, "/Type /XRef /W [1 4 1] /Index [" + std::to_string(first) + " " +
                            std::to_string(count) + "] " + entries);
  }
  static std::string End(size_t section) {
    return "startxref\n" + std::to_string(section) + "\n%%EOF\n";
  }

  std::string bytes = "%PDF-1.7\n";
  std::map<int, size_t> offsets;
};

// A cross-reference stream before the page's content, which holds the text that ends a file.
std::string EndOfFileInAContentStream() {
  HandMadePdf pdf;
  pdf.AddPageObjects();
  const size_t table = pdf.bytes.size();
  // TableStream looks up both offsets, so both must exist before it first runs. That of object 6
  // is final, that of object 5 only holds the place.
  pdf.offsets[5] = pdf.offsets[6] = table;
  const auto tableStream = [&] { return pdf.TableStream(0, 7, "/Size 7 /Root 1 0 R"); };
  // Offsets take four bytes whatever their value, so the table measured with the placeholder is as
  // long as the final one. Object 5 starts right behind it.
  pdf.offsets[5] = table + HandMadePdf::ObjectText(6, tableStream()).size();
  pdf.Add(6, tableStream());
  // These lines read like a complete end of file and name the real table, yet the stream and the
  // true end still follow.
  pdf.Add(5, HandMadePdf::Stream(std::string(HandMadePdf::kContent) + "% startxref\n" +
                                 std::to_string(table) + "\n%%EOF\n"));
  return pdf.bytes + HandMadePdf::End(table);
}

// The same text in a string of the trailer.
std::string EndOfFileInTheTrailer() {
  HandMadePdf pdf;
  pdf.AddPageObjects();
  pdf.Add(5, HandMadePdf::Stream(HandMadePdf::kContent));
  const size_t table = pdf.bytes.size();
  // The string names the real table too, and it stands between that table and the true last lines.
  const std::string note = "(see startxref " + std::to_string(table) + " %%EOF here)";
  pdf.bytes += pdf.Table(6) + "trailer\n<< /Size 6 /Root 1 0 R /Note " + note + " >>\n";
  return pdf.bytes + HandMadePdf::End(table);
}

// The table lists the content stream after the end-of-file line that follows it.
std::string AnObjectAfterTheEndOfFile() {
  HandMadePdf pdf;
  pdf.AddPageObjects();
  const size_t table = pdf.bytes.size();
  // A placeholder, as Table throws for a missing offset. Offsets are printed with ten digits, so
  // the tail keeps its length once the real one is filled in.
  pdf.offsets[5] = 0;
  const auto tail = [&] {
    return pdf.Table(6) + "trailer\n<< /Size 6 /Root 1 0 R >>\n" + HandMadePdf::End(table);
  };
  // The place just after the %%EOF line, where Add puts object 5 below; Add notes the same offset
  // again.
  pdf.offsets[5] = table + tail().size();
  pdf.bytes += tail();
  pdf.Add(5, HandMadePdf::Stream(HandMadePdf::kContent));
  return pdf.bytes;
}

// The last line names the update's stream, object 102, one byte late: at "02 0 obj".
std::string AStartOneByteLate() {
  HandMadePdf pdf;
  pdf.AddPageObjects();
  pdf.Add(5, HandMadePdf::Stream(HandMadePdf::kContent));
  const size_t table = pdf.bytes.size();
  pdf.bytes += pdf.Table(6) + "trailer\n<< /Size 6 /Root 1 0 R >>\n" + HandMadePdf::End(table);
  pdf.Add(101, "<< /Producer (another program) >>");
  // The stream lists itself, so its offset must be set before TableStream builds the text that is
  // passed to Add.
  pdf.offsets[102] = pdf.bytes.size();
  // Lists objects 101 and 102 alone; the page's objects are found through /Prev in the plain
  // table.
  pdf.Add(102, pdf.TableStream(
                   101, 2, "/Size 103 /Root 1 0 R /Info 101 0 R /Prev " + std::to_string(table)));
  return pdf.bytes + HandMadePdf::End(pdf.offsets[102] + 1);
}

// Helpers for putting data into a document and for judging the saved file from outside the host.
class SavingTest : public PdfTest {
 protected:
  // DocumentId fills the buffer and returns how many bytes it wrote; the result is empty when the
  // document has no such identifier.
  static std::string IdOf(PDDoc document, int32_t element = kModificationId) {
    uint8_t id[32];
    return {id, id + host::DocumentId(document, element, id, sizeof id)};
  }

  // Takes plain bytes, which the tests read back decoded. Putting the same key again leaves the
  // earlier stream without a user, and that is the garbage the collecting tests look for.
  static void PutStream(ZamObj dict, const char* key, const std::string& bytes) {
    const ZamDoc objects = host::FileOfObject(dict);
    const ZamObj attributes = host::NewDictObject(objects, false, 1);
    host::PutKey(attributes, Intern("Filter"),
                 host::NewNameObject(objects, false, Intern("FlateDecode")));
    const HXStm source = host::OpenMemoryStream(bytes.data(), bytes.size());
    host::PutKey(
        dict, Intern(key),
        host::NewStreamObject(objects, true, source, 0, true, attributes, {}, kZamWholeStream));
    // The source is closed only after the new stream object has been made from it.
    host::CloseStream(source);
  }

  // Runs within a save and writes down the identifier as it is at that moment. Tests compare it
  // with the identifier after the save, so the new one has to be in place before this handler is
  // called.
  static void StampWithId(ZamDoc objects, int16_t, void*) {
    PutString(host::RootObject(objects), "Stamp", IdOf(host::DocumentOfObjects(objects)));
  }

  // Data that does not compress, so that a stream left behind shows in the file's size.
  static std::string Noise(size_t size, unsigned seed) {
    // One seed gives the same bytes each time, and the tests take a new seed where the data must
    // differ.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
  }

  // Any status but 0 counts as unsound, warnings included. The name stands between single quotes,
  // so it must hold none itself. Error output is not discarded and shows up beside the failed
  // check.
  static bool IsSound(const fs::path& file) {
    return std::system(("qpdf --check '" + file.string() + "' >/dev/null").c_str()) == 0;
  }

  // An update follows the form of the section before it, and holds no packed objects.
  static void ExpectAppendedInForm(const std::string& before, const std::string& after) {
    EXPECT_EQ(harness::EndsInTable(after), harness::EndsInTable(before));
    // Looks at the appended part alone, since a hybrid original may hold the key itself. `after`
    // must not be shorter than `before`, or substr throws.
    EXPECT_THAT(after.substr(before.size()), testing::Not(testing::HasSubstr("XRefStm")));
  }
};

// Takes each form of file through four saves in a row: two updates, a whole rewrite, and an update
// on top of the rewrite. Each save starts from what the last one left, with the document kept open
// throughout.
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
      // The bytes and identifiers are taken before the save, as the checks below compare against
      // them.
      const std::string before = ReadFile(file);
      const std::string oldId = IdOf(document);
      const std::string permanentId = IdOf(document, kPermanentId);
      // The data grows by one letter a round, from 5001 to 5004 bytes, so a stale stream from an
      // earlier save would be noticed.
      PutStream(root, "Data", data += "y");
      host::AddDocumentFlags(document, kDocNeedsSave);
      host::SaveDocument(document, flags);

      EXPECT_TRUE(IsSound(file));
      // Holds both ways: an update must keep every earlier byte in place, and a whole save must
      // not begin with the old file.
      EXPECT_EQ(ReadFile(file).starts_with(before), flags == kSaveIncremental);
      if (flags == kSaveIncremental) ExpectAppendedInForm(before, ReadFile(file));
      // A save clears the flags that ask for one; being linearized is the one thing that may still
      // be noted.
      EXPECT_EQ(host::DocumentFlags(document) & ~kDocIsLinearized, 0U);
      EXPECT_EQ(host::FileSize(host::FileOfDocument(document)), fs::file_size(file));
      EXPECT_NE(IdOf(document), oldId);
      // A file without identifiers gets a permanent one equal to its first modification
      // identifier. Later saves then find it set and must leave it alone.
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
    // Taken before the host has written anything, so this is the part that no later save may
    // touch.
    const std::string original = ReadFile(file);
    const PDDoc document = Open(file);
    const ZamObj root = RootOf(document);
    // What an update added and no later one changed must outlast the revision that holds it.
    const std::string kept = Noise(kDataSize / 10, 0);
    PutStream(root, "Kept", kept);
    PutStream(root, "Data", Noise(kDataSize, 0));
    // Leaves one update of the host's own behind the original, for the saves in the loop to
    // replace.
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
      // One update carries about 22000 bytes of noise, 2000 for Kept and 20000 for Data, which
      // fits below the limit of 30000. A second copy of Data would bring it to some 42000 and
      // fail.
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
  // Without the flag the file has a single revision, so there is no update to take back and the
  // save appends. With it, an update is written first and kDocNeedsWholeSave then outweighs the
  // replacing of that update.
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
    // The next round writes a.pdf again, so the document must be closed by then.
    Close(document);
  }
}

// Files whose text says other than their offsets keep their bytes, pages and soundness through a
// first update and those that replace it, as other readers see them.
TEST_F(SavingTest, FilesWhoseTextMisleadsKeepTheirBytesAndPages) {
  const std::pair<const char*, std::string> cases[] = {
      {"in a content stream", EndOfFileInAContentStream()},
      {"in the trailer", EndOfFileInTheTrailer()},
      {"after the end", AnObjectAfterTheEndOfFile()},
      {"one byte late", AStartOneByteLate()},
  };
  // Better is fine: qpdf no longer warns that an object ends the file, once an update follows it.
  const auto rank = [](int qpdfStatus) { return qpdfStatus == 0 ? 0 : qpdfStatus == 3 ? 1 : 2; };
  const auto qpdfRank = [&](const fs::path& file) {
    return rank(harness::RunProgram({"qpdf", "--check", file}).status);
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const fs::path file = WriteFile("a.pdf", bytes);
    const std::string text = harness::RunProgram({"pdftotext", file, "-"}).out;
    // Makes sure that pdftotext finds the page at all; otherwise the comparisons below could hold
    // between two empty texts.
    ASSERT_THAT(text, testing::HasSubstr("second line"));
    const int soundness = qpdfRank(file);
    const PDDoc document = Open(file);
    // The host is compared with its own first reading and pdftotext with its own, as the two may
    // lay out text differently.
    const std::string hostText = TextOf(document);
    for (unsigned save = 0; save < 3; ++save) {
      SCOPED_TRACE(save);
      // As an index is built, every page is read before the save. MuPDF reads the page of the late
      // start as empty: its stream, taken for object 2, stands in for the page tree.
      EXPECT_EQ(TextOf(document), hostText);
      const std::string data = Noise(1000, save);
      PutStream(RootOf(document), "Data", data);
      // The first round appends an update, and the two after it replace that update.
      host::SaveDocument(document, save == 0 ? kSaveIncremental : kSaveWhole | kSaveCollectGarbage);
      EXPECT_TRUE(ReadFile(file).starts_with(bytes));
      EXPECT_EQ(harness::RunProgram({"pdftotext", file, "-"}).out, text);
      EXPECT_LE(qpdfRank(file), soundness);
      EXPECT_EQ(
          ReadAll(host::OpenObjectStream(Entry(RootOf(document), {"Data"}), kZamStreamDecoded)),
          data);
    }
    Close(document);
  }
}

TEST_F(SavingTest, ARepairedFileIsSavedWhole) {
  const std::string whole = TestPdf({"one"}).Bytes();
  // Cuts the file off where its table begins, so neither table nor trailer is left and the objects
  // have to be found without them.
  const fs::path file = WriteFile("a.pdf", whole.substr(0, whole.find("xref")));
  const PDDoc document = Open(file);
  // An update is asked for, but there is no table it could build on. That the result passes qpdf
  // shows that the file was written anew.
  host::SaveDocument(document, kSaveIncremental);
  EXPECT_TRUE(IsSound(file));
  // The note that the file was repaired must be gone too, as the new file no longer has the
  // damage.
  EXPECT_EQ(host::DocumentFlags(document), 0U);
  EXPECT_EQ(TextOf(document), "one");
}

// Anyone who writes a file can seal an update, for the digest takes no key. A seal whose base lies
// inside the revision before it, in its section, at its trailer or in what another program noted
// after its last line, must not let a save cut into it.
TEST_F(SavingTest, ASealWhoseBaseLiesInAnEarlierRevisionCutsNothingOfIt) {
  for (const std::string& original :
       {TestPdf({"one"}).Bytes(), TestPdf({"one"}).CompressObjects().Bytes(),
        TestPdf({"one"}).Bytes() + "% noted by another program\n\n"}) {
    // The last one counts, as an earlier revision may have its own. stoul skips the line end
    // before the number and stops after its digits.
    const size_t start = original.rfind("startxref");
    const size_t section =
        std::stoul(original.substr(start + std::string_view("startxref").size()));
    // In turn: just inside the section, 40 bytes into it, at the last dictionary opened before
    // "startxref", and two places close to the end of the file.
    for (const size_t base : {section + 1, section + 40, original.rfind("<<", start),
                              original.size() - 1, original.size() - 8}) {
      SCOPED_TRACE(std::to_string(harness::EndsInTable(original)) + " " + std::to_string(base));
      const fs::path file = WriteFile("a.pdf", original);
      PDDoc document = Open(file);
      PutString(RootOf(document), "Note", "first");
      host::SaveDocument(document, kSaveIncremental);
      Close(document);
      const std::string saved = ReadFile(file);
      // Takes the host's seal out of the bytes from `base` on, so that SealUpdate can put in one
      // that claims the update starts there.
      std::string forged =
          std::regex_replace(saved.substr(base), std::regex("/Plnv_Update<<[^>]*>>"), "");
      plenavo::SealUpdate(forged, static_cast<int64_t>(base));
      // The offsets in the file count from its start, so the new seal has to be exactly as long as
      // the one removed or they would no longer fit.
      ASSERT_EQ(forged.size(), saved.size() - base);
      WriteFile("a.pdf", saved.substr(0, base) + forged);

      document = Open(file);
      PutString(RootOf(document), "Note", "second");
      host::SaveDocument(document, kSaveWhole | kSaveCollectGarbage);
      // The save may drop the first update, but no byte that was there before it.
      EXPECT_TRUE(ReadFile(file).starts_with(original));
      EXPECT_TRUE(IsSound(file));
      EXPECT_EQ(StringIn(Entry(RootOf(document), {"Note"})), "second");
      Close(document);
    }
  }
}

// Damage that first shows once a save has begun, as a listener or the cut-back of the host's own
// update reads an object, leaves nothing to append to: the file stays as it was rather than being
// written anew, unless that is asked for.
TEST_F(SavingTest, DamageThatShowsOnlyWhileSavingLeavesTheFileAsItWas) {
  // Static, so that the listener can read it without a capture. It stays off for the first save,
  // which must not come upon the damage.
  static bool listenerReads = false;
  host::Listen(host::kDocumentWillSave, [](PDDoc document, void*) {
    if (listenerReads) StringIn(Entry(RootOf(document), {"Extra"}));
  });
  for (const bool byListener : {true, false}) {
    SCOPED_TRACE(byListener);
    // The catalog refers to an object whose place is then falsified, which does not show until
    // something reads that object.
    TestPdf pdf({"one"});
    pdf.Catalog("/Extra " + pdf.AddObject("(late extra)"));
    const std::string late = harness::WithALateEntry(pdf.Bytes(), "late extra");
    const fs::path file = WriteFile("a.pdf", late);
    const PDDoc document = Open(file);
    listenerReads = false;
    PutString(RootOf(document), "Note", "first");
    host::SaveDocument(document, kSaveIncremental);
    const std::string once = ReadFile(file);
    ASSERT_TRUE(once.starts_with(late));
    // Shows that the damage is still unnoticed here; a document already marked as repaired would
    // be saved whole and prove nothing.
    ASSERT_EQ(host::DocumentFlags(document) & kDocWasRepaired, 0U);

    listenerReads = byListener;
    PutString(RootOf(document), "Note", "second");
    // With the listener the damage is met on the way to a plain update. Without it, replacing the
    // first update has to read the object.
    const uint32_t flags = byListener ? kSaveIncremental : kSaveWhole | kSaveCollectGarbage;
    EXPECT_EQ(Refusal([&] { host::SaveDocument(document, flags); }), "damaged PDF");
    EXPECT_EQ(ReadFile(file), once);
    EXPECT_NE(host::DocumentFlags(document) & kDocWasRepaired, 0U);

    // The listener must not touch the damaged entry again. The whole save is asked for outright
    // this time, and so it goes through.
    listenerReads = false;
    host::SaveDocument(document, kSaveWhole);
    EXPECT_TRUE(IsSound(file));
    EXPECT_EQ(TextOf(document), "one");
    Close(document);
  }
}

// Checks two ways of hearing of a save: a listener that gets the document, and a named procedure
// that gets a record holding it. What either of them puts into the root must reach the file.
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
  // The listener's flag outweighs kSaveIncremental. An update would name the section before it
  // with /Prev, so its absence shows a whole save.
  EXPECT_THAT(ReadFile(file), testing::Not(testing::HasSubstr("/Prev")));
}

TEST_F(SavingTest, AFailedSaveChangesNothingAndCanBeRepeated) {
  // Writing past the limit raises this signal, which would end the process. Once it is ignored,
  // the write fails with an error the host can report.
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

    // Half the size of the file stops an update as well as a rewrite. The hard limit stays
    // unlimited, so the soft one can be raised again afterwards.
    rlimit limit{before.size() / 2, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string reason = Refusal([&] { host::SaveDocument(document, flags); });
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(ReadFile(file), before);
    // The identifier a save would give must not stay behind when the save fails.
    EXPECT_EQ(IdOf(document), id);
    // No partly written file may be left beside the document.
    EXPECT_THAT(harness::ListTree(PathOf("folder")), testing::ElementsAre("a.pdf"));

    // The same open document is saved again, so its unsaved change must have outlived the failure.
    host::SaveDocument(document, kSaveIncremental);
    EXPECT_TRUE(IsSound(file));
    EXPECT_EQ(StringIn(Entry(RootOf(document), {"Note"})), "kept");
    Close(document);
  }
}

TEST_F(SavingTest, AnotherProgramsChangeIsNotOverwritten) {
  const fs::path file = TestPdf({"one"}).Write(PathOf("a.pdf"));
  const PDDoc document = Open(file);
  // The rename puts another file under the same name while the document is open, so saving would
  // destroy that file's contents.
  fs::rename(TestPdf({"theirs"}).Write(PathOf("b.pdf")), file);
  EXPECT_EQ(Refusal([&] { host::SaveDocument(document, 0); }), "changed by another program");
}

// The new file takes a while to write, and another program may append to the old one meanwhile.
TEST_F(SavingTest, AChangeWhileTheFileIsWrittenIsKept) {
  // Static, as the handler below is a plain function that cannot capture the path.
  static fs::path file;
  file = TestPdf({"one"}).Write(PathOf("folder/a.pdf"));
  const PDDoc document = Open(file);
  const auto appendTheirs = [](ZamDoc, int16_t, void*) {
    // Runs inside the save, so a check made just once before it starts would miss this line.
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
  // The path owns what it needs to be opened again, so it can be moved out of the list and used
  // after the carrier is closed.
  const OwnedPath path = std::move(AttachmentsOf(carrier).at(0));
  const PDDoc inner = Open(*path);
  PutString(RootOf(inner), "Note", "kept");
  // Writes into the open carrier and not to disk. The carrier is marked as needing a save, and the
  // change reaches the file when the carrier is saved.
  host::SaveDocument(inner, kSaveWhole);
  Close(inner);
  EXPECT_TRUE(host::DocumentFlags(carrier) & kDocNeedsSave);
  host::SaveDocument(carrier, kSaveIncremental);
  Close(carrier);
  EXPECT_TRUE(IsSound(file));
  // The carrier is closed by now, so the note is read from the file on disk.
  EXPECT_EQ(StringIn(Entry(RootOf(Open(*path)), {"Note"})), "kept");
}

}  // namespace
