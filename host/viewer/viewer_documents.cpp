/*
 * Holds the documents on show in one list and answers the host's viewer calls from it. A QVDoc is
 * the address of a list element, so it stays good while other documents open and close, which a
 * vector would not allow. Open appends an element and announces it, and CloseViewerDoc marks,
 * announces, closes and removes it. ProvideViewerDocCalls connects these functions to the host's
 * calls.
 */
#include "host/viewer/viewer_documents.h"

#include <algorithm>
#include <list>
#include <vector>

#include "host/core/lasting.h"
#include "host/core/notifications.h"
#include "host/core/tables.h"
#include "host/files/path.h"
#include "host/viewer/alerts.h"

namespace plenavo {
namespace {

// The active one is the last.
std::list<QVDocRec>& OpenDocs() { return Lasting<std::list<QVDocRec>>(); }

QVDoc ViewerDocOf(PDDoc doc) {
  const auto found = std::ranges::find(OpenDocs(), doc, &QVDocRec::doc);
  return found == OpenDocs().end() ? nullptr : &*found;
}

// Compares addresses without reading through `doc`, so a handle whose element has been removed may
// still be asked about, and counts as closing.
HXBool IsClosing(QVDoc doc) {
  return std::ranges::none_of(
      OpenDocs(), [doc](const QVDocRec& open) { return &open == doc && !open.isClosing; });
}

QVDoc Open(HXPathName path, HXFileSys fileSys, HXText /*title*/, QVDocOpenParams /*params*/) {
  PDDoc doc = host::OpenDocument(path, fileSys, nullptr, true);
  // The document is on show already, so the open just made is balanced by a close. The shown one
  // keeps its place in the list and does not become the active one.
  if (QVDoc shown = ViewerDocOf(doc)) {
    host::CloseDocument(doc);
    return shown;
  }
  QVDoc opened = &OpenDocs().emplace_back(QVDocRec{doc});
  Notify(host::kDocumentDidOpen, opened, 0);
  return opened;
}

void Visit(QVDocVisitor visit, void* data) {
  // The visitor may open or close documents, so the walk goes over a copy of the handles. Those
  // closed meanwhile are skipped by IsClosing, and those opened meanwhile are not visited.
  std::vector<QVDoc> docs;
  for (QVDocRec& doc : OpenDocs()) docs.push_back(&doc);
  for (QVDoc doc : docs) {
    if (!IsClosing(doc) && !visit(doc, data)) return;
  }
}

template <uint32_t kFlags>
HXBool Save(QVDoc doc) {
  const auto error = Try([doc] { host::SaveDocument(doc->doc, kFlags); });
  if (!error) return true;
  const std::string name = host::FileOfDocument(doc->doc)->path->DisplayText();
  Alert alert{kIconError, kHostTitle, name + " could not be saved: " + error->what(), {"OK"}};
  Present(alert);
  return false;
}

}  // namespace

void CloseViewerDoc(QVDoc doc) {
  // Set before the notification, so that a listener that asks IsClosing gets true. The element
  // goes last, because the steps before it still use it, and it goes even when the host fails to
  // close the document.
  doc->isClosing = true;
  Notify(host::kDocumentWillClose, doc);
  Try([doc] { host::CloseDocument(doc->doc); });
  OpenDocs().remove_if([doc](const QVDocRec& open) { return &open == doc; });
}

void CloseViewerDocs() {
  while (!OpenDocs().empty()) CloseViewerDoc(&OpenDocs().back());
}

void ProvideViewerDocCalls() {
  Provide(host::OpenInViewer, Open);
  Provide(host::ActiveViewerDoc, [] { return OpenDocs().empty() ? nullptr : &OpenDocs().back(); });
  Provide(host::VisitViewerDocs, Visit);
  Provide(host::ViewerDocOf, ViewerDocOf);
  Provide(host::DocumentOf, [](QVDoc doc) { return doc->doc; });
  Provide(host::KindOfViewerDoc, [](QVDoc doc) { return doc->kind; });
  Provide(host::IsExternalViewerDoc,
          [](QVDoc doc) -> HXBool { return doc->kind == kViewedInBrowser; });
  Provide(host::IsViewerDocClosing, IsClosing);
  Provide(host::IsOperationAllowed, [](QVDoc doc, int32_t object, PDOperation operation) -> HXBool {
    // The host answers 0 when the operation is permitted.
    return host::CheckPermission(doc->doc, object, operation, nullptr) == 0;
  });
  Provide(host::SaveViewerDoc, Save<kSaveIncremental>);
  Provide(host::SaveViewerDocWhole, Save<kSaveWhole | kSaveCollectGarbage>);

  // Each document is shown itself, in one view.
  Provide(host::IsViewerDocHidden, [](QVDoc, uint32_t) -> HXBool { return false; });
  Provide(host::ShowsCollectionMember, [](QVDoc) -> HXBool { return false; });
  Provide(host::ShownCollectionMember, [](QVDoc) -> PDDoc { return nullptr; });
  Provide(host::CountPageViews, [](QVDoc) { return 1; });
  Provide(host::PageViewAt, [](QVDoc doc, int32_t) { return &doc->pageView; });
  Provide(host::LayoutOfPageView, [](QVPageView view) { return view->layout; });
}

}  // namespace plenavo
