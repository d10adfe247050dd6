#pragma once

#include <memory>
#include <string>

#include "host/pdf/document/open_documents.h"

namespace plenavo {

HXFileSys AttachmentFileSys();

// The path of a file inside a document, its carrier. It keeps no document open and no bytes in
// memory, so there can be thousands. Nothing is ever written to disk under an attachment's name.
class AttachmentPath : public Path {
 public:
  // Null when the carrier has no file, has no attachment there, or lies too deep itself.
  static std::unique_ptr<AttachmentPath> Make(Document& carrier, const AttachmentPlace& place);
  // Null for any other path.
  static const AttachmentPath* From(const Path* path) {
    return dynamic_cast<const AttachmentPath*>(path);
  }

  std::unique_ptr<Path> Clone() const override;
  HXFileSys FileSys() const override { return AttachmentFileSys(); }
  std::string Text() const override;
  std::string DisplayText() const override { return carrier_->DisplayText() + "!" + name_; }
  std::string Name() const override { return name_; }
  // Those of the outermost file, but for the size.
  HXFileSysItemProps Properties() const override;
  std::unique_ptr<HXFileRec> Open(uint16_t mode) const override;

  const Path& Carrier() const { return *carrier_; }
  const AttachmentPlace& Place() const { return place_; }
  int Levels() const;

  // Keeps the carrier open from now on, for as long as this path lives, and lends the attachment.
  // That is the null object if it has gone.
  ZamObj Pin() const;

 private:
  AttachmentPath(std::shared_ptr<const Path> carrier, AttachmentPlace place, std::string name,
                 uint64_t size);

  std::string Load() const;

  std::shared_ptr<const Path> carrier_;
  AttachmentPlace place_;
  std::string name_;
  uint64_t size_;
  mutable DocumentRef pinned_;
};

// Reads an attachment's bytes. Raises when they are more than the host will hold.
std::unique_ptr<HXStmRec> OpenAttachment(const ZamDocRec& store, const PdfObject& fileSpec);

}  // namespace plenavo
