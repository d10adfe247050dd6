/*
 * Follows an embedded index through its life in a PDF: judged by its identifier, unpacked into the
 * cache, and removed again. Some tests embed a real index, while others write the catalog entry by
 * hand with WithEntry to reach states that embedding would not produce. The status depends on the
 * document's identifier, so kId and kModId have to stay the same 16 bytes, once raw and once as
 * lower-case hexadecimal digits.
 */
#include "indexing/embedding/path_parts.h"
#include "tests/indexing/embedding_test.h"
#include "tests/indexing/index_reader.h"

namespace quelvix {
namespace {

using Status = EmbeddedIndexStatus;

const std::string kId(16, '\xAB');
const std::string kModId = "abababababababababababababababab";

class EmbeddedIndexTest : public EmbeddingTest {
 protected:
  // The document is taken by value, so one prepared PDF can serve for several entries. The file
  // name is fixed, so a test works with one such document at a time.
  fs::path WithEntry(const std::string& entry, TestPdf pdf = TestPdf({"page"})) {
    return pdf.Id(kId)
        .Catalog("/PieceInfo << /SearchIndex << " + entry + " >> >>")
        .Write(PathOf("a.pdf"));
  }
};

TEST_F(EmbeddedIndexTest, IsValidOnlyUnderTheDocumentsOwnIdentifier) {
  EXPECT_EQ(CEmbedIndex::GetEmbeddedIndexStatus(nullptr), Status::kNoDocument);
  // Without a dictionary under SearchIndex there is no index at all, whereas a dictionary with the
  // wrong identifier below counts as a stale one.
  for (const char* catalog :
       {"", "/PieceInfo << >>", "/PieceInfo 7", "/PieceInfo<</SearchIndex[]>>"}) {
    EXPECT_EQ(StatusOf(TestPdf({"page"}).Catalog(catalog).Write(PathOf("a.pdf"))), Status::kNone);
  }
  EXPECT_EQ(StatusOf(WithEntry("/ModID (" + kModId + ")")), Status::kValid);
  // In turn: one digit too many, one too few, a name where a string belongs, another identifier,
  // and null.
  for (const std::string& id : {"(" + kModId + "a)", "(" + kModId.substr(1) + ")", "/" + kModId,
                                "(" + std::string(32, '0') + ")", std::string("null")}) {
    EXPECT_EQ(StatusOf(WithEntry("/ModID " + id)), Status::kStale) << id;
  }
}

TEST_F(EmbeddedIndexTest, IsExtractedOnceAndAgainWhenTheCopyWasLeftUnfinished) {
  const fs::path pdf = TestPdf({"word"}).Write(PathOf("a.pdf"));
  Embed(pdf);
  const fs::path index = Extract(pdf);
  const fs::path copy = index.parent_path();
  EXPECT_EQ(copy.parent_path(), CacheFolder());
  EXPECT_THAT(harness::ListTree(copy),
              ElementsAre("SearchEmbdIndex", "SearchEmbdIndex.pdx", "SearchEmbdIndex/index.idx",
                          "SearchEmbdIndex/index1.idx"));

  // Cutting the file to one byte marks this copy. The mark survives the next call, which shows
  // that a finished copy is used again and not rewritten.
  fs::resize_file(index / "index1.idx", 1);
  EXPECT_EQ(Extract(pdf), index);
  EXPECT_EQ(fs::file_size(index / "index1.idx"), 1);

  // The definition file is what tells a finished copy from an unfinished one. With it gone
  // everything is unpacked again, including the file cut short above, or the word could not be
  // read.
  fs::remove(copy / "SearchEmbdIndex.pdx");
  EXPECT_THAT(IndexReader(Extract(pdf)).Positions("TO:word"), ElementsAre(3));
}

TEST_F(EmbeddedIndexTest, AnEntryThatCannotBeExtractedLeavesNothing) {
  TestPdf pdf({"page"});
  const std::string stream = pdf.AddStream("bytes");
  const std::string two = "/PDXFile " + stream + " /IndexFile " + stream;
  const std::string three = two + " /Index1File " + stream;
  // In turn: no identifier, a path of the same 32 characters as a real one, upper-case digits, a
  // missing data file, and a data file that is a string and not a stream.
  for (const std::string& entry : {
           three,
           three + " /ModID (../../" + kModId.substr(6) + ")",
           three + " /ModID (" + std::string(32, 'A') + ")",
           two + " /ModID (" + kModId + ")",
           two + " /Index1File (string) /ModID (" + kModId + ")",
       }) {
    EXPECT_EQ(Extract(WithEntry(entry, pdf)), "") << entry;
    EXPECT_THAT(harness::ListTree(PathOf("cache")), ElementsAre("plenavo", "plenavo/Search"));
  }
  // The same streams with the right identifier do unpack, so the failures above come from what
  // each entry lacks.
  EXPECT_NE(Extract(WithEntry(three + " /ModID (" + kModId + ")", pdf)), "");
}

TEST_F(EmbeddedIndexTest, RemovalTellsTheUserAndWaitsForASave) {
  const fs::path pdf = WithEntry("/ModID (" + kModId + ")");
  OwnedDocument doc = TryOpenDocument(HostPath(pdf));
  EXPECT_TRUE(CEmbedIndex::RemoveIndexFromPDF(doc.get(), true, false));
  EXPECT_TRUE(host::DocumentFlags(doc.get()) & kDocPrivateDataChanged);
  // Finding nothing to remove also counts as success; only the message differs.
  EXPECT_TRUE(CEmbedIndex::RemoveIndexFromPDF(doc.get(), true, false));
  ASSERT_EQ(alerts_.size(), 2);
  EXPECT_THAT(alerts_[0].message, testing::HasSubstr("successfully removed"));
  EXPECT_EQ(alerts_[1].message, "There was no embedded index found in the document.");
  // Closing the document without saving drops the removal, so the file still has its entry.
  doc.reset();
  EXPECT_EQ(StatusOf(pdf), Status::kValid);

  manager_.SetSilent(true);
  // Given a path, the manager saves the file itself, and in silent mode it adds no alert.
  EXPECT_TRUE(manager_.RemoveIndexFromPDF(HostPath(pdf)));
  EXPECT_EQ(StatusOf(pdf), Status::kNone);
  EXPECT_EQ(alerts_.size(), 2);
  EXPECT_FALSE(manager_.RemoveIndexFromPDF(HostPath(PathOf("missing.pdf"))));
}

TEST_F(EmbeddedIndexTest, AnEntryMarkedFreshIsNotRemoved) {
  const OwnedDocument doc = TryOpenDocument(HostPath(WithEntry("/IsFreshIndex true")));
  EXPECT_TRUE(CEmbedIndex::DetectAndCleanupObsoleteEmbeddedIndex(doc.get()));
  // The entry has no /ModID, so it is stale. Had it been removed, the status would be kNone.
  EXPECT_EQ(CEmbedIndex::GetEmbeddedIndexStatus(doc.get()), Status::kStale);
  EXPECT_EQ(host::DocumentFlags(doc.get()), 0);
}

TEST(PathPartsTest, CutsAComponentToItsBufferAndMovesPastItsSlash) {
  const Word path = WordOf(u"folder/a");
  std::array<char16_t, 4> component;
  // The buffer of four holds three characters and the terminator, so "folder" becomes "fol". The
  // rest still starts after the slash, at "a", and not at the "der" that was cut off.
  const WordView rest = ExtractPathComponents(path, component);
  EXPECT_TRUE(component.data() == WordOf(u"fol"));
  EXPECT_TRUE(ExtractPathComponents(rest, component).empty());
  EXPECT_TRUE(component.data() == WordOf(u"a"));
}

}  // namespace
}  // namespace quelvix
