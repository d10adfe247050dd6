// The open documents, one for each file, and the references that keep them open.

#pragma once

#include <memory>

#include "host/pdf/document/document.h"

namespace plenavo {

// Drops a reference. It ignores what is no open document.
struct DocumentReleaser {
  void operator()(Document* document) const;
};
using DocumentRef = std::unique_ptr<Document, DocumentReleaser>;

// One search opens its file several times in a row, so the last few files that were closed
// unchanged stay parsed, and opening one of them again costs next to nothing.
DocumentRef OpenDocument(const Path& path);
DocumentRef NewDocument();
// Raises for what is no open document.
DocumentRef Retain(Document* document);

// Null when the file is not open.
Document* FindOpenDocument(const Path& path);

}  // namespace plenavo
