/*
 * Turns a queued item into an open document, and can tell later whether that is still the document
 * that was opened. SourceDocument::Open gets it from its path or from the viewer, applies the
 * security rules, and notes the page count and the modification identifier. IsGone compares that
 * identifier with the present one.
 */
#include "indexing/background/queued_document.h"

#include "common/documents/attachments.h"
#include "common/documents/book_keeper.h"
#include "common/documents/document_facts.h"
#include "common/registry/index_paths.h"
#include "indexing/cache/secured.h"

namespace quelvix {
namespace {

// A document is indexed only when it has more pages.
constexpr int32_t kMinimumPageCount = 0;

RetainedDocument DocumentOf(const BGIndexingItem& item) {
  // The temporary handle lives until the end of the statement, so Retain works on a document that
  // is still open.
  if (!item.externalDoc) return Retain(TryOpenDocument(item.path).get());
  if (!host::IsViewerReadyFor(kBackgroundWork) || host::IsViewerDocClosing(item.externalDoc)) {
    return nullptr;
  }
  return Retain(host::DocumentOf(item.externalDoc));
}

bool ValidateSecurityRestrictions(PDDoc doc, const CHXPathName& path) {
  if (IsCertifiedOrSecuredDoc(doc) && !IsEncryptedOnlyForAttachments(doc)) return false;
  return !LiesInSecuredDoc(path);
}

}  // namespace

bool IsChildBelongToThisParent(const CHXPathName& child, const CHXPathName& parent) {
  if (!IsPathAnAttachment(child)) return false;
  const CHXPathName carrier = CarrierPathOf(child);
  // For c attached to b attached to a, the carrier of c is b, which is not a, so b is tried next
  // and its carrier matches. The search ends at a path that is not an attachment or has no
  // carrier.
  return carrier && (ComparePaths(carrier, parent) || IsChildBelongToThisParent(carrier, parent));
}

std::optional<SourceDocument> SourceDocument::Open(const BGIndexingItem& item) {
  SourceDocument source;
  source.doc_ = DocumentOf(item);
  source.viewerDoc_ = item.externalDoc;
  if (!source.doc_) return std::nullopt;

  const CHXPathName path = PathOfDocument(source.Doc());
  if (gpSPDDocBookKeeper && IsPathAnAttachment(path)) {
    gpSPDDocBookKeeper->BookKeepParentDocOfAttachment(path);
  }
  if (!ValidateSecurityRestrictions(source.Doc(), path)) return std::nullopt;

  // A host error here means no document, and is not passed on.
  const HXError error = Guarded([&] {
    source.pageCount_ = host::CountPages(source.Doc());
    source.identifier_ = IdentifierOf(source.Doc());
  });
  if (error || source.pageCount_ <= kMinimumPageCount) return std::nullopt;
  return source;
}

bool SourceDocument::IsGone() const {
  return (viewerDoc_ && host::IsViewerDocClosing(viewerDoc_)) || IdentifierOf(Doc()) != identifier_;
}

SourceDocument::Identifier SourceDocument::IdentifierOf(PDDoc doc) {
  Identifier id;
  // Bytes that the host does not fill stay zero, so two identifiers can be compared whole.
  id.length = host::DocumentId(doc, kModificationId, id.bytes.data(), std::ssize(id.bytes));
  return id;
}

}  // namespace quelvix
