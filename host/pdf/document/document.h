#pragma once

#include <optional>

#include "host/api/documents.h"
#include "host/pdf/document/attachment_list.h"
#include "host/pdf/document/file_stamp.h"
#include "host/pdf/objects/object_store.h"
#include "host/pdf/page/page_reader.h"

struct PDDocRec {
  // Without pages or a file.
  PDDocRec();
  // Raises with a reason that is fit for the user.
  explicit PDDocRec(const plenavo::Path& path);

  ZamDocRec& Objects() { return objects_; }
  plenavo::PdfFile& File() const { return *objects_.File(); }
  // Null without a file.
  const plenavo::Path* FilePath() const;

  uint32_t Flags() const;
  void AddFlags(uint32_t flags) { addedFlags_ |= flags; }
  // Whether it is as it was opened, and whether its local file still is.
  bool IsUntouched() const { return objects_.revision == 0 && addedFlags_ == 0; }
  bool IsFileUnchanged() const { return stamp_ && stamp_ == plenavo::StampOf(*FilePath()); }
  // Whether that file, wherever it is now, still holds what was read.
  bool HoldsWhatWasRead(const std::filesystem::path& file) const {
    const std::optional<plenavo::FileStamp> stamp = plenavo::StampOf(file);
    return stamp_ && stamp && plenavo::HasSameContents(*stamp_, *stamp);
  }

  // Both are valid until the document's objects change.
  plenavo::PageReader& Pages();
  const plenavo::AttachmentList& Attachments();

  // Goes on with what its file holds now.
  void Reload();

 private:
  // Taken before the file is read, so that a change in between counts as a change.
  std::optional<plenavo::FileStamp> stamp_;
  ZamDocRec objects_;
  uint32_t addedFlags_ = 0;
  uint64_t readRevision_ = 0;
  std::optional<plenavo::PageReader> pages_;
  std::optional<plenavo::AttachmentList> attachments_;
};

namespace plenavo {

using Document = PDDocRec;

}  // namespace plenavo
