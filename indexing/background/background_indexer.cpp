// The background indexer's steps. Its stack is in background_stack.cpp.

#include "indexing/background/background_indexer.h"

#include <algorithm>

#include "common/registry/index_paths.h"
#include "indexing/pages/document_state.h"

namespace quelvix {

bool BackGroundIndexCreator::IdleTimeDoSomeWork() {
  if (state_ == State::kInactive) return true;
  // This covers kNew as well as kIdle, so the engine is not created before there is an item. Past
  // kIdle an empty stack does not end the work, since the current document has left the stack
  // already.
  if (state_ <= State::kIdle && stack_.empty()) return true;

  if (const std::optional<HXError> error = CatchError([this] { state_ = TakeStep(); })) {
    // A step that raised has not assigned state_, so AbortCurrentDoc still sees the state in which
    // it failed. The caller gets the error after the clean-up and can go on with the next item.
    state_ = AbortCurrentDoc();
    Raise(*error);
  }
  return false;
}

// Nothing leads out of kInactive: IdleTimeDoSomeWork returns at once and AcceptsItems refuses new
// items.
void BackGroundIndexCreator::Terminate() {
  AbortCurrentDoc();
  session_.DeleteManager();
  state_ = State::kInactive;
}

BackGroundIndexCreator::State BackGroundIndexCreator::TakeStep() {
  // The engine has one temporary folder for all sessions, and an embedding job points it at a
  // folder that goes when the job does.
  SetZephrelTempFolder();

  switch (state_) {
    case State::kInactive: break;
    case State::kNew: return Initialize();
    case State::kIdle: return DoIdleWork();
    case State::kSetUp: return DoSetupDocForIndexing();
    case State::kWaitForWordFinder:
      return writer_->IsWordFinderReady() ? State::kStartPass : state_;
    case State::kStartPass: return DoGrabWordsFromOnePage();
    case State::kIndexWords: return DoIndexWordsFromOnePage();
    case State::kEndPass: return DoReleaseWordsFromOnePage();
    case State::kCloseDocument: return DoCloseDoc();
    case State::kStartThread: return DoCloseIndexOnThread();
    case State::kWaitForThread: return session_.IsEnding() ? state_ : DoUpdateCacheInfo();
    case State::kAbort: return AbortCurrentDoc();
  }
  return state_;
}

BackGroundIndexCreator::State BackGroundIndexCreator::Initialize() {
  return session_.CreateManager() ? State::kIdle : State::kInactive;
}

BackGroundIndexCreator::State BackGroundIndexCreator::DoIdleWork() {
  // The stack cannot be empty here, because IdleTimeDoSomeWork returns before a step in that case.
  // An item that was called off, or cannot be opened, uses up this step and leaves source_ empty,
  // as it was on entry.
  const BGIndexingItem item = std::move(stack_.back());
  stack_.pop_back();
  if (item.valid) source_ = SourceDocument::Open(item);
  if (!source_) return State::kIdle;

  // Set before the request is made: the host may answer from inside it, and a later assignment
  // would wipe out that answer.
  entireFile_ = source_->IsExternal() ? Arrival::kPending : Arrival::kArrived;
  if (source_->IsExternal()) {
    host::RequestEntireFile(source_->Doc(), host::Bound(MyPDDocRequestEntireFileProc), this);
  }
  return State::kSetUp;
}

// The host may call this from inside the request, so it only takes note.
int32_t BackGroundIndexCreator::MyPDDocRequestEntireFileProc(PDDoc doc, PDRequestStatus status,
                                                             void* self) {
  auto& indexer = *static_cast<BackGroundIndexCreator*>(self);
  // An answer may come after its document was given up, and must not change the state of the next
  // one.
  if (!indexer.source_ || indexer.source_->Doc() != doc) return 0;
  if (status == kRequestArrived) indexer.entireFile_ = Arrival::kArrived;
  if (status == kRequestCancelled || status == kRequestFailed) {
    indexer.entireFile_ = Arrival::kFailed;
  }
  return 0;
}

BackGroundIndexCreator::State BackGroundIndexCreator::DoSetupDocForIndexing() {
  if (entireFile_ == Arrival::kPending) return State::kSetUp;
  if (entireFile_ == Arrival::kFailed || source_->IsGone()) return AbortCurrentDoc();

  // A temporary index is built whatever its state. The session has to be started before the writer
  // is made, because the writer takes the session's indexer.
  const CachedIndex cached =
      temporaryIndex_ ? *temporaryIndex_ : miPDDocGetIndexPath(source_->Doc());
  const bool isWanted = temporaryIndex_ || cached.state == IndexState::kNone;
  if (cached.key.empty() || !isWanted || !index_.emplace(cached).Start(session_)) {
    return AbortCurrentDoc();
  }

  // A host error here ends in kAbort and is not passed on to the caller. The stemmer is kept for
  // later documents.
  const HXError error = Guarded([this] {
    if (!stemmer_) stemmer_ = std::make_unique<CStemmer>();
    writer_.emplace(source_->Doc(), source_->PageCount(), session_.Indexer(), *stemmer_);
  });
  return error ? State::kAbort : State::kWaitForWordFinder;
}

BackGroundIndexCreator::State BackGroundIndexCreator::DoGrabWordsFromOnePage() {
  if (MustAbort() || Guarded([this] { writer_->StartPass(); })) return State::kAbort;
  return State::kIndexWords;
}

BackGroundIndexCreator::State BackGroundIndexCreator::DoIndexWordsFromOnePage() {
  // Asked again before every slice, since the document can be closed or saved between two steps.
  if (MustAbort()) return State::kAbort;
  return writer_->IndexWords() ? State::kEndPass : State::kIndexWords;
}

BackGroundIndexCreator::State BackGroundIndexCreator::DoReleaseWordsFromOnePage() {
  writer_->EndPass();
  if (writer_->Failed()) return State::kAbort;
  if (writer_->IsPastLastPage()) {
    return writer_->StoreRecord() ? State::kCloseDocument : State::kAbort;
  }
  // Page 0 comes up once, after the document-level pass, and the word finder must then be ready
  // for pages. A document of three pages has a document-level pass and passes for pages 0, 1 and
  // 2; the page is then 3, and the record is stored.
  return writer_->Page() == 0 ? State::kWaitForWordFinder : State::kStartPass;
}

BackGroundIndexCreator::State BackGroundIndexCreator::DoCloseDoc() {
  // The writer works on the source's document, so it goes first. index_ stays, because
  // DoUpdateCacheInfo still has to publish it.
  writer_.reset();
  source_.reset();
  return State::kStartThread;
}

BackGroundIndexCreator::State BackGroundIndexCreator::DoCloseIndexOnThread() {
  session_.EndIndexingSessionOnThread(IndexingSession::kFullRange, urgent_);
  return State::kWaitForThread;
}

BackGroundIndexCreator::State BackGroundIndexCreator::DoUpdateCacheInfo() {
  if (session_.Finish()) index_->Publish();
  index_.reset();
  return State::kIdle;
}

BackGroundIndexCreator::State BackGroundIndexCreator::AbortCurrentDoc() {
  // The status has to be read before the writer is destroyed.
  if (writer_ && writer_->Status() == kIxWriteError) couldNotWrite_ = true;
  session_.Abandon();
  index_.reset();
  writer_.reset();
  source_.reset();
  // A document in progress leads back to kIdle, while kNew and kInactive stay as they are.
  // Answering kIdle from kNew would skip the creation of the engine.
  return std::min(state_, State::kIdle);
}

bool BackGroundIndexCreator::MustAbort() const {
  return source_->IsGone() || !ReadsLikeItsFile(source_->Doc());
}

}  // namespace quelvix
