/*
 * Implements paths to files embedded in documents, which can nest because a carrier's own path may
 * be an AttachmentPath. Make captures the place, name and size while the carrier is at hand, and
 * after that the path can be shown and cloned without the document. Load and Pin go back to the
 * carrier by its path and look the place up again, so they can find the attachment gone. The size
 * limit bounds both the bytes that are decoded and the size that is reported.
 */
#include "host/pdf/attachments/attachment_path.h"

#include <algorithm>
#include <cerrno>

#include "host/core/atoms.h"
#include "host/core/errors.h"
#include "host/pdf/syntax/memory_file.h"
#include "host/pdf/syntax/stream_reader.h"

namespace plenavo {
namespace {

// A document can be made to contain itself, and a stream to inflate without end.
constexpr int kDeepestNesting = 8;
constexpr size_t kLargestAttachment = size_t{256} << 20;

std::string WithoutFolders(std::string name) {
  // With no separator find_last_of gives npos, and npos + 1 wraps to 0, so nothing is erased. Zero
  // bytes go before the test for dots, or a name of dot, zero, dot would pass it.
  name.erase(0, name.find_last_of("/\\") + 1);
  std::erase(name, '\0');
  return name.empty() || name == "." || name == ".." ? "attachment" : name;
}

// The stated size or else the stored one, since the true one would cost the decoding.
uint64_t SizeOf(const PdfObject& stream) {
  const PdfObject stated = stream["Params"]["Size"];
  const int64_t size = (stated.IsNumber() ? stated : stream["Length"]).Integer();
  return std::clamp<int64_t>(size, 0, kLargestAttachment);
}

std::string InHexadecimal(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string digits;
  for (const unsigned char byte : bytes) digits += {kDigits[byte / 16], kDigits[byte % 16]};
  return digits;
}

}  // namespace

HXFileSys AttachmentFileSys() {
  static HXFileSysRec fileSys = {[] { return Intern(kAttachmentFileSysName); }, ArePathsEqual};
  return &fileSys;
}

AttachmentPath::AttachmentPath(std::shared_ptr<const Path> carrier, AttachmentPlace place,
                               std::string name, uint64_t size)
    : carrier_(std::move(carrier)), place_(std::move(place)), name_(std::move(name)), size_(size) {}

std::unique_ptr<AttachmentPath> AttachmentPath::Make(Document& carrier,
                                                     const AttachmentPlace& place) {
  const AttachmentPath* const outer = From(carrier.FilePath());
  // A carrier at level 8 is refused, while one at level 7 still gives a path at level 8.
  if (!carrier.FilePath() || (outer && outer->Levels() == kDeepestNesting)) return nullptr;
  const PdfObject fileSpec = carrier.Attachments().FileSpecAt(place);
  if (!fileSpec) return nullptr;
  return std::unique_ptr<AttachmentPath>(new AttachmentPath(carrier.FilePath()->Clone(), place,
                                                            WithoutFolders(FileNameIn(fileSpec)),
                                                            SizeOf(EmbeddedFileOf(fileSpec))));
}

std::unique_ptr<Path> AttachmentPath::Clone() const {
  // The clone shares the carrier's path but not the pin, so it does not hold the document open.
  return std::unique_ptr<Path>(new AttachmentPath(carrier_, place_, name_, size_));
}

// Names may repeat, so the place stands in it like a folder.
std::string AttachmentPath::Text() const {
  // The key is spelled in hexadecimal so that a slash or "!" in it cannot be taken for a
  // separator. With carrier a.pdf, key A, page 0, index 2 and name b.txt the text is
  // a.pdf!41-0-2/b.txt.
  return carrier_->Text() + "!" + InHexadecimal(place_.key) + "-" + std::to_string(place_.page) +
         "-" + std::to_string(place_.index) + "/" + name_;
}

HXFileSysItemProps AttachmentPath::Properties() const {
  HXFileSysItemProps properties = carrier_->Properties();
  properties.isHidden = properties.isLink = false;
  // The cast loses nothing, since SizeOf keeps the size at or below 256 MB.
  properties.fileSize = static_cast<uint32_t>(size_);
  properties.fileSizeHigh = 0;
  return properties;
}

std::unique_ptr<HXFileRec> AttachmentPath::Open(uint16_t mode) const {
  if (mode & (kFileWrite | kFileCreate)) RaiseFileError(EROFS);
  // The loader holds a clone of its own, so it does not depend on this path still existing when it
  // is called.
  const std::shared_ptr<const Path> copy = Clone();
  return std::make_unique<MemoryFile>(*this, [copy] { return From(copy.get())->Load(); });
}

std::string AttachmentPath::Load() const {
  const DocumentRef carrier = OpenDocument(*carrier_);
  const PdfObject stream = EmbeddedFileOf(carrier->Attachments().FileSpecAt(place_));
  if (!stream) RaiseFileError(ENOENT);
  std::string bytes;
  if (!AppendStream(stream, kLargestAttachment, bytes)) RaiseFileError(EFBIG);
  return bytes;
}

int AttachmentPath::Levels() const {
  const AttachmentPath* const outer = From(carrier_.get());
  return outer ? outer->Levels() + 1 : 1;
}

ZamObj AttachmentPath::Pin() const {
  if (!pinned_) pinned_ = OpenDocument(*carrier_);
  return pinned_->Objects().Lend(pinned_->Attachments().FileSpecAt(place_));
}

std::unique_ptr<HXStmRec> OpenAttachment(const ZamDocRec& store, const PdfObject& fileSpec) {
  return NewStreamReader(store.File(), EmbeddedFileOf(fileSpec), kZamStreamDecoded,
                         kLargestAttachment);
}

}  // namespace plenavo
