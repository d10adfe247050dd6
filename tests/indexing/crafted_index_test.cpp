// Embedded indexes that a stranger made. Each must end in the right answer or in a plain error.

#include <map>

#include "tests/indexing/command_test.h"

namespace quelvix {
namespace {

using harness::ReadFile;
using harness::TestPdf;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes the streams of a genuine embedded index and puts them, altered, into other documents. The
// genuine index has the word on page 1 while the crafted documents have it on page 2, so an answer
// taken from the wrong index shows in the page number.
class CraftedIndexTest : public CommandTest {
 protected:
  struct Streams {
    std::string definition;
    std::string mainFile;
    std::string dataFile;
    std::string dataFileFilters;
  };

  // The index of a document whose first page says "secret".
  void SetUp() override {
    // The first search unpacks the embedded index into the cache, and "index" as the source shows
    // that it gave the answer.
    ASSERT_THAT(Find({"secret", Embedded(TestPdf({"secret"}).Write(victim_))}),
                ElementsAre("1 index"));
    const fs::path copy = cache_ / CacheContents().at(0);
    // The name of the unpacked folder begins with the 32 hexadecimal digits of the document's
    // identifier.
    victimModId_ = copy.filename().string().substr(0, 32);
    real_ = {ReadFile(copy / "SearchEmbdIndex.pdx"), ReadFile(copy / "SearchEmbdIndex/index.idx"),
             ReadFile(copy / "SearchEmbdIndex/index1.idx")};
    // Later searches have to unpack afresh and cannot answer from this copy.
    fs::remove_all(cache_);
  }

  // A document whose second page says "secret", and whose identifier makes the streams count.
  fs::path Craft(const Streams& streams, const std::string& modId = std::string(32, '7')) {
    std::string id;
    // Turns each pair of digits into one byte, so "77" becomes 0x77. The document's own identifier
    // then matches /ModID, without which the entry would be stale. The text needs an even number
    // of hexadecimal digits.
    for (size_t i = 0; i < modId.size(); i += 2) {
      id += static_cast<char>(std::stoi(modId.substr(i, 2), nullptr, 16));
    }
    TestPdf pdf({"public", "secret"});
    const std::string entry = "/ModID (" + modId + ") /PDXFile " +
                              pdf.AddStream(streams.definition) + " /IndexFile " +
                              pdf.AddStream(streams.mainFile) + " /Index1File " +
                              pdf.AddStream(streams.dataFile, streams.dataFileFilters);
    return pdf.Id(id)
        .Catalog("/PieceInfo << /SearchIndex << " + entry + " >> >>")
        .Write(PathOf("crafted" + std::to_string(++crafted_) + ".pdf"));
  }

  static void ExpectRightAnswerOrError(const fs::path& pdf) {
    const harness::Outcome outcome = harness::RunPlenavo({"search", "secret", pdf});
    if (outcome.status == 0) {
      EXPECT_EQ(outcome.out, pdf.string() + ":2:secret\n");
    } else {
      // Status 1, which means no hits, is not accepted: an index that cannot be used must not hide
      // the word.
      EXPECT_EQ(outcome.status, 2);
      EXPECT_EQ(outcome.out, "");
      EXPECT_THAT(outcome.err, testing::StartsWith("plenavo: " + pdf.string() + ": "));
    }
  }

  const fs::path victim_ = PathOf("victim.pdf");
  std::string victimModId_;
  Streams real_;

