// Builds the cached index of one document after the other, a small step at a time.

#pragma once

#include <memory>

#include "host/api/types.h"

namespace quelvix {

class CHXPathName;

// A cache file appears under its key only when it is complete. Until then the key's state is
// IndexState::kNotBuiltYet, and a document whose key is in any state but kNone is passed over.
class BackGroundIndexCreator {
 public:
  // A temporary indexer builds the index of kTemporaryIndexKey, in place of any that was left, and
  // works even while background indexing is disabled. An urgent one asks for round-robin
  // scheduling of the thread that ends its sessions.
  BackGroundIndexCreator(bool temporary, bool urgent);
  // Aborts the current document.
  ~BackGroundIndexCreator();

  // The document that was added last is indexed first. An external document is one that another
  // program holds, and is read through the viewer.
  void AddToStack(QVBaseDocument viewerDoc, bool external);
  void AddToStack(const CHXPathName& path);

  // Takes one step. True when there is nothing left to do.
  bool IdleTimeDoSomeWork();
  bool IsWaitingOnThread() const;

  void AbortIndexing(PDDoc doc);
  // Stops the document's attachments too.
  void AbortIndexing(QVBaseDocument viewerDoc);
  void AbortIndexingOfChildDocsOfThisDoc(PDDoc doc);

  // Gives up the current document and the engine.
  void Terminate();
};

inline std::unique_ptr<BackGroundIndexCreator> gpBackGroundIndexCreator;

}  // namespace quelvix
