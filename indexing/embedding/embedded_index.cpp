// Whether a document's embedded index still fits it, and how the index is removed.

#include "common/documents/document_facts.h"
#include "common/registry/index_properties.h"
#include "indexing/embedding/embed_index.h"
#include "indexing/embedding/embedded_form.h"
#include "support/alerts/alert.h"

namespace quelvix {

EmbeddedIndexStatus CEmbedIndex::GetEmbeddedIndexStatus(PDDoc doc) {
  if (!doc) return EmbeddedIndexStatus::kNoDocument;
  const std::optional<ZamObj> entry = FindIndexEntry(doc);
  if (!entry) return EmbeddedIndexStatus::kNone;

  const std::optional<std::string> id = miPDDocGetModIDString(doc);
  // Testing `id` first matters: two empty optionals compare equal, so a document and an entry that
  // both lack an identifier would otherwise pass as valid. An entry not yet stamped is stale.
  return id && id == StoredModIdOf(*entry) ? EmbeddedIndexStatus::kValid
                                           : EmbeddedIndexStatus::kStale;
}

bool CEmbedIndex::DoesContainValidEmbeddedIndex(PDDoc doc) {
  // A host error while reading the entry counts as no valid index.
  return GuardedOr(false,
                   [doc] { return GetEmbeddedIndexStatus(doc) == EmbeddedIndexStatus::kValid; });
}

bool CEmbedIndex::DoesContainValidEmbeddedIndex(QVBaseDocument viewerDoc) {
  return viewerDoc && DoesContainValidEmbeddedIndex(host::DocumentOf(viewerDoc));
}

bool CEmbedIndex::RemoveIndexFromPDF(PDDoc doc, bool showNote, bool save) {
  if (!doc) return false;
  const std::optional<ZamObj> entry = FindIndexEntry(doc);
  if (!entry && showNote) CAlert::Error(IDS_EMBEDDEDINDEX_NOTFOUND);
  // True here means that there was nothing to remove or that the entry is flagged to stay, so true
  // does not prove a removal.
  if (!entry || IsFreshIndex(*entry)) return true;

  RemoveIndexEntry(doc);
  host::AddDocumentFlags(doc, kDocPrivateDataChanged);
  if (showNote) CAlert::Note(IDS_EMBEDDEDINDEX_REMOVED);
  // An incremental save would only append, leaving the old streams in the file. A failed save
  // gives false.
  return !save || !Guarded([doc] { host::SaveDocument(doc, kSaveWhole | kSaveCollectGarbage); });
}

bool CEmbedIndex::RemoveIndexFromPDF(const CHXPathName& path) const {
  // The opened document is a temporary that lives until the whole expression ends, so it stays
  // open during the removal.
  return path && RemoveIndexFromPDF(TryOpenDocument(path).get(), !silent_, silent_);
}

// Compares no identifiers, shows no note and changes only the open document; saving is left to the
// caller.
bool CEmbedIndex::DetectAndCleanupObsoleteEmbeddedIndex(PDDoc doc) {
  return RemoveIndexFromPDF(doc, false, false);
}

OwnedObjectFile CEmbedIndex::OpenZamIndex(const CHXPathName& definition) {
  return GuardedOr(nullptr, [&] { return CIndexProperties::OpenZamIndex(definition); });
}

}  // namespace quelvix
