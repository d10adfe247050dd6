/*
 * Runs the life of the single open index. Open and LoadIndex first close the previous index, then
 * build an OpenIndex around the main file; StartRetrievalSession loads its partitions, and Close
 * saves changed deletions before it drops everything. Accessors check for an open index or a
 * running session before they touch it.
 */
#include "engine/core/manager/index_manager.h"

#include <sys/stat.h>

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

bool IsSymbolicLink(const std::string& path) {
  struct stat facts {};
  return ::lstat(path.c_str(), &facts) == 0 && S_ISLNK(facts.st_mode);
}

}  // namespace

void IndexManagerT::Create(const IndexCreationParametersT& params) const {
  Require(IsListMode(params.options.indexType), kIxBadParameter);
  MainFile::Create(params.path, format_, params.options, resetTime_);
}

void IndexManagerT::Open(const std::string& path, OpenMode mode) {
  Close();
  auto file = std::make_unique<FileClassT>(path);
  // A failed update turns the mode into kReadOnly, and the next condition makes the second
  // attempt. The changed mode is remembered, so ReloadIndex asks for read-only access as well.
  if (mode == OpenMode::kUpdate && !file->Open(mode)) mode = OpenMode::kReadOnly;
  if (!file->IsOpen() && !file->Open(mode)) {
    throw StatusError{mode == OpenMode::kReadOnlyNoLinks && IsSymbolicLink(path) ? kIxFileIsLink
                                                                                 : kIxFileNotFound};
  }
  openedWith_ = mode;
  Require(file->Seek(kIndexHeaderPosition), kIxSeekError);
  // The new index stays local until its header and deleted records have been read, so a file that
  // fails here leaves the manager without an index.
  auto index = std::make_unique<OpenIndex>(std::move(file), resetTime_, baseDirectory_);
  index->mainFile.ReadDeletedRecords(index->deleted);
  format_ = index->mainFile.Header().format;
  index_ = std::move(index);
}

void IndexManagerT::LoadIndex(std::unique_ptr<FileClassT> file) {
  Close();
  index_ = std::make_unique<OpenIndex>(std::move(file), resetTime_, baseDirectory_);
  format_ = index_->mainFile.Header().format;
}

void IndexManagerT::Close() {
  if (!index_) return;
  FileClassT& file = index_->mainFile.File();
  // Saving comes before anything is torn down: if it throws, the index and its deletions are still
  // there for another attempt.
  if (index_->deleted.Changed() && !file.IsReadOnly()) {
    index_->mainFile.SaveDeletedRecords(index_->deleted);
  }
  // The result is kept because the file goes away with the index. Clearing before the check means
  // that even kIxCannotClose leaves no index open.
  const bool closed = file.Close();
  ClearIndexManager();
  ResetIndexManager();
  Require(closed, kIxCannotClose);
}

void IndexManagerT::ReloadIndex() {
  const FileClassT& file = Index().mainFile.File();
  // The name must outlive the file.
  Open(std::string(file.Name()), openedWith_);
}

void IndexManagerT::SetBaseDirectory(std::string_view directory) {
  baseDirectory_ = directory.substr(0, kIxPathBufferSize - 1);
}

void IndexManagerT::IMStartIndexingSession(IndexerT& indexer) {
  MainFile& mainFile = Index().mainFile;
  // The header is marked first, so a read-only index throws before the indexer has been started.
  mainFile.MarkSessionStarted();
  indexer.StartTextIndexingSession(mainFile.Header().options);
}

void IndexManagerT::StartRetrievalSession() {
  Index().retrieving = true;
  index_->partitions.Load();
}

void IndexManagerT::EndRetrievalSession() {
  if (!index_) return;
  index_->retrieving = false;
  index_->partitions.Unload();
}

OpenIndex& IndexManagerT::Index() {
  Require(index_ != nullptr, kIxIndexNotLoaded);
  return *index_;
}

void IndexManagerT::RequireRetrievalSession() const {
  Require(index_ && index_->retrieving, kIxNotReadyForSearching);
}

const ZephrelRecordDeleterT& IndexManagerT::DeletedRecords() const {
  RequireRetrievalSession();
  return index_->deleted;
}

ZephrelRecordDeleterT& IndexManagerT::DeletedRecordsToChange() {
  // The session check comes first because it also proves that there is an index to ask about
  // writing.
  RequireRetrievalSession();
  index_->mainFile.RequireWritable();
  return index_->deleted;
}

OptimizationControl& IndexManagerT::Optimization() {
  if (!optimization_) optimization_ = std::make_unique<OptimizationControl>(Index());
  return *optimization_;
}

void IndexManagerT::ClearIndexManager() {
  // The optimization control was built on the open index, so it must be destroyed before it.
  optimization_.reset();
  index_.reset();
}

void IndexManagerT::ResetIndexManager() {
  // Headers written later for this manager's index get a stamp greater than this time.
  resetTime_ = CurrentTime();
  baseDirectory_.clear();
}

Retrieval IndexManagerT::Retrieve() const {
  // Without an open index Readers is empty too, so this check also guards the uses of index_
  // below.
  Require(!Readers().empty(), kIxNotReadyForSearching);
  return {Readers(), index_->deleted, index_->mainFile.Header().options};
}

}  // namespace zephrel
