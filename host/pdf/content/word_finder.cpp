/*
 * Collects the words of a page or of the document level, for the kinds of content that the caller
 * selects. AcquireWords turns a range of kinds into a selection, AcquireSelectedWords checks the
 * finder and the page, and AppendWords sends a selected kind to its source. A kind that does not
 * fit the level, such as bookmarks on a page, adds nothing and does not raise. The one shared
 * state is gExternalSupport, a procedure table that ProvideWordFinderCalls clears and
 * RegisterFindSupport fills.
 */
#include "host/pdf/content/word_finder.h"

#include <algorithm>
#include <array>
#include <optional>

#include "host/core/atoms.h"
#include "host/core/errors.h"
#include "host/core/tables.h"
#include "host/pdf/content/document_fields.h"
#include "host/pdf/content/page_fields.h"
#include "host/pdf/document/open_documents.h"

// There is one way to find words, so there is nothing to configure.
struct HXWordFinderConfigRec {};

namespace plenavo {
namespace {

struct DocumentWordFinder : HXWordFinderRec {
  explicit DocumentWordFinder(PDDoc handle) : document(Retain(handle)) {}
  DocumentRef document;
};

std::optional<HXFindSupport> gExternalSupport;

void RegisterFindSupport(const HXFindSupport* support) {
  if (std::string_view(support->kindName) != kContentKindNames[kContentExternal]) {
    Raise(kErrorBadParameter, "the host finds this kind of content itself");
  }
  // The table is copied, so the caller's struct may go, but what its pointers lead to must stay. A
  // second registration replaces the first.
  gExternalSupport = *support;
}

void WriteExternal(DocumentWordFinder& finder, int page, FieldWriter& fields) {
  if (!gExternalSupport) return;
  const HXFindSupport& support = *gExternalSupport;
  // A support serves either the document level or the pages, not both. The flag is compared with 0
  // so that any nonzero value counts as true.
  if ((page == kDocumentLevel) != (support.isDocumentLevel != 0)) return;
  // The unique_ptr calls destroy on every way out once create has given a state, and not at all
  // for a null one.
  const std::unique_ptr<void, void (*)(void*)> state(support.create(&finder, finder.document.get()),
                                                     support.destroy);
  if (!state || !support.reset(state.get()) || !support.hasText(state.get())) return;
  for (int32_t field = 0; !fields.IsFull(); ++field) {
    void* text = nullptr;
    const int32_t byteCount = support.nextText(state.get(), page, field, 0, &text);
    // A count of 0 means the end, so a support cannot report an empty field in the middle.
    if (byteCount <= 0 || !text) break;
    // The procedure answers in bytes while the writer takes UTF-16 units: 10 bytes are 5 units,
    // and an odd last byte is dropped.
    fields.Add({static_cast<const char16_t*>(text), byteCount / sizeof(char16_t)});
  }
}

void WriteDocumentKind(const Document& document, HXContentKind kind, FieldWriter& fields) {
  switch (kind) {
    case kContentBookmarks: return WriteBookmarks(document, fields);
    case kContentXmp: return WriteXmpValues(document, fields);
    case kContentSignatures: return WriteSignatures(document, fields);
    case kContentInfo: return WriteInfo(document, fields);
    case kContentXmpFields: return WriteXmpFields(document, fields);
    case kContentManifest: return WriteManifest(document, fields);
    default: return;
  }
}

void WritePageKind(PageReader& pages, int page, HXContentKind kind, FieldWriter& fields) {
  switch (kind) {
    case kContentComments: return WriteComments(pages, page, fields);
    case kContentExif: return WriteExif(pages, page, fields);
    case kContentObjects: return WriteObjectMetadata(pages, page, fields);
    default: return;
  }
}

void AppendWords(DocumentWordFinder& finder, int page, HXContentKind kind, WordList& list) {
  // A new writer for each kind starts the field numbers and the size limit again from 0.
  FieldWriter fields(list, kind);
  if (kind == kContentExternal) {
    WriteExternal(finder, page, fields);
  } else if (page == kDocumentLevel) {
    WriteDocumentKind(*finder.document, kind, fields);
  } else if (kind == kContentText) {
    list.Append(finder.document->Pages().Read(page).words);
  } else {
    WritePageKind(finder.document->Pages(), page, kind, fields);
  }
}

HXWordList AcquireSelectedWords(HXWordFinder handle, int32_t page, const uint16_t* selection) {
  auto* const finder = dynamic_cast<DocumentWordFinder*>(handle);
  if (!finder) Raise(kErrorBadParameter, "the word finder has no document");
  if (page < kDocumentLevel || page >= finder->document->Pages().Count()) {
    Raise(kErrorBadParameter, "no such page");
  }
  auto list = std::make_unique<WordList>();
  // Kinds are visited in the order of their numbers, so the list holds the words grouped by kind.
  // The selection must have kContentKindCount entries.
  for (uint16_t kind = 0; kind < kContentKindCount; ++kind) {
    if (selection[kind]) AppendWords(*finder, page, static_cast<HXContentKind>(kind), *list);
  }
  return list.release();
}

HXWordList AcquireWords(HXWordFinder finder, int32_t page, uint16_t first, uint16_t last) {
  std::array<uint16_t, kContentKindCount> selection{};
  for (uint16_t kind = 0; kind < kContentKindCount; ++kind) {
    // With first 2 and last 4, kinds 2, 3 and 4 are selected. With kContentAny as first only last
    // limits the range, and any other first above last selects nothing.
    selection[kind] = (first == kContentAny || kind >= first) && kind <= last;
  }
  return AcquireSelectedWords(finder, page, selection.data());
}

HXAtom AtomOfKind(HXWordFinder, uint16_t kind) {
  return kind < kContentKindCount ? Intern(kContentKindNames[kind]) : kNullAtom;
}

uint16_t KindOfAtom(HXWordFinder, HXAtom atom) {
  const auto* const name = std::ranges::find(kContentKindNames, std::string_view(NameOfAtom(atom)));
  if (name == std::end(kContentKindNames)) return kContentAny;
  return static_cast<uint16_t>(name - kContentKindNames);
}

}  // namespace

void ProvideWordFinderCalls() {
  // Without this, procedures registered before an earlier call of this function would still be
  // used.
  gExternalSupport.reset();
  Provide(host::NewWordFinderConfig, [](PDDoc, int16_t) { return new HXWordFinderConfigRec; });
  Provide(host::ReleaseWordFinderConfig, [](HXWordFinderConfig config) { delete config; });
  Provide(host::NewWordFinder, [](PDDoc document, HXWordFinderConfig) -> HXWordFinder {
    return new DocumentWordFinder(document);
  });
  // A document is whole from the start, and the finder always reads all that a page shows.
  Provide(host::IsDocumentLevelReady, [](HXWordFinder) -> HXBool { return true; });
  Provide(host::ArePagesReady, [](HXWordFinder) -> HXBool { return true; });
  Provide(host::AllowPageContent, [](HXWordFinder, uint16_t content) {
    if (content != kAllPageContent) Raise(kErrorBadParameter, "page content cannot be left out");
  });
  Provide(host::RegisterFindSupport, RegisterFindSupport);

  Provide(host::CountContentKinds, [](HXWordFinder) -> uint16_t { return kContentKindCount; });
  Provide(host::AtomOfContentKind, AtomOfKind);
  Provide(host::ContentKindOfAtom, KindOfAtom);
  Provide(host::AcquireWords, AcquireWords);
  Provide(host::AcquireSelectedWords, AcquireSelectedWords);
}

}  // namespace plenavo
