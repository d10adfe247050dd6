// Builds the cached index of one document after the other, a small step at a time.

#pragma once

#include <memory>
#include <optional>

#include "indexing/background/cached_document_writer.h"
#include "indexing/background/queued_document.h"
#include "indexing/cache/pending_index.h"
#include "indexing/session/indexing_session.h"

namespace quelvix {

// A cache file appears under its key only when it is complete. Until then the key's state is
// IndexState::kNotBuiltYet, and a document whose key is in any state but kNone is passed over.
class BackGroundIndexCreator : public CmiAlloc {
 public:
  static constexpr size_t kMaxItems = 2501;

  // A temporary indexer builds the index that it is given, in place of any file of its name, and
  // works even while background indexing is disabled. An urgent one asks for round-robin
  // scheduling of the thread that ends its sessions.
  BackGroundIndexCreator(std::optional<CachedIndex> temporaryIndex, bool urgent)
      : temporaryIndex_(std::move(temporaryIndex)), urgent_(urgent) {}
  ~BackGroundIndexCreator() { AbortCurrentDoc(); }

  // The document that was added last is indexed first. An external document is one that another
  // program holds, and is read through the viewer.
  void AddToStack(QVBaseDocument viewerDoc, bool external);
  void AddToStack(const CHXPathName& path);

  // Takes one step. True when there is nothing left to do. A host error costs the current document.
  bool IdleTimeDoSomeWork();
  bool IsWaitingOnThread() const { return state_ == State::kWaitForThread; }
  // Whether, since it was made, it gave up a document because the engine could not write the
  // index, which is most likely for want of room.
  bool RanOutOfSpace() const { return session_.LastError() == kIxWriteError || couldNotWrite_; }

  void AbortIndexing(PDDoc doc);
  // Stops the document's attachments too.
  void AbortIndexing(QVBaseDocument viewerDoc);
  void AbortIndexingOfChildDocsOfThisDoc(PDDoc doc);

  // Gives up the current document and the engine.
  void Terminate();

 private:
  // In the order in which a document passes through them.
  enum class State {
    kInactive,  // Without an engine, for good.
    kNew,
    kIdle,
    kSetUp,
    kWaitForWordFinder,
    kStartPass,
    kIndexWords,
    kEndPass,
    kCloseDocument,
    kStartThread,
    kWaitForThread,
    kAbort,
  };

  static int32_t MyPDDocRequestEntireFileProc(PDDoc doc, PDRequestStatus status, void* self);

  bool AcceptsItems() const;
  template <typename Predicate>
  void InvalidateItems(Predicate matches);

  // Each step answers the next state.
  State TakeStep();
  State Initialize();
  State DoIdleWork();
  State DoSetupDocForIndexing();
  State DoGrabWordsFromOnePage();
  State DoIndexWordsFromOnePage();
  State DoReleaseWordsFromOnePage();
  State DoCloseDoc();
  State DoCloseIndexOnThread();
  State DoUpdateCacheInfo();
  State AbortCurrentDoc();

  bool MustAbort() const;

  enum class Arrival { kPending, kArrived, kFailed };

  const std::optional<CachedIndex> temporaryIndex_;
  const bool urgent_;
  State state_ = State::kNew;
  miVector<BGIndexingItem> stack_;
  IndexingSession session_;
  std::unique_ptr<CStemmer> stemmer_;

  std::optional<SourceDocument> source_;
  Arrival entireFile_ = Arrival::kPending;
  std::optional<PendingIndex> index_;
  std::optional<CachedDocumentWriter> writer_;
  bool couldNotWrite_ = false;  // The writer of a document that was given up could not.
};

inline std::unique_ptr<BackGroundIndexCreator> gpBackGroundIndexCreator;

}  // namespace quelvix
