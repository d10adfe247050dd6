/*
 * Ties a parsed file to the page reader and attachment list derived from it. Both are built on
 * first use and rebuilt once the object store's revision has moved on.
 */
#include "host/pdf/document/document.h"

#include "host/core/errors.h"

using namespace plenavo;

PDDocRec::PDDocRec() : objects_(std::make_shared<PdfFile>(), this) {}

PDDocRec::PDDocRec(const Path& path)
    : stamp_(StampOf(path)), objects_(std::make_shared<PdfFile>(path.Open(kFileRead)), this) {
  if (Pages().Count() == 0) {
    Raise(kErrorBadDocument, File().WasRepaired() ? kDamagedPdf : "a PDF without pages");
  }
}

const Path* PDDocRec::FilePath() const {
  return File().Source() ? File().Source()->path.get() : nullptr;
}

uint32_t PDDocRec::Flags() const {
  return addedFlags_ | (File().WasRepaired() ? kDocWasRepaired : 0) |
         (Mu(pdf_doc_was_linearized, File().get()) ? kDocIsLinearized : 0);
}

PageReader& PDDocRec::Pages() {
  if (!pages_ || readRevision_ != objects_.revision) {
    // The list holds a reference to the page reader, so it goes before that is replaced.
    attachments_.reset();
    pages_.emplace(File());
    readRevision_ = objects_.revision;
  }
  return *pages_;
}

const AttachmentList& PDDocRec::Attachments() {
  // Comes first, as it may drop an outdated list.
  PageReader& pages = Pages();
  if (!attachments_) attachments_.emplace(File(), pages);
  return *attachments_;
}

void PDDocRec::Reload() {
  // Needs a document with a file, since the path is not checked for null.
  stamp_ = StampOf(*FilePath());
  objects_.MoveTo(std::make_shared<PdfFile>(FilePath()->Open(kFileRead)));
  addedFlags_ = 0;
}
