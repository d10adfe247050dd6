/*
 * Runs whole embedding jobs on small PDFs, then checks the progress codes, the bytes of the file
 * and the index read back out of it. Embed, from the base fixture, drives a job to its end and
 * hands each code to onProgress_, which is where a test stops the job, breaks its files or limits
 * its disk space at a chosen stage. original_ holds the bytes that the file has to keep as its
 * beginning, or to be left with entirely, so a test that compares with it sets it again after
 * writing another PDF.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <regex>

#include "host/core/memory.h"
#include "host/files/special_folders.h"
#include "indexing/background/background_indexer.h"
#include "tests/harness/process.h"
#include "tests/indexing/embedding_test.h"
#include "tests/indexing/index_reader.h"

namespace quelvix {
namespace {

using harness::ReadFile;
using testing::HasSubstr;

class EmbeddingJobTest : public EmbeddingTest {
 protected:
  // The tests look for beta in record 1 of the index and for gamma, the attachment's word, in
  // record 2. A hit for gamma therefore shows that attachments were indexed too.
  static TestPdf Sample() {
    return TestPdf({"alpha", "beta"})
        .Info("Title", "Greek")
        .Info("ModDate", "D:20000101")
        .Attach("inner.pdf", TestPdf({"gamma"}).Bytes());
  }
  // The job puts its data files, such as index1.idx, in this folder. Its definition lies beside
  // the folder under the same name with the extension pdx.
  static fs::path JobFolder() { return plenavo::TemporaryFolder() / "SearchEmbdIndex"; }

  // The state that a job has to leave when it embedded nothing. It covers the manager as well as
  // the files, since a job still marked as running would keep the next one from starting.
  void ExpectNoTrace() {
    // Compared inside EXPECT_TRUE so that a failure does not print two whole PDFs.
    EXPECT_TRUE(ReadFile(pdf_) == original_);
    EXPECT_EQ(StatusOf(pdf_), EmbeddedIndexStatus::kNone);
    EXPECT_THAT(harness::ListTree(pdf_.parent_path()), ElementsAre("a.pdf"));
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
    EXPECT_FALSE(manager_.IsJobRunning());
    EXPECT_TRUE(manager_.CanDeleteSearchIndex());
  }

  // Makes the job's save fail: once the definition is done, no file may grow past the PDF as it
  // was before its first index.
  void FailTheSave() {
    // By default this signal ends the process that writes past the limit. Ignored, it lets the
    // write fail with an error that the job can report.
    std::signal(SIGXFSZ, SIG_IGN);
    onProgress_ = [this](int32_t code) {
      // Only the soft limit, the first value, is lowered. The hard one stays unlimited, so the
      // next code, at the latest the one that reports the failure, can lift the limit again before
      // the test goes on.
      const rlimit limit = {code == kProgressDefinitionDone ? original_.size() : RLIM_INFINITY,
                            RLIM_INFINITY};
      // A limit that could not be set stops the job, as any false answer does.
      return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
  }

  // Must stay declared before original_: members are initialised in this order, and original_
  // reads the file that this one writes.
  const fs::path pdf_ = Sample().Write(PathOf("docs/a.pdf"));
  std::string original_ = ReadFile(pdf_);
};

TEST_F(EmbeddingJobTest, AppendsAValidIndexAndReportsEachStage) {
  // The attachment that is no PDF must be counted as skipped without failing the job.
  original_ = ReadFile(Sample().Attach("broken.pdf", "no PDF").Write(pdf_));
  Embed(pdf_);
  // Equal codes may follow each other, so this pins the number of reports as well as their order.
  EXPECT_THAT(codes_, ElementsAre(5, 10, 20, 20, 20, 30, 40, 50, 50, 65, 80, 80, 90, 95, 100));
  EXPECT_EQ(skipped_, 1);
  EXPECT_TRUE(ReadFile(pdf_).starts_with(original_));
  EXPECT_EQ(StatusOf(pdf_), EmbeddedIndexStatus::kValid);
  EXPECT_THAT(TemporaryFiles(), IsEmpty());
  EXPECT_THAT(alerts_, IsEmpty());

  // A second job replaces the index.
  ASSERT_EQ(Embed(pdf_), kProgressEnded);
  EXPECT_EQ(StatusOf(pdf_), EmbeddedIndexStatus::kValid);
  // Reads the index out of the file again, as the status alone does not show that its words can be
  // found.
  EXPECT_THAT(IndexReader(Extract(pdf_)).Positions("TO:gamma", 2), ElementsAre(3));
}

// Each update must leave one index in the file, not the old ones beside it, and keep all that the
// file held before its first index byte for byte, object streams, another program's update and all.
TEST_F(EmbeddingJobTest, UpdatesKeepTheFileAboutTheSizeOfOneIndex) {
  // What the index's stamps and compression may change from one update to the next.
  constexpr size_t kSlack = 200;
  // Tighter than kSlack because it compares updates with each other. A steady growth of 6 bytes an
  // update would make 54 by the tenth, nine steps after the first, and fail.
  constexpr size_t kFewDozen = 48;
  constexpr int kUpdates = 10;
  manager_.SetSilent(true);
  const TestPdf cases[] = {Sample(), Sample().CompressObjects(), Sample().Hybrid(),
                           Sample().CompressObjects().UpdatedElsewhere()};
  for (const TestPdf& pdf : cases) {
    original_ = ReadFile(pdf.Write(pdf_));
    ASSERT_EQ(Embed(pdf_), kProgressEnded);
    const size_t embeddedOnce = ReadFile(pdf_).size();
    EXPECT_TRUE(ReadFile(pdf_).starts_with(original_));
    size_t updatedOnce = 0;
    for (int update = 1; update <= kUpdates; ++update) {
      SCOPED_TRACE(update);
      ASSERT_EQ(Embed(pdf_), kProgressEnded);
      const std::string updated = ReadFile(pdf_);
      // The first update is the yardstick for the later ones; embeddedOnce cannot be, as an update
      // may differ from a first embedding by up to kSlack.
      if (update == 1) updatedOnce = updated.size();
      EXPECT_TRUE(updated.starts_with(original_));
      // A file that ended in a table must still do so, and one that did not must not start to.
      EXPECT_EQ(harness::EndsInTable(updated), harness::EndsInTable(original_));
      EXPECT_LT(updated.size(), embeddedOnce + kSlack);
      EXPECT_LT(updated.size(), updatedOnce + kFewDozen);
      // qpdf answers 0 only when it has neither errors nor warnings.
      EXPECT_EQ(harness::RunProgram({"qpdf", "--check", pdf_}).status, 0);
      EXPECT_EQ(StatusOf(pdf_), EmbeddedIndexStatus::kValid);
      EXPECT_THAT(IndexReader(Extract(pdf_)).Positions("TO:gamma", 2), ElementsAre(3));
    }
    // Removing the index leaves the file about as it was before it had one.
    ASSERT_TRUE(manager_.RemoveIndexFromPDF(HostPath(pdf_)));
    const std::string removed = ReadFile(pdf_);
    EXPECT_TRUE(removed.starts_with(original_));
    // What the removal itself adds must stay below half of what the index took. With 2000 bytes
    // before and 6000 after embedding, the limit is 4000.
    EXPECT_LT(removed.size(), original_.size() + (embeddedOnce - original_.size()) / 2);
    EXPECT_EQ(harness::RunProgram({"qpdf", "--check", pdf_}).status, 0);
    EXPECT_EQ(StatusOf(pdf_), EmbeddedIndexStatus::kNone);
  }
}

// A signature holds while the bytes of its revision, and all before them, stay as they are. After
// an index, another program's update, or bytes of its own that end no revision, must outlast every
// update and the removal, even where that update repeats the index's record.
TEST_F(EmbeddingJobTest, UpdatesAndTheRemovalKeepWhatAnotherProgramAppendedAfterTheIndex) {
  constexpr size_t kFewDozen = 48;
  const auto theirUpdate = [](const std::string& pdf) { return harness::UpdatedElsewhere(pdf); };
  // Finds the record that the job left in the file and has the other program's update repeat it.
  // The pattern stops at the first closing bracket, so it fits only a record without nested
  // dictionaries.
  const auto theirCopyOfTheRecord = [](const std::string& pdf) {
    std::smatch record;
    EXPECT_TRUE(std::regex_search(pdf, record, std::regex("/Plnv_Update<<[^>]*>>")));
    return harness::UpdatedElsewhere(pdf, record.str());
  };
  // Bytes after the end of the last revision that form no revision themselves.
  const auto theirComment = [](const std::string& pdf) { return pdf + "% signed\n"; };
  const std::function<std::string(const std::string&)> appendings[] = {
      theirUpdate, theirCopyOfTheRecord, theirComment};
  manager_.SetSilent(true);
  for (size_t i = 0; i < std::size(appendings); ++i) {
    SCOPED_TRACE(i);
    Sample().Write(pdf_);
    ASSERT_EQ(Embed(pdf_), kProgressEnded);
    const std::string theirs = appendings[i](ReadFile(pdf_));
    // The unnamed stream is closed at the end of this statement, so the bytes are on disk before
    // the next job opens the file.
    std::ofstream(pdf_, std::ios::binary) << theirs;
    size_t updatedOnce = 0;
    for (int update = 1; update <= 3; ++update) {
      SCOPED_TRACE(update);
      ASSERT_EQ(Embed(pdf_), kProgressEnded);
      const std::string updated = ReadFile(pdf_);
      if (update == 1) updatedOnce = updated.size();
      // theirs contains the first index as well, which therefore stays in the file for good. The
      // first update adds another behind it, and only that one may be replaced by the later
      // updates.
      EXPECT_TRUE(updated.starts_with(theirs));
      EXPECT_LT(updated.size(), updatedOnce + kFewDozen);
      EXPECT_EQ(harness::RunProgram({"qpdf", "--check", pdf_}).status, 0);
      EXPECT_EQ(StatusOf(pdf_), EmbeddedIndexStatus::kValid);
      EXPECT_THAT(IndexReader(Extract(pdf_)).Positions("TO:gamma", 2), ElementsAre(3));
    }
    ASSERT_TRUE(manager_.RemoveIndexFromPDF(HostPath(pdf_)));
    EXPECT_TRUE(ReadFile(pdf_).starts_with(theirs));
    // Only the index behind the other program's bytes can go, so half of its size is the measure
    // here.
    EXPECT_LT(ReadFile(pdf_).size(), theirs.size() + (updatedOnce - theirs.size()) / 2);
    EXPECT_EQ(harness::RunProgram({"qpdf", "--check", pdf_}).status, 0);
    EXPECT_EQ(StatusOf(pdf_), EmbeddedIndexStatus::kNone);
  }
}

// Damage that shows only as the index is built, here in an attachment, leaves the file to be
// written anew: only with leave, where someone can be asked.
TEST_F(EmbeddingJobTest, AFileWhoseDamageShowedLateIsWrittenAnewOnlyWithLeave) {
  original_ =
      harness::WithALateEntry(Sample().Attach("late.pdf", "late inner").Bytes(), "late inner");
  // No one to ask, a refusal and a consent. Only the last may change the file.
  const std::pair<bool (*)(), bool> cases[] = {
      {nullptr, false}, {[] { return false; }, false}, {[] { return true; }, true}};
  for (const auto& [leave, written] : cases) {
    // Each case starts from the damaged bytes.
    std::ofstream(pdf_, std::ios::binary) << original_;
    gMaySaveDamagedDocument = leave;
    Embed(pdf_);
    // The variable is global and would otherwise still answer for whatever opens or saves a
    // document later.
    gMaySaveDamagedDocument = nullptr;
    EXPECT_EQ(ReadFile(pdf_) != original_, written);
    EXPECT_EQ(StatusOf(pdf_) == EmbeddedIndexStatus::kValid, written);
    EXPECT_FALSE(manager_.IsJobRunning());
  }
}

TEST_F(EmbeddingJobTest, AFailedUpdateKeepsTheOldIndexInTheFileAndInTheOpenDocument) {
  ASSERT_EQ(Embed(pdf_), kProgressEnded);
  const std::string embedded = ReadFile(pdf_);
  // Stays open across the failing job, so that the status in memory can be checked beside the one
  // on disk.
  const OwnedDocument shown = TryOpenDocument(HostPath(pdf_));
  FailTheSave();
  EXPECT_EQ(Embed(pdf_), kProgressFailed);
  EXPECT_TRUE(ReadFile(pdf_) == embedded);
  EXPECT_THAT(harness::ListTree(pdf_.parent_path()), ElementsAre("a.pdf"));
  EXPECT_THAT(TemporaryFiles(), IsEmpty());
  EXPECT_EQ(CEmbedIndex::GetEmbeddedIndexStatus(shown.get()), EmbeddedIndexStatus::kValid);
  EXPECT_THAT(IndexReader(Extract(pdf_)).Positions("TO:gamma", 2), ElementsAre(3));
}

TEST_F(EmbeddingJobTest, StoppingAtAnyCodeBeforeTheSaveLeavesNoTrace) {
  TestPdf many = Sample();
  for (int i = 0; i < 9; ++i) many.Attach("note.txt", "text");
  // Static, so that the lambda below can use it without a capture.
  static int abortsTold;
  gOnBuildAborted = [] { ++abortsTold; };

  for (const TestPdf& pdf : {Sample(), many}) {
    original_ = ReadFile(pdf.Write(pdf_));
    for (size_t reports = 1;; ++reports) {
      abortsTold = 0;
      // The code is added to codes_ before this is asked, so the answer turns false at the code
      // numbered `reports`. With 1, the job is stopped at its first code.
      onProgress_ = [&](int32_t) { return codes_.size() < reports; };
      ASSERT_EQ(Embed(pdf_), kProgressEnded);
      // Exactly one more code follows the refusal, the final one. A stopped job ends with
      // kProgressEnded, not with kProgressFailed.
      ASSERT_EQ(codes_.size(), reports + 1);
      EXPECT_EQ(abortsTold, 1);
      // At this code the file has been written, so stopping comes too late and the index stays. It
      // also ends the loop, which has tried each earlier code by then.
      if (codes_[reports - 1] == kProgressSaved) break;
      SCOPED_TRACE(codes_[reports - 1]);
      ExpectNoTrace();
    }
    EXPECT_EQ(StatusOf(pdf_), EmbeddedIndexStatus::kValid);
  }
}

TEST_F(EmbeddingJobTest, EveryFailureIsReportedAsOneAndLeavesNoTrace) {
  struct Case {
    // The code at which the mishap strikes, while the job waits for the answer to its report.
    int32_t code;
    std::function<void(PDDoc)> mishap;
    // Empty where no particular message is expected, as each string contains the empty one.
    std::string alert;
  };
  const auto change = [](PDDoc doc) { host::AddDocumentFlags(doc, kDocIsModified); };
  const Case cases[] = {
      {kProgressNewJob, [&](PDDoc) { WriteFile(JobFolder().string(), "in the way"); }},
      // The index would not know of a change made while it was built.
      {kProgressCollecting, change},
      {kProgressBuilt, change},
      // Nor is an index embedded whose definition cannot be completed.
      {kProgressBuilt, [](PDDoc) { fs::remove(JobFolder().replace_extension("pdx")); }},
      {kProgressDefinitionDone, [](PDDoc) { fs::remove(JobFolder() / "index1.idx"); }},
      {kProgressDefinitionDone,
       [&](PDDoc) { WriteFile((JobFolder() / "index2.idx").string(), ""); },
       "could not be embedded"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    alerts_.clear();
    onProgress_ = [&](int32_t code) {
      // Opening the path again has to give the document that the job is working on, or the
      // modified flag would not reach it.
      if (code == test.code) test.mishap(TryOpenDocument(HostPath(pdf_)).get());
      return true;
    };
    EXPECT_EQ(Embed(pdf_), kProgressFailed);
    // The first case leaves a plain file in the place of the job's folder; it is the test's own
    // and would count as a trace.
    if (is_regular_file(JobFolder())) fs::remove(JobFolder());
    ExpectNoTrace();
    EXPECT_THAT(alerts_.empty() ? "" : alerts_[0].message, HasSubstr(test.alert));
  }
}

TEST_F(EmbeddingJobTest, ADefinitionThatCannotBeWrittenFailsTheJob) {
  // A folder under the definition's name keeps the job from opening a file there.
  fs::create_directory(JobFolder().replace_extension("pdx"));
  EXPECT_EQ(Embed(pdf_), kProgressFailed);
  ASSERT_EQ(alerts_.size(), 1);
  EXPECT_EQ(alerts_[0].message, "Could not open for writing...");
  EXPECT_TRUE(ReadFile(pdf_) == original_);
}

TEST_F(EmbeddingJobTest, AFailedSaveTakesTheEntryOutOfTheOpenDocument) {
  const OwnedDocument shown = TryOpenDocument(HostPath(pdf_));
  FailTheSave();
  EXPECT_EQ(Embed(pdf_), kProgressFailed);
  ExpectNoTrace();

  // The limit was lifted with the last code of the failed job. The second job must now succeed,
  // which shows that the first left nothing in its way.
  onProgress_ = nullptr;
  EXPECT_EQ(Embed(pdf_), kProgressEnded);
  EXPECT_EQ(StatusOf(pdf_), EmbeddedIndexStatus::kValid);
}

TEST_F(EmbeddingJobTest, NoJobStartsWithoutADocumentOrBesideAnother) {
  // 0 means that no code was reported at all, while the file without the extension below gets as
  // far as a reported failure.
  EXPECT_EQ(Embed(PathOf("missing.pdf")), 0);
  EXPECT_FALSE(manager_.EmbedIndexInPDF({}));
  EXPECT_EQ(Embed(Sample().Write(PathOf("not-named-so"))), kProgressFailed);

  onProgress_ = [&](int32_t code) {
    if (code == kProgressEnded) return true;
    // Registering during a job must not replace its callback. If this one took over, its false
    // would stop the job, and no valid index would be found below.
    manager_.RegisterProgressProc([](int32_t, int32_t, void*, int32_t) { return false; }, nullptr);
    EXPECT_FALSE(manager_.EmbedIndexInPDF(HostPath(pdf_)));
    return true;
  };
  EXPECT_EQ(Embed(pdf_), kProgressEnded);
  EXPECT_EQ(StatusOf(pdf_), EmbeddedIndexStatus::kValid);
}

TEST_F(EmbeddingJobTest, AbortingAJobLeavesTheBackgroundIndexerItsFiles) {
  const fs::path other = TestPdf(std::vector<std::string>(50, "word")).Write(PathOf("other.pdf"));
  gpBackGroundIndexCreator->AddToStack(HostPath(other));
  // Waits until the indexer has taken up the other file but not finished it, so that both have
  // work under way when the job is aborted.
  plenavo::IdleUntil([&] { return CachedIndexOf(other).state == IndexState::kNotBuiltYet; });

  // Lets 5, 10, 20 and 30 pass and stops the job at 40.
  onProgress_ = [](int32_t code) { return code < 40; };
  Embed(pdf_);
  // If the indexer were already done, the rest would prove nothing about its files.
  ASSERT_EQ(CachedIndexOf(other).state, IndexState::kNotBuiltYet);
  plenavo::IdleUntilQuiet();
  // One hit for each of the 50 pages, so no part of the index was lost.
  EXPECT_EQ(IndexReader(CachedIndexOf(other).path).Positions("TO:word").size(), 50);
}

TEST_F(EmbeddingJobTest, EachRefusedAllocationEndsInAWholeIndexOrInNone) {
  // Each round lets one more allocation through than the last, until a whole job runs without a
  // refusal.
  for (uint64_t granted = 0;; ++granted) {
    SCOPED_TRACE(granted);
    // An earlier round may have embedded an index in spite of the refusal.
    WriteFile(pdf_.string(), original_);
    plenavo::RefuseAllocationAfter(granted);
    const int32_t end = Embed(pdf_);
    // Ends the refusals before the checks, which allocate memory themselves, and tells whether one
    // happened in this round.
    const bool refused = plenavo::RefuseAllocationAfter(std::nullopt);

    if (end == kProgressEnded) {
      ASSERT_EQ(StatusOf(pdf_), EmbeddedIndexStatus::kValid);
      const IndexReader index(Extract(pdf_));
      EXPECT_THAT(index.Positions("TO:beta"), ElementsAre(7));
      EXPECT_THAT(index.Positions("TO:gamma", 2), ElementsAre(3));
      EXPECT_EQ(index.Positions("ZORL_TitleO:Greek").size(), 1);
      // The date is stored as days since 1 January 1970: 30 years of 365 days and 7 leap days make
      // 10957 for 1 January 2000.
      EXPECT_EQ(index.NumberPositions("ZORL_ModDate", 10957).size(), 1);
      EXPECT_THAT(TemporaryFiles(), IsEmpty());
    } else {
      ExpectNoTrace();
    }
    // A document left open by an interrupted job would be met again by the next round.
    ASSERT_FALSE(host::FindOpenDocument(nullptr, HostPath(pdf_).get()));
    if (!refused) break;
  }
  EXPECT_EQ(codes_.back(), kProgressEnded);
}

}  // namespace
}  // namespace quelvix
