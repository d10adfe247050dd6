// How documents get onto the background indexer's stack, and how they are called off.

#include "common/documents/document_facts.h"
#include "common/registry/cab_calls.h"
#include "common/registry/index_paths.h"
#include "indexing/background/background_indexer.h"
#include "indexing/pages/document_state.h"

namespace quelvix {

void BackGroundIndexCreator::AddToStack(QVBaseDocument viewerDoc, bool external) {
  if (!viewerDoc || !AcceptsItems()) return;
  const PDDoc doc = host::DocumentOf(viewerDoc);
  if (HasUnsavedChanges(doc)) return;
  // An item carries either the viewer's handle or a path. AbortIndexing has to look for it by the
  // same one.
  stack_.push_back(external ? BGIndexingItem{.externalDoc = viewerDoc}
                            : BGIndexingItem{.path = PathOfDocument(doc)});
}

void BackGroundIndexCreator::AddToStack(const CHXPathName& path) {
  if (AcceptsItems()) stack_.push_back({.path = path});
}

bool BackGroundIndexCreator::AcceptsItems() const {
  // With 2500 items one more is taken, and with 2501 none. Items that were called off count until
  // they are popped. A refused item is dropped without notice.
  return state_ != State::kInactive && stack_.size() < kMaxItems &&
         (temporaryIndex_ || CCabCalls::GetBGIndexingEnabled());
}

// They stay on the stack, and are dropped when their turn comes.
template <typename Predicate>
void BackGroundIndexCreator::InvalidateItems(Predicate matches) {
  for (BGIndexingItem& item : stack_) {
    if (item.valid && matches(item)) item.valid = false;
  }
}

void BackGroundIndexCreator::AbortIndexing(PDDoc doc) {
  if (!doc) return;
  // The current document was popped from the stack when it was taken up, so marking items would
  // not stop it.
  if (source_ && source_->Doc() == doc) {
    state_ = AbortCurrentDoc();
    return;
  }
  if (stack_.empty()) return;

  const QVBaseDocument viewerDoc = host::ViewerDocOf(doc);
  if (viewerDoc && host::IsExternalViewerDoc(viewerDoc)) {
    InvalidateItems([&](const BGIndexingItem& item) { return item.externalDoc == viewerDoc; });
  } else if (const CHXPathName path = PathOfDocument(doc)) {
    InvalidateItems([&](const BGIndexingItem& item) { return ComparePaths(item.path, path); });
  }
}

void BackGroundIndexCreator::AbortIndexing(QVBaseDocument viewerDoc) {
  if (!viewerDoc) return;
  const PDDoc doc = host::DocumentOf(viewerDoc);
  AbortIndexing(doc);
  if (stack_.empty() && !source_) return;

  // When the viewer shows a member of a collection that is not `doc` itself, the attachments of
  // `doc` stay queued.
  const bool showsAnother =
      host::ShowsCollectionMember(viewerDoc) && host::ShownCollectionMember(viewerDoc) != doc;
  if (!showsAnother) AbortIndexingOfChildDocsOfThisDoc(doc);
}

void BackGroundIndexCreator::AbortIndexingOfChildDocsOfThisDoc(PDDoc doc) {
  if (!doc) return;
  const CHXPathName parent = PathOfDocument(doc);
  // An attachment being indexed is given up at once, and queued ones are marked below. `doc`
  // itself is left alone, since a path is not its own carrier.
  if (source_ && IsChildBelongToThisParent(PathOfDocument(source_->Doc()), parent)) {
    state_ = AbortCurrentDoc();
  }
  InvalidateItems(
      [&](const BGIndexingItem& item) { return IsChildBelongToThisParent(item.path, parent); });
}

}  // namespace quelvix