 private:
  int crafted_ = 0;
};

TEST_F(CraftedIndexTest, GarbageInAnyStream) {
  // Three streams with three kinds of garbage make nine documents: an empty stream, one of the
  // same length filled with 0xFF, and the first half of the real one.
  for (std::string Streams::*stream :
       {&Streams::definition, &Streams::mainFile, &Streams::dataFile}) {
    const std::string& real = real_.*stream;
    for (const std::string& garbage :
         {std::string(), std::string(real.size(), '\xFF'), real.substr(0, real.size() / 2)}) {
      Streams streams = real_;
      streams.*stream = garbage;
      // The other two streams would still be a whole index of the other document, with the word on
      // page 1, so the data file is emptied as well.
      if (stream == &Streams::definition) streams.dataFile.clear();
      ExpectRightAnswerOrError(Craft(streams));
    }
  }
}

TEST_F(CraftedIndexTest, ADataFileNamedOutsideItsFolderIsNotRead) {
  const fs::path outside = WriteFile("index1.idx", real_.dataFile);
  // Five steps up from the unpacked SearchEmbdIndex folder lead through the document's folder,
  // Search, plenavo and cache to the test's own folder, where the outside file lies. The second
  // name reaches the same file by its absolute path.
  for (const std::string& name : {std::string("../../../../../index1.idx"), outside.string()}) {
    Streams streams = real_;
    // Replaces as many bytes as the new name has, so what follows keeps its offset. The last
    // occurrence is the one changed.
    streams.mainFile.replace(streams.mainFile.rfind("index1.idx"), name.size(), name);
    ExpectRightAnswerOrError(Craft(streams));
  }
  EXPECT_EQ(ReadFile(outside), real_.dataFile);
}

TEST_F(CraftedIndexTest, AStreamThatInflatesWithoutEndIsGivenUp) {
  // Every round turns each two of these bytes into 128.
  Streams streams = real_;
  streams.dataFile = "\x81\x81";
  streams.dataFileFilters = "/Filter [";
  // Each round multiplies the length by 64, so ten rounds would turn 2 bytes into 2^61.
  for (int round = 0; round < 10; ++round) streams.dataFileFilters += " /RunLengthDecode";
  streams.dataFileFilters += " ]";

  // "pages" as the source shows that the search fell back to reading the document itself.
  EXPECT_THAT(Find({"secret", Craft(streams)}), ElementsAre("2 pages"));
  EXPECT_THAT(CacheContents(), IsEmpty());
}

TEST_F(CraftedIndexTest, ACopiedIdentifierDoesNotAnswerForTheOtherDocument) {
  Streams streams = real_;
  streams.dataFile.clear();
  // Both documents now share an identifier, and with it the name of their cache folder. The
  // crafted one is searched before the genuine index is unpacked and again afterwards, so neither
  // order may mix up the answers.
  ExpectRightAnswerOrError(Craft(streams, victimModId_));
  EXPECT_THAT(Find({"secret", victim_}), ElementsAre("1 index"));
  ExpectRightAnswerOrError(Craft(streams, victimModId_));
}

TEST_F(CraftedIndexTest, AHostileDocumentIsSearchedWithoutWritingElsewhere) {
  const std::string within = TestPdf({"secret within"}).Bytes();
  std::string nested = within;
  // Twelve wrappers put this copy of "secret within" too deep to be searched, so the expected
  // output has only the one attached directly.
  for (int level = 0; level < 12; ++level) nested = TestPdf().Attach("../x.pdf", nested).Bytes();
  TestPdf pdf({"public", "secret"});
  // Two bookmarks that lead to each other, as the two objects after this one.
  const int ring = std::stoi(pdf.AddObject("null")) + 1;
  const std::string first = std::to_string(ring) + " 0 R";
  pdf.AddObject("<< /Title (first) /Next " + std::to_string(ring + 1) + " 0 R >>");
  pdf.AddObject("<< /Title (secret second) /Next " + first + " >>");
  const std::string garbage = pdf.AddStream(std::string(64, '\xFF'));
  // The document lies in docs so that "../x.pdf", if it were followed from there, would land in
  // the folder that is compared before and after.
  const fs::path crafted =
      pdf.Attach("../x.pdf", within)
          .Attach("../x.pdf", nested)
          .Catalog("/Outlines << /First " + first + " >>")
          .Catalog("/PieceInfo << /SearchIndex << /ModID (../../../../x) /PDXFile " + garbage +
                   " /IndexFile " + garbage + " /Index1File " + garbage + " >> >>")
          .Write(PathOf("docs/crafted.pdf"));

  const auto everythingElse = [this] {
    std::map<std::string, std::string> files;
    for (const std::string& name : harness::ListTree(PathOf(""))) {
      // The cache and the temporary folder may change during a search, so they are left out here;
      // the temporary one is checked by itself at the end.
      if (!name.starts_with("cache") && !name.starts_with("tmp")) {
        files[name] = fs::is_directory(PathOf(name)) ? "" : ReadFile(PathOf(name));
      }
    }
    return files;
  };
  const std::map<std::string, std::string> before = everythingElse();
  // The second round meets whatever the first left in the cache and must print the same.
  for (int round = 0; round < 2; ++round) {
    const harness::Outcome outcome =
        harness::RunPlenavo({"search", "--in", "text,bookmarks,attachments", "secret", crafted});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, crafted.string() + ":bookmarks:secret second\n" + crafted.string() +
                               ":2:secret\n" + crafted.string() + "!x.pdf:1:secret within\n");
  }
  EXPECT_EQ(everythingElse(), before);
  EXPECT_THAT(harness::ListTree(PathOf("tmp")), IsEmpty());
}

}  // namespace
}  // namespace quelvix
