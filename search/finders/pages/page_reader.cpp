/*
 * Opens the host's word finder on a document and fixes, once for all later reads, which kinds of
 * content it returns.
 */
#include "search/finders/pages/page_reader.h"

namespace quelvix {

PageReader::PageReader(PDDoc doc, std::span<const HXAtom> kinds)
    : pageCount_(host::CountPages(doc)) {
  const OwnedWordFinderConfig config(host::NewWordFinderConfig(doc, kNewestWordFinderVersion));
  finder_.reset(host::NewWordFinder(doc, config.get()));
  host::AllowPageContent(finder_.get(), kAllPageContent);

  // The selection has one entry for each kind the finder knows, so the finder must exist first.
  selection_.resize(host::CountContentKinds(finder_.get()));
  for (const HXAtom kind : kinds) {
    const uint16_t index = host::ContentKindOfAtom(finder_.get(), kind);
    // An atom the finder does not know gives an index outside the selection and selects nothing.
    if (index < selection_.size()) selection_[index] = true;
  }
}

WordList PageReader::Words(int32_t page) const {
  return WordList(host::AcquireSelectedWords(finder_.get(), page, selection_.data()));
}

// Turns the finder's own kind number back into an atom, the reverse of the lookup in the
// constructor.
SearchWordHit PageReader::HitOn(HXWord word, size_t ordinal) const {
  return {.kind = host::AtomOfContentKind(finder_.get(), host::WordContentKind(word)),
          .field = host::WordField(word),
          .position = host::WordPosition(word),
          .ordinal = static_cast<uint32_t>(ordinal)};
}

}  // namespace quelvix
