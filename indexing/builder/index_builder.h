// Builds an index over documents and their attachments, a small step at a time.

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "indexing/builder/file_list.h"
#include "indexing/builder/record_writer.h"
#include "indexing/session/indexing_session.h"

namespace quelvix {

// Call OpenIndex, AddToFileList for each document, IndexData until it has no more work, and then
// CloseIndex. Each document becomes the next record. After a host error, abort the build.
class CIndex : public CmiAlloc {
 public:
  enum class Result {
    kMoreWork = 0,
    kFinished = 1,
    kNothingToIndex = 2,
    kStopped = 3,  // By the progress procedure.
    kFailed = 4,
  };

  struct Settings {
    CIndexOptions options;
    // The words of these structure elements are indexed under the element's name too.
    std::vector<HXAtom> interestingTags;
    // Without it, the build adds a data file to the index that the folder holds.
    bool createNewIndex = true;
  };

  struct Counts {
    int32_t filesAdded = 0;
    int32_t documentsIndexed = 0;
    int32_t attachmentsIndexed = 0;
    int32_t pagesIndexed = 0;
    int32_t documentsSkipped = 0;
    int32_t recordsDeleted = 0;
    int32_t dummyWords = 0;  // No page is followed by any.
  };

  CIndex() = default;
  explicit CIndex(Settings settings) : settings_(std::move(settings)) {}
  // Ends a session that is still open, with whatever it holds.
  ~CIndex();

  // The folder must exist.
  void OpenIndex(const CHXPathName& folder, int32_t pagesPerStep);
  // The engine's number of the language in which words are stemmed, or 0.
  static uint32_t GetStemmingLocale();
  std::optional<std::string> GetMDMainIndexPath() const;

  bool AddToFileList(const CHXPathName& path, bool skipSecurity, const Progress& progress = {});
  FileList& Files() { return files_; }

  // Opens the next document, indexes a few of its pages or looks after the closing thread.
  Result IndexData(const Progress& progress = {});
  bool IsWaitingOnThread() const { return session_.IsEnding(); }
  // Whether the build failed because the volume has, or would have, no room for it.
  bool RanOutOfSpace() const;
  // Deletes the records of the stale entries.
  bool CloseIndex();
  Counts GetCounts() const;

  // Asks the closing thread to stop, without waiting. True once none runs.
  bool TerminateAllThreads();
  // Throws the build away. Does nothing while the closing thread runs.
  void AbortIndexingSession();

  // A file that is not a PDF has neither security nor unsaved changes.
  static bool IsNonPDFSecuredDoc(const CHXPathName& /*path*/) { return false; }
  static bool IsNonPDFDocDirty(const CHXPathName& /*path*/) { return false; }
  // The builder shows nothing. Its client learns of an engine error from IndexData.
  static void DisplayZephrelErrorMessage(int32_t /*status*/) {}

 private:
  enum class Stage { kListing, kIndexing, kEndingFullDataFile, kEndingLastDataFile, kOver };

  Result Analyze();
  Result StartNextDocument(const Progress& progress);
  Result IndexPages(const Progress& progress);
  bool ReportPage(const Progress& progress) const;
  int32_t DocumentProgress() const;
  bool FinishDocument();
  void CloseDocument();
  bool HasRoomForPage();

  bool StartIndexing();
  bool CreateDistributedIndex();
  bool PrepareEngine();
  bool StartIndexingSession(int32_t dataFile);
  bool IsCurrentIndexFull() const;
  Result IndexCloseThread(Stage next);
  Result FinishLastDataFile();
  void EndUnfinishedSession();

  Settings settings_;
  CHXPathName folder_;
  int32_t pagesPerStep_ = 1;
  FileList files_;
  Counts counts_;
  Stage stage_ = Stage::kListing;
  bool volumeIsFull_ = false;
  Result outcome_ = Result::kFailed;  // Once the stage is kOver.

  IndexingSession session_;
  bool isFirstRecord_ = true;  // Of the session.
  std::optional<CStemmer> stemmer_;
  std::optional<WordRules> rules_;

  size_t taken_ = 0;  // Of the entries to index. The current document is the last of them.
  bool inCollection_ = false;
  std::unique_ptr<ListedDocument> document_;
  std::optional<RecordWriter> writer_;
};

}  // namespace quelvix
