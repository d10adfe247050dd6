// The builder's dealings with the engine: one session for each data file.

#include "common/registry/index_paths.h"
#include "indexing/builder/index_builder.h"
#include "indexing/builder/index_folder.h"

namespace quelvix {
namespace {

// A data file is full when its session's temporary files have grown to this size.
constexpr uint32_t kFullSessionBytes = 0x40000000;
constexpr uint32_t kThreadProgressRange = 20;
constexpr char kUnfinishedRecordData = 'a';

}  // namespace

std::optional<std::string> CIndex::GetMDMainIndexPath() const {
  return GetFullPath(MainIndexPath(folder_));
}

bool CIndex::StartIndexing() {
  if (!settings_.createNewIndex) return CreateDistributedIndex();
  const std::optional<std::string> mainPath = GetMDMainIndexPath();
  // The order matters: the engine must be prepared before the index can be created, and the index
  // must exist before a session starts on it. A new index begins with data file 1.
  return mainPath && PrepareEngine() &&
         session_.CreateIndex(*mainPath, IndexingSession::Layout::kDataFiles) &&
         StartIndexingSession(1);
}

// Adds to an existing index by writing a further data file under a free number, and leaves the
// main index uncreated.
bool CIndex::CreateDistributedIndex() {
  const std::optional<int32_t> dataFile = FreeDataFileNumber(folder_);
  return dataFile && PrepareEngine() && StartIndexingSession(*dataFile);
}

bool CIndex::PrepareEngine() {
  const std::optional<std::string> folder = GetMDFolderPath(folder_);
  if (!folder || !session_.CreateManager()) return false;
  ixSetLocationForTemporaryFiles(folder->c_str());
  return true;
}

bool CIndex::StartIndexingSession(int32_t dataFile) {
  const std::optional<std::string> mainPath = GetMDMainIndexPath();
  const std::optional<std::string> folder = GetMDFolderPath(folder_);
  if (!mainPath || !folder || !session_.Start(*mainPath)) return false;
  if (!session_.NameDataFile(*folder, DataFileName(dataFile))) {
    // The session has started by now, so it must be given up before the failure is reported.
    session_.Abandon();
    return false;
  }
  isFirstRecord_ = true;
  return true;
}

// The limit is 1,073,741,824 bytes, and reaching it exactly counts as full.
bool CIndex::IsCurrentIndexFull() const { return session_.TemporaryBytes() >= kFullSessionBytes; }

CIndex::Result CIndex::IndexCloseThread(Stage next) {
  // `next` is the stage that work resumes in, so it is where the end of the thread has to be dealt
  // with.
  stage_ = next;
  session_.EndIndexingSessionOnThread(kThreadProgressRange, false);
  return Result::kMoreWork;
}

CIndex::Result CIndex::FinishLastDataFile() {
  stage_ = Stage::kOver;
  // When the session fails to finish, outcome_ keeps the value it had. The manager goes in both
  // cases, but after Finish, which belongs to its session.
  if (session_.Finish()) outcome_ = Result::kFinished;
  session_.DeleteManager();
  return outcome_;
}

bool CIndex::CloseIndex() {
  // Without stale records the index need not be opened.
  if (files_.stale.empty()) return true;

  const std::optional<std::string> mainPath = GetMDMainIndexPath();
  const std::optional<std::string> folder = GetMDFolderPath(folder_);
  if (!mainPath || !folder) return false;
  std::optional<RetrievalSession> retrieval = RetrievalSession::Open(*mainPath, *folder);
  if (!retrieval) return false;

  for (const size_t position : files_.stale) {
    int32_t status = kIxOk;
    // Record numbers start at 1, so the entry at position 0 is record 1. This holds as long as the
    // entries stand in the order of their records.
    ixDeleteRecordNum(retrieval->Manager(), static_cast<uint32_t>(position + 1), &status);
    // Deletions made before a failure stay counted in recordsDeleted.
    if (status < 0) return false;
    ++counts_.recordsDeleted;
  }
  return retrieval->Close();
}

// False means that a thread was still ending its session and has been told to cancel, so the
// caller has to ask again until it gets true.
bool CIndex::TerminateAllThreads() {
  if (!session_.IsEnding()) return true;
  session_.Cancel();
  return false;
}

void CIndex::AbortIndexingSession() {
  // Does nothing while a thread is ending the session, because the manager is in use until then.
  // TerminateAllThreads must have returned true first.
  if (session_.IsEnding()) return;
  CloseDocument();
  session_.DeleteManager();
  stage_ = Stage::kOver;
}

// The engine takes no record without a word and data.
void CIndex::EndUnfinishedSession() {
  if (stage_ != Stage::kIndexing) return;
  KeyWriter(session_.Indexer(), *stemmer_, KeyWriter::Target::kDocumentIndex).IndexPageMarker();
  // The marker above supplies the word. Data is added when a document is still open or the session
  // is at its first record.
  if (document_ || isFirstRecord_) CRecordData(session_.Indexer()).WriteChar(kUnfinishedRecordData);
  session_.End(IndexingSession::kFullRange);
}

}  // namespace quelvix
