/*
 * Builds indexes of small generated PDFs in a temporary folder, then reads the files back to check
 * positions, records, counts and progress codes. Most tests go through MakeIndex, which takes a
 * definition path and fills the folder of the same name without the extension. Tests that need the
 * builder itself call Open and then RunBuild, or take single IndexData steps. An IndexReader is
 * opened on the folder only after the session has ended, by CloseIndex or by the builder going out
 * of scope.
 */
#include "common/registry/index_properties.h"
#include "host/viewer/viewer_documents.h"
#include "indexing/builder/index_folder.h"
#include "tests/harness/test_index.h"
#include "tests/indexing/index_reader.h"
#include "tests/indexing/indexing_test.h"

namespace quelvix {
namespace {

using harness::MakeIndex;
using harness::RunBuild;
using Result = CIndex::Result;

class BuilderTest : public IndexingTest {
 protected:
  // folder_ is already set here, although it is declared further down, because members are
  // initialised before the constructor body runs.
  BuilderTest() { fs::create_directory(folder_); }

  void Open(CIndex& builder, const std::vector<fs::path>& documents,
            const Progress& progress = {}) {
    builder.OpenIndex(HostPath(folder_), 1);
    for (const fs::path& pdf : documents) builder.AddToFileList(HostPath(pdf), false, progress);
  }

  fs::path Pdf(const std::string& name, const std::vector<std::string>& pages) {
    return TestPdf(pages).Write(PathOf(name));
  }

