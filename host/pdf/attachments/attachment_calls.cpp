/*
 * Backs the host's attachment calls: walking a document's attachments, making and taking apart the
 * paths that name them, reading or copying their bytes, and finding the collection and name trees.
 * Paths leave through HandOver, which passes ownership to the caller. Calls that take a path go
 * through AttachmentPath::From, so a path of another kind gives 0, false or a null object and does
 * not raise. ProvideAttachmentCalls installs everything, including the file system that attachment
 * paths report as theirs.
 */
#include "host/pdf/attachments/attachment_calls.h"

#include <algorithm>
#include <cerrno>
#include <deque>

#include "host/api/attachments.h"
#include "host/core/atoms.h"
#include "host/core/errors.h"
#include "host/core/memory.h"
#include "host/core/tables.h"
#include "host/files/replace_file.h"
#include "host/files/stream.h"
#include "host/pdf/attachments/attachment_path.h"

// The front of the queue is the current attachment, and an empty queue means that the walk is
// over.
struct PDAttachmentWalkRec {
  std::deque<std::unique_ptr<HXPathNameRec>> paths;  // Those still to come.
};

namespace plenavo {
namespace {

constexpr size_t kCopyBlockSize = size_t{1} << 16;

// Both results are written even on failure, as nulls. FileSys must be asked before release, which
// leaves made empty.
HXBool HandOver(std::unique_ptr<Path> made, HXFileSys* fileSys, HXPathName* path) {
  *fileSys = made ? made->FileSys() : nullptr;
  *path = made.release();
  return *path != nullptr;
}

// All the paths are made here, so stepping only drops the front one. Places for which Make gives
// null, such as those in a carrier already nested too deep, are left out, and the walk may start
// out finished.
PDAttachmentWalk NewWalk(PDDoc document, uint32_t where) {
  auto walk = std::make_unique<PDAttachmentWalkRec>();
  for (const AttachmentPlace& place : document->Attachments().Places(where)) {
    if (auto path = AttachmentPath::Make(*document, place)) walk->paths.push_back(std::move(path));
  }
  return walk.release();
}

int32_t CountLevels(HXFileSys, HXPathName path) {
  const AttachmentPath* const attachment = AttachmentPath::From(path);
  return attachment ? attachment->Levels() : 0;
}

// Levels count from the outside, starting at 0. For a path with 3 levels, level 2 is the path
// itself, level 1 its carrier and level 0 the attachment in the outermost file. A level that is
// negative or too large runs the loop past the outermost attachment to null, and the answer is
// false.
HXBool PlaceAtLevel(HXFileSys, HXPathName path, int32_t level, PDAttachmentPlace* result) {
  const AttachmentPath* attachment = AttachmentPath::From(path);
  while (attachment && attachment->Levels() - 1 != level) {
    attachment = AttachmentPath::From(&attachment->Carrier());
  }
  if (!attachment) return false;
  const AttachmentPlace& place = attachment->Place();
  *result = {sizeof *result, place.key.empty() ? nullptr : CopyToBlock(place.key),
             static_cast<int32_t>(place.key.size()), place.page, place.index};
  return true;
}

HXBool MakePathAt(PDDoc document, const PDAttachmentPlace* given, HXFileSys* fileSys,
                  HXPathName* path) {
  // An index stores a key without its numbers, and gives -1 for them.
  AttachmentPlace place{.index = std::max(given->annotation, 0)};
  // A key wins over a page: with an id and a positive length the page given is ignored. The length
  // and not a terminator bounds the key, so it may hold zero bytes.
  if (given->id && given->idLength > 0) {
    place.key.assign(given->id, given->idLength);
  } else {
    place.page = std::max(given->page, 0);
  }
  return HandOver(AttachmentPath::Make(*document, place), fileSys, path);
}

HXBool IsAttachment(PDAttachment attachment) {
  return static_cast<bool>(EmbeddedFileOf(Borrowed(attachment).object));
}

std::unique_ptr<HXStmRec> OpenStream(PDAttachment attachment) {
  if (!IsAttachment(attachment)) Raise(kErrorBadParameter, "not an attachment");
  return OpenAttachment(*Borrowed(attachment).store, Borrowed(attachment).object);
}

HXBool MakeCopy(PDAttachment attachment, HXFileSys* fileSys, HXPathName* path) {
  // The source is opened first, so an object that is no attachment raises before a temporary path
  // is made.
  const std::unique_ptr<HXStmRec> source = OpenStream(attachment);
  std::unique_ptr<Path> copy(host::MakeTemporaryPath(nullptr));
  ReplaceFile(*copy->Local(), [&](int file) {
    std::vector<char> block(kCopyBlockSize);
    while (const size_t count = source->Read(block)) WriteAll(file, {block.data(), count});
  });
  return HandOver(std::move(copy), fileSys, path);
}

PDNameTree NameTreeOf(PDDoc document, HXAtom name) {
  const ZamObj trees = host::LookUpKey(host::RootObject(&document->Objects()), Intern("Names"));
  return Borrowed(trees).object.IsDict() ? host::LookUpKey(trees, name) : ZamObj{};
}

void ProvideWalkCalls() {
  Provide(host::NewAttachmentWalk, NewWalk);
  Provide(host::DestroyAttachmentWalk, [](PDAttachmentWalk walk) { delete walk; });
  Provide(host::IsAtAttachment,
          [](PDAttachmentWalk walk) -> HXBool { return !walk->paths.empty(); });
  Provide(host::MakeWalkedPath, [](PDAttachmentWalk walk, HXFileSys* fileSys, HXPathName* path) {
    // The walk keeps its own path and the caller gets a clone, so either can be destroyed first.
    return HandOver(walk->paths.empty() ? nullptr : walk->paths.front()->Clone(), fileSys, path);
  });
  Provide(host::AdvanceAttachmentWalk, [](PDAttachmentWalk walk) {
    if (!walk->paths.empty()) walk->paths.pop_front();
  });
}

void ProvideAttachmentPathCalls() {
  RegisterFileSys(AttachmentFileSys());
  Provide(host::CountNestingLevels, CountLevels);
  Provide(host::PlaceAtNestingLevel, PlaceAtLevel);
  Provide(host::MakeAttachmentPath, MakePathAt);
  Provide(host::MakeCarrierPath,
          [](HXFileSys, HXPathName path, HXFileSys* carrierSys, HXPathName* carrier) {
            const AttachmentPath* const inner = AttachmentPath::From(path);
            return HandOver(inner ? inner->Carrier().Clone() : nullptr, carrierSys, carrier);
          });
  Provide(host::AttachmentAtPath, [](HXFileSys, HXPathName path) {
    const AttachmentPath* const attachment = AttachmentPath::From(path);
    return attachment ? attachment->Pin() : ZamObj{};
  });
}

}  // namespace

void ProvideAttachmentCalls() {
  ProvideWalkCalls();
  ProvideAttachmentPathCalls();

  Provide(host::IsAttachment, IsAttachment);
  Provide(host::FileSpecOfAttachment, [](PDAttachment attachment) { return attachment; });
  Provide(host::OpenAttachmentStream,
          [](PDAttachment attachment) { return OpenStream(attachment).release(); });
  Provide(host::MakeAttachmentCopy, MakeCopy);
  Provide(host::IsAttachedDocument, [](PDDoc document) -> HXBool {
    return AttachmentPath::From(document->FilePath()) != nullptr;
  });

  Provide(host::CollectionOfDocument, [](PDDoc document) {
    return document->Objects().Lend(document->File().Root()["Collection"]);
  });
  Provide(host::IsCollection,
          [](PDCollection collection) -> HXBool { return Borrowed(collection).object.IsDict(); });

  Provide(host::NameTreeOfDocument, NameTreeOf);
  Provide(host::ObjectOfNameTree, [](PDNameTree tree) { return tree; });
  Provide(host::IsSameNameTree,
          [](PDNameTree a, PDNameTree b) { return host::IsSameObject(a, b); });
}

}  // namespace plenavo
