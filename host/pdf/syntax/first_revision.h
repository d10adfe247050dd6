#pragma once

#include <cstdint>
#include <optional>

#include "host/files/file.h"
#include "host/pdf/syntax/bridge.h"

namespace plenavo {

// The revision that a file was made with, before any update was appended to it.
struct FirstRevision {
  int64_t end;        // Just past its end-of-file line.
  int64_t table;      // The table of objects where readers of it begin.
  int newestSection;  // MuPDF's index of its newest table; the later revisions' are lower.
};

// Nothing for a file of one revision, or where the first one does not end as its tables say.
std::optional<FirstRevision> FindFirstRevision(pdf_document* document, HXFileRec& source);

// Whether the section of the cross-reference that begins at `offset` is a stream, not a table.
bool IsStreamSection(HXFileRec& source, int64_t offset);

// Whether the object's current version comes from a revision after the first.
bool IsLaterThan(const FirstRevision& first, pdf_document* document, int number);
// Whether the first revision lists the object, in use or free.
bool IsInFirstRevision(const FirstRevision& first, pdf_document* document, int number);

}  // namespace plenavo
