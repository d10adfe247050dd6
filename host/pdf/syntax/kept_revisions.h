#pragma once

#include <cstdint>
#include <optional>

#include "host/files/file.h"
#include "host/pdf/syntax/bridge.h"

namespace plenavo {

// The revisions of a file before its last update, which a save may keep while it replaces that
// update, for the update is the host's own and the revisions stand without it.
struct KeptRevisions {
  int64_t end;        // The update's base: the length of the file without it.
  int64_t table;      // The section of the cross-reference where readers of the revisions begin.
  int newestSection;  // MuPDF's index of their newest section; the update's, and those in memory,
                      // have lower ones.
};

// Nothing unless the file ends in an update that the host sealed, byte for byte as it was written
// (update_record.h), and the revisions before it end before it: each of their sections, with its
// trailer and its last line, and each object that they list.
std::optional<KeptRevisions> FindRevisionsBeforeOwnUpdate(pdf_document* document,
                                                          HXFileRec& source);

// Whether the section of the cross-reference that begins at `offset` is a stream, not a table.
bool IsStreamSection(HXFileRec& source, int64_t offset);

// Whether the object's current version comes from after the kept revisions.
bool IsLaterThan(const KeptRevisions& kept, pdf_document* document, int number);
// Whether the kept revisions list the object, in use or free.
bool IsInKeptRevisions(const KeptRevisions& kept, pdf_document* document, int number);

}  // namespace plenavo