  std::vector<int32_t> codes_;
  // The callback captures nothing: its state arrives through the context pointer beside it, so the
  // cast has to name exactly the type of codes_.
  const Progress recorder_ = {[](int32_t code, int32_t, void* codes, int32_t) {
                                static_cast<std::vector<int32_t>*>(codes)->push_back(code);
                                return true;
                              },
                              &codes_};
  const fs::path definition_ = PathOf("shelf.pdx");
  const fs::path folder_ = PathOf("shelf");
};

TEST_F(BuilderTest, RecordSaysWhereEachWordLies) {
  const fs::path pdf = TestPdf({"one two", "", "three"})
                           .Comment("aside")
                           .Info("Title", "Guide")
                           .Id("0123456789abcdef")
                           .Write(PathOf("docs/Guide.pdf"));
  const CIndex::Counts counts = MakeIndex(definition_, {pdf});
  EXPECT_EQ(counts.documentsIndexed, 1);
  EXPECT_EQ(counts.pagesIndexed, 3);

  const IndexReader index(folder_);
  const IndexRecord record = index.Record(1);
  EXPECT_EQ(record.path, "../docs/Guide.pdf");
  // The identifier fills 16 bytes, and the string comparison also needs the byte after them to be
  // zero.
  EXPECT_STREQ(reinterpret_cast<const char*>(record.modificationId.data()), "0123456789abcdef");
  EXPECT_EQ(record.summary.title, "Guide");
  // Each value is the last position of a pass, counted through the whole document. The metadata
  // takes 1 and 2; page one has its marker at 3 and its words at 4 and 5; the empty page has only
  // its marker at 6; page three has its marker at 7, "three" at 8 and the comment at 9. The
  // differences 2, 3, 1 and 3 are also the lengths of the word tables below.
  EXPECT_THAT(record.passEnds, ElementsAre(2, 5, 6, 9));
  EXPECT_EQ(record.wordTables,
            (std::vector<std::vector<uint16_t>>{{0, 0}, {0, 0, 1}, {0}, {0, 0, 0}}));
  EXPECT_EQ(record.objectMap, (ObjectMap{{'D', 1, 2}, {'T', 0, 8}, {'M', 0, 9}}));

  EXPECT_THAT(index.Positions("ZORL_FilenameO:Guide.pdf"), ElementsAre(1));
  EXPECT_THAT(index.Positions("ZORL_FilenameL:guide.pdf"), ElementsAre(1));
  EXPECT_THAT(index.BytePositions(kPageMarker), ElementsAre(3, 6, 7));
  EXPECT_THAT(index.Positions("MO:aside"), ElementsAre(9));
}

TEST_F(BuilderTest, TakesAttachmentsTwoLevelsDeepAndSkipsWhatItCannotRead) {
  const std::string third = TestPdf({"abyss"}).Bytes();
  const std::string second = TestPdf({"cellar"}).Attach("third.pdf", third).Bytes();
  // "floor" lies one level down, "cellar" two and "abyss" three, so the last gets no record here.
  // The same bytes are indexed as member.pdf, which is only one level below its collection.
  const fs::path plain = TestPdf({"roof"})
                             .Attach("a.pdf", TestPdf({"floor"}).Attach("b.pdf", second).Bytes())
                             .Attach("broken.pdf", "not a PDF")
                             .Attach("notes.txt", "no extractor reads this")
                             .Attach("secret.pdf", TestPdf({"hush"}).Encrypt().Bytes())
                             .Write(PathOf("plain.pdf"));
  const fs::path collection =
      TestPdf({"cover"}).Attach("member.pdf", third).Collection().Write(PathOf("collection.pdf"));

  const CIndex::Counts counts = MakeIndex(definition_, {plain, collection});
  EXPECT_EQ(counts.filesAdded, 8);
  EXPECT_EQ(counts.documentsIndexed, 5);
  EXPECT_EQ(counts.attachmentsIndexed, 3);
  EXPECT_EQ(counts.documentsSkipped, 2);

  const IndexReader index(folder_);
  ASSERT_EQ(index.CountRecords(), 5);
  EXPECT_THAT(index.Positions("TO:cellar", 3), ElementsAre(3));
  const IndexRecord nested = index.Record(3);
  EXPECT_EQ(nested.path, "../plain.pdf");
  // An attachment goes by the name of the file that carries it, as its path does.
  EXPECT_THAT(index.Positions("ZORL_FilenameO:plain.pdf", 3), ElementsAre(1));
  EXPECT_THAT(index.Positions("ZORL_FilenameO:b.pdf", 3), IsEmpty());
  // The chain is asserted before it is followed, as either link may be absent. For "cellar" the
  // parent link names b.pdf, the file that holds the word, and not a.pdf, which carries that file.
  ASSERT_TRUE(nested.attachment && nested.attachment->parent);
  EXPECT_EQ(nested.attachment->parent->name, "b.pdf");
  EXPECT_FALSE(nested.inCollection);
  EXPECT_EQ(index.Record(5).path, "../collection.pdf");
  EXPECT_TRUE(index.Record(5).inCollection);

  CIndexProperties properties;
  ASSERT_EQ(properties.set(HostPath(definition_)), CIndexProperties::kLoaded);
  // This is not the number of records, which is 5 for the same build.
  EXPECT_EQ(properties.documentCount, 6);
  EXPECT_EQ(properties.attachmentCount, 3);
  EXPECT_TRUE(properties.created && properties.lastUpdated);
  EXPECT_EQ(CIndexProperties::GetStemmingLocale(HostPath(definition_)), "ENU");
}

TEST_F(BuilderTest, OptionsChooseTheWordsThatGetKeys) {
  CIndex::Settings settings;
  settings.options.stopWords.push_back(CHXText::FromUtf8("the"));
  settings.options.xmpFields.push_back(CHXText::FromUtf8("Project"));
  settings.options.excludeNumbers = true;
  const fs::path pdf = TestPdf({"The end of the 1999 B52"})
                           .Info("Project", "Apollo")
                           .Info("Budget", "Large")
                           .Write(PathOf("a.pdf"));
  MakeIndex(definition_, {pdf}, std::move(settings));

  const IndexReader index(folder_);
  const uint32_t marker = index.BytePositions(kPageMarker).at(0);
  // Counting from the page marker, "The" is 1, "end" 2, "of" 3, "the" 4, "1999" 5 and "B52" 6. A
  // word left out still takes up its position, held by the skip key, so the distances between the
  // remaining words do not change.
  EXPECT_THAT(index.BytePositions(kSkipWord), ElementsAre(marker + 4, marker + 5));
  // Stop words are matched with their case: "The" is not "the", so it keeps its keys, and its
  // lower-case key is the one found here.
  EXPECT_THAT(index.Positions("TL:the"), ElementsAre(marker + 1));
  EXPECT_THAT(index.Positions("TO:the"), IsEmpty());
  EXPECT_THAT(index.Positions("TO:B52"), ElementsAre(marker + 6));
  // A field listed in xmpFields gets a key of its own at the same position as the general document
  // key. "Budget" is not listed, so its value is found under the general key alone.
  EXPECT_EQ(index.Positions("ProjectO:Apollo"), index.Positions("DO:Apollo"));
  EXPECT_EQ(index.Positions("DO:Large").size(), 1);
  EXPECT_THAT(index.Positions("BudgetO:Large"), IsEmpty());
}

TEST_F(BuilderTest, SavesADocumentToGiveItAnIdentifierOnlyWhenAsked) {
  const fs::path pdf = TestPdf({"word"}).NoId().Write(PathOf("a.pdf"));
  const std::string before = harness::ReadFile(pdf);
  MakeIndex(definition_, {pdf});
  EXPECT_EQ(harness::ReadFile(pdf), before);
  EXPECT_EQ(IndexReader(folder_).Record(1).permanentId, CTabulonFileInfo::IdBlock{});

  CIndex::Settings settings;
  settings.options.addDocumentIds = true;
  // A second definition gives this build an empty folder, so nothing carries over from the index
  // made without the option.
  MakeIndex(PathOf("other.pdx"), {pdf}, std::move(settings));
  const IndexRecord record = IndexReader(PathOf("other")).Record(1);
  // The document is read again from the disk, so this holds only if the new identifier was saved
  // to the file as well as put in the record.
  EXPECT_TRUE(CompareModificationID(HostPath(pdf), std::span(record.modificationId).first(16)));
}

TEST_F(BuilderTest, LeavesOutWhatTheViewerHoldsChangedOrReflowed) {
  const std::vector<fs::path> pdfs = {Pdf("changed.pdf", {"a"}), Pdf("reflowed.pdf", {"b"}),
                                      Pdf("plain.pdf", {"c"})};
  const auto show = [](const fs::path& pdf) {
    return host::OpenInViewer(HostPath(pdf).get(), nullptr, nullptr, nullptr);
  };
  // Only the viewer's state is touched. The files on the disk stay as readable as plain.pdf, so
  // the two skips come from that state alone.
  host::AddDocumentFlags(show(pdfs[0])->doc, kDocIsModified);
  show(pdfs[1])->pageView.layout = kLayoutReflow;

  EXPECT_EQ(MakeIndex(definition_, pdfs).documentsSkipped, 2);
  const IndexReader index(folder_);
  EXPECT_EQ(index.CountRecords(), 1);
  EXPECT_EQ(index.Record(1).path, "../plain.pdf");
}

TEST_F(BuilderTest, AddsADataFileAndDeletesStaleRecords) {
  const fs::path old = Pdf("old.pdf", {"yesterday"});
  MakeIndex(definition_, {old});

  CIndex builder({.createNewIndex = false});
  Open(builder, {old, Pdf("new.pdf", {"today"})});
  // Entries keep the order in which Open added them, so the first is old.pdf. Its state is set by
  // hand because the file itself has not changed since the first build.
  builder.Files().entries[0].state = CTabulonFileInfo::State::kChanged;
  ASSERT_EQ(RunBuild(builder), Result::kFinished);
  ASSERT_TRUE(builder.CloseIndex());
  EXPECT_EQ(builder.GetCounts().recordsDeleted, 1);

  // The second build leaves index1.idx in place and writes its words to the next free number.
  EXPECT_THAT(harness::ListTree(folder_), ElementsAre("index.idx", "index1.idx", "index2.idx"));
  const IndexReader index(folder_);
  EXPECT_THAT(index.Positions("TO:yesterday", 1), IsEmpty());
  EXPECT_THAT(index.Positions("TO:today", 2), ElementsAre(3));
}

TEST_F(BuilderTest, FailsWhenNoDataFileNameIsLeft) {
  const fs::path pdf = Pdf("a.pdf", {"word"});
  MakeIndex(definition_, {pdf});
  // The first build already took number 1, so the loop starts at 2. Empty files are enough, as it
  // is the taken name that counts.
  for (int32_t number = 2; number <= kMaxDataFiles; ++number) {
    WriteFile("shelf/" + DataFileName(number), "");
  }
  CIndex builder({.createNewIndex = false});
  Open(builder, {pdf});
  EXPECT_EQ(RunBuild(builder), Result::kFailed);
}

TEST_F(BuilderTest, HasNothingToIndexWithoutAReadableDocument) {
  CIndex builder;
  Open(builder, {PathOf("missing.pdf"), WriteFile("notes.txt", "text")});
  EXPECT_EQ(RunBuild(builder), Result::kNothingToIndex);
  EXPECT_EQ(builder.GetCounts().documentsSkipped, 1);
  // Not even index.idx is written when there is nothing to put in it.
  EXPECT_THAT(harness::ListTree(folder_), IsEmpty());
}

TEST_F(BuilderTest, ReportsPagesOfAFewDocuments) {
  CIndex builder;
  Open(builder, {Pdf("a.pdf", {"1", "2"}), Pdf("b.pdf", {"1"})});
  RunBuild(builder, recorder_);
  // The codes from 20 to 80 are shared equally, 30 for each of the two documents, and a share is
  // cut into one step more than the document has pages: 30 / 3 = 10 for a.pdf and 30 / 2 = 15 for
  // b.pdf. The 50 comes twice, where one share ends and the next begins.
  EXPECT_THAT(codes_, ElementsAre(20, 30, 40, 50, 50, 65, 80));
}

TEST_F(BuilderTest, ReportsEveryTenthFileAndEachOfManyDocuments) {
  TestPdf carrier({"cover"});
  // With the carrier this makes 20 files, enough for two reports while the list is filled.
  for (int i = 1; i < 20; ++i) carrier.Attach(std::to_string(i) + ".pdf", TestPdf({"x"}).Bytes());
  CIndex builder;
  Open(builder, {carrier.Write(PathOf("a.pdf"))}, recorder_);
  RunBuild(builder, recorder_);

  // 11 and 12 come from the tenth and twentieth file added, which is why Open gets the recorder
  // too. After that each document has 60 / 20 = 3, which gives 20, 23 and so on up to 77, with no
  // codes for single pages.
  std::vector<int32_t> expected = {11, 12};
  for (int32_t code = 20; code < 80; code += 3) expected.push_back(code);
  EXPECT_EQ(codes_, expected);
}

TEST_F(BuilderTest, EndsAnOpenSessionWhenItGoesAndThrowsItAwayWhenAborted) {
  const fs::path pdf = Pdf("a.pdf", {"first", "second"});
  for (const bool abort : {true, false}) {
    {
      // The inner block destroys the builder before the folder is looked at. Without an abort, it
      // is the destructor that has to end the session.
      CIndex builder;
      Open(builder, {pdf});
      // Four steps leave the work unfinished, which the asserted result confirms, so a session is
      // still open at the end of the block.
      for (int step = 0; step < 4; ++step) ASSERT_EQ(builder.IndexData(), Result::kMoreWork);
      if (abort) builder.AbortIndexingSession();
    }
    if (abort) {
      EXPECT_THAT(harness::ListTree(folder_), ElementsAre("index.idx"));
      // The next round then starts from an empty folder, as this one did.
      fs::remove(folder_ / "index.idx");
    }
  }
  // Without a title the file name is at 1 and the page marker at 2, so the first word is at 3.
  EXPECT_THAT(IndexReader(folder_).Positions("TO:first"), ElementsAre(3));
}

}  // namespace
}  // namespace quelvix
