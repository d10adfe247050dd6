/*
 * Answers what the search needs to know about files attached to PDF documents: how deep they are
 * nested, which document carries them, and what digest their contents have. It also visits a
 * document's attachments and saves copies of them. An attachment is recognised by the file system
 * of its path, and the questions of nesting and carriers build on that test. Several functions set
 * their result inside a guarded block but declare it outside, so it starts out empty and is filled
 * only once the host's calls have delivered.
 */
#include "common/documents/attachments.h"

#include <algorithm>

#include "common/documents/document_facts.h"
#include "common/documents/file_names.h"
#include "support/files/digest.h"

namespace quelvix {
namespace {

constexpr int32_t kMaxSearchedLevels = 2;

// Spreads each byte over two, the low half first and the high half left unshifted: 0xA7 becomes
// 0x07 and 0xA0. Recorded and computed digests both pass through here, so that they can be
// compared.
AttachmentDigest StoredFormOf(const MD5Digest& digest) {
  constexpr uint8_t kLowHalf = 0x0F;
  constexpr uint8_t kHighHalf = 0xF0;
  AttachmentDigest stored;
  for (size_t i = 0; i < digest.size(); ++i) {
    stored[2 * i] = digest[i] & kLowHalf;
    stored[2 * i + 1] = digest[i] & kHighHalf;
  }
  return stored;
}

// The null object for whatever has no keys.
ZamObj EntryOf(ZamObj object, const char* key) {
  // The check lets lookups be nested without a test between them, since a null object from the
  // inner one simply yields another.
  const ZamType type = host::TypeOfObject(object);
  if (type != kZamDict && type != kZamStream) return host::NullObject();
  return host::LookUpKey(object, host::AtomFromName(key));
}

std::optional<AttachmentDigest> DigestOfContents(PDAttachment attachment) {
  const OwnedStream contents(host::OpenAttachmentStream(attachment));
  if (!contents) return std::nullopt;
  MD5Digest digest;
  MD5DigestCalcFromHXStm_common(contents.get(), digest);
  return StoredFormOf(digest);
}

}  // namespace

bool IsPathAnAttachment(const CHXPathName& path) {
  // The host is asked only at the first call; later calls just compare handles.
  static const HXFileSys attachments =
      host::FileSysNamed(host::AtomFromName(kAttachmentFileSysName));
  return path.fileSys() == attachments;
}

// 0 stands for an empty path and for a document that is not an attachment.
int32_t NestingLevelOf(const CHXPathName& path) {
  if (!path || !IsPathAnAttachment(path)) return 0;
  return host::CountNestingLevels(path.fileSys(), path.get());
}

int32_t GetAttachmentLevel(const CHXPathName& path) {
  const int32_t level = NestingLevelOf(path);
  // Levels 0 to 2 are returned as they are, and 3 becomes -1, which
  // DocQualifiesForProcessingAttachment turns down as a starting level.
  return level <= kMaxSearchedLevels ? level : -1;
}

// Has to open the document to find out, so cheaper tests belong before it. A document that does
// not open counts as no collection.
bool IsPathAnCollection(const CHXPathName& path) {
  const OwnedDocument doc = TryOpenDocument(path);
  return doc && IsPortableCollection(doc.get());
}

bool IsPortableCollection(PDDoc doc) {
  return GuardedOr(false, [doc] { return host::IsCollection(host::CollectionOfDocument(doc)); });
}

bool DocQualifiesForProcessingAttachment(const CHXPathName& path, uint32_t where,
                                         bool wholeCollection, int32_t initiatedLevel) {
  if (!IsPDF(path)) return false;
  const bool isAskedFor = where & kWhereAttachments;
  // The document is opened only if attachments were not asked for, because the first operand
  // otherwise settles it.
  if (!IsPathAnAttachment(path)) return isAskedFor || IsPathAnCollection(path);
  // The depth counts from where the search began. Begun at level 1, it takes in documents at
  // levels 1 and 2, as 2 - 1 is below 2, but not at level 3. Begun at level 0, it stops after
  // level 1.
  return (isAskedFor || wholeCollection) && initiatedLevel >= 0 &&
         NestingLevelOf(path) - initiatedLevel < kMaxSearchedLevels;
}

void ProcessAttachments(PDDoc doc, uint32_t where,
                        const std::function<bool(const CHXPathName&)>& visit) {
  Guarded([&] {
    const OwnedAttachmentWalk walk(host::NewAttachmentWalk(doc, where));
    for (; walk && host::IsAtAttachment(walk.get()); host::AdvanceAttachmentWalk(walk.get())) {
      HXFileSys fileSys = nullptr;
      HXPathName made = nullptr;
      // An attachment without a path is passed over, and the walk goes on.
      if (!host::MakeWalkedPath(walk.get(), &fileSys, &made)) continue;
      const CHXPathName path = CHXPathName::Adopt(made, fileSys);
      // The visitor ends the walk by returning false. Without a visitor the walk runs to its end.
      if (visit && !visit(path)) return;
    }
  });
}

CHXPathName CarrierPathOf(const CHXPathName& path) {
  HXFileSys fileSys = nullptr;
  HXPathName carrier = nullptr;
  if (!path || !host::MakeCarrierPath(path.fileSys(), path.get(), &fileSys, &carrier)) return {};
  return CHXPathName::Adopt(carrier, fileSys);
}

// Climbs one carrier at a time until the path is no longer an attachment, so a file within an
// attached file takes two steps. Other paths come back unchanged.
CHXPathName OutermostCarrierOf(const CHXPathName& path) {
  CHXPathName outermost = path;
  while (IsPathAnAttachment(outermost)) outermost = CarrierPathOf(outermost);
  return outermost;
}

// Looks only among documents that are open already and opens none itself. The result holds nothing
// when there is no carrier or it is not open.
RetainedDocument myAcquireParentPDDocOfPath(const CHXPathName& path) {
  const CHXPathName carrier = CarrierPathOf(path);
  return Retain(carrier ? host::FindOpenDocument(carrier.fileSys(), carrier.get()) : nullptr);
}

bool AcquireLocalPathNameForAttachment(const CHXPathName& /*path*/, CHXPathName& local) {
  return static_cast<bool>(local);
}

std::optional<CHXPathName> SaveNonPDFPathToTempFile(const CHXPathName& path) {
  std::optional<CHXPathName> copy;
  Guarded([&] {
    const PDAttachment attachment = host::AttachmentAtPath(path.fileSys(), path.get());
    HXFileSys fileSys = nullptr;
    HXPathName made = nullptr;
    // The copy is set only if the host confirms the attachment and has made the file; otherwise
    // the caller gets nullopt.
    if (host::IsAttachment(attachment) && host::MakeAttachmentCopy(attachment, &fileSys, &made)) {
      copy = CHXPathName::Adopt(made, fileSys);
    }
  });
  return copy;
}

std::optional<AttachmentDigest> GetMD5OfAttachment(const CHXPathName& path) {
  std::optional<AttachmentDigest> digest;
  Guarded([&] {
    const PDAttachment attachment = host::AttachmentAtPath(path.fileSys(), path.get());
    if (!host::IsAttachment(attachment)) return;
    // The checksum recorded in the document comes first, as it spares reading the contents. They
    // are digested only when no usable one is there.
    digest = GetMD5FromAttachmentFSParamsDict(attachment);
    if (!digest) digest = DigestOfContents(attachment);
  });
  return digest;
}

std::optional<AttachmentDigest> GetMD5FromAttachmentFSParamsDict(PDAttachment attachment) {
  const ZamObj fileSpec = host::FileSpecOfAttachment(attachment);
  if (host::TypeOfObject(fileSpec) != kZamDict) return std::nullopt;
  const ZamObj embeddedFiles = EntryOf(fileSpec, "EF");
  // Asks for the stream's data before the lookups below reach into its dictionary.
  myPDFileAttachReadAhead(embeddedFiles, fileSpec);

  const ZamObj checkSum = EntryOf(EntryOf(EntryOf(embeddedFiles, "F"), "Params"), "CheckSum");
  if (host::TypeOfObject(checkSum) != kZamString) return std::nullopt;
  int32_t length = 0;
  const char* bytes = host::StringOf(checkSum, &length);
  MD5Digest digest;
  // An MD5 digest has 16 bytes. A string of another length is turned down, which also keeps the
  // copy within the array and lets GetMD5OfAttachment fall back on the contents.
  if (length != std::ssize(digest)) return std::nullopt;
  std::copy_n(bytes, length, digest.begin());
  return StoredFormOf(digest);
}

void myPDFileAttachReadAhead(ZamObj embeddedFiles, ZamObj fileSpec) {
  const ZamObj stream = EntryOf(embeddedFiles, "F");
  // Only an indirect object can be requested, so a missing or direct entry ends it here.
  if (!host::IsIndirectObject(stream)) return;
  const ZamDoc objects = host::FileOfObject(fileSpec);
  // The request needs the document, which is found through the objects that the file specification
  // belongs to. If that fails, the reading ahead is left out and the caller goes on.
  const PDDoc doc = GuardedOr(nullptr, [objects] { return host::DocumentOfObjects(objects); });
  if (doc) host::RequestStream(doc, stream);
}

}  // namespace quelvix
