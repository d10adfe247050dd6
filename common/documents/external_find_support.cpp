/*
 * Supplies the callbacks through which the host's word finder reads a file that is not PDF.
 * Creation makes a FindState that looks up the document's extractor, each request for text takes
 * the next piece from it, and destruction deletes the state. The extractor belongs to
 * gpNonPDFDocManager and is only borrowed here. A document without one still gets a state, but
 * yields no text.
 */
#include "common/documents/external_find_support.h"

#include "common/documents/non_pdf_documents.h"

namespace quelvix {
namespace {

struct FindState : CmiAlloc {
  void* owner = nullptr;
  PDDoc doc = nullptr;
  CNonPDFTextExtract* extractor = nullptr;
  HostBlock<void> text;  // The piece that the host is reading.
};

CNonPDFTextExtract* ExtractorOf(PDDoc doc) {
  if (!gpNonPDFDocManager || !doc || host::CountPages(doc) != 0) return nullptr;
  return gpNonPDFDocManager->GetTextExtractorObjForThisPDDocHandle(doc);
}

void* ExternalDocCreateProc(void* owner, PDDoc doc) {
  if (!owner) return nullptr;
  auto state = std::make_unique<FindState>();
  state->owner = owner;
  state->doc = doc;
  state->extractor = ExtractorOf(doc);
  // Ownership passes to the host, which gives the state back to ExternalDocDestroyProc.
  return state.release();
}

void ExternalDocDestroyProc(void* state) { delete static_cast<FindState*>(state); }

HXBool ExternalDocResetProc(void* state) {
  if (state) static_cast<FindState*>(state)->text.reset();
  return state != nullptr;
}

int32_t ExternalDocNextTextProc(void* opaqueState, int32_t /*page*/, int32_t /*field*/,
                                int32_t /*flags*/, void** text) {
  *text = nullptr;
  auto* state = static_cast<FindState*>(opaqueState);
  if (!state || !state->extractor) return 0;
  // The previous piece is freed only now, since the host may read it until it asks for the next
  // one.
  state->text.reset();
  // The file may have been removed since the state was made.
  if (ExtractorOf(state->doc) != state->extractor) return 0;

  std::optional<CNonPDFTextExtract::Text> next = state->extractor->NextText();
  // A failure is raised because a returned 0 would look like the ordinary end of the text.
  if (!next) Raise(kErrorWithoutCode);
  state->text = std::move(next->units);
  *text = state->text.get();
  return next->length;
}

HXBool ExternalDocTrueProc(void* /*state*/) { return true; }

HXBool ExternalDocFalseProc(void* /*state*/) { return false; }

ZamObj ExternalDocNullObjProc(void* /*state*/) { return host::NullObject(); }

}  // namespace

const HXFindSupport kExternalDocFindSupport = {
    .size = sizeof(HXFindSupport),
    .kindName = kContentKindNames[kContentExternal],
    .isDocumentLevel = true,
    .create = ExternalDocCreateProc,
    .destroy = ExternalDocDestroyProc,
    .reset = ExternalDocResetProc,
    .hasText = ExternalDocTrueProc,
    .nextText = ExternalDocNextTextProc,
    .canHighlight = ExternalDocFalseProc,
    .objectOfText = ExternalDocNullObjProc,
    .isSearchable = ExternalDocTrueProc,
};

void RegisterExternalDocFindSupport() { host::RegisterFindSupport(&kExternalDocFindSupport); }

}  // namespace quelvix
