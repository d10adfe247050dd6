/*
 * Gathers the files for an index with their identifiers and attachments, then works out which to
 * index and which records are stale. AddToFileList leads to Add, which makes an entry and, for a
 * qualifying PDF, walks its attachments; each comes back to Add through the callback, so nested
 * ones are reached by recursion. AnalyzeFileInfo runs afterwards, on states that have been set by
 * then, and fills its lists with positions in `entries`. A refused progress report sets
 * abortRequested, which stops the walk at every level.
 */
#include "indexing/builder/file_list.h"

#include "common/documents/attachments.h"
#include "common/documents/document_facts.h"
#include "common/documents/file_names.h"

namespace quelvix {
namespace {

using State = CTabulonFileInfo::State;

constexpr int32_t kFilesPerReport = 10;
constexpr int32_t kCollectingCodes = kProgressIndexing - kProgressCollecting;
constexpr uint32_t kEverywhere = ~0U;

bool ReadIdBlock(PDDoc doc, int32_t element, CTabulonFileInfo::IdBlock& block) {
  return host::DocumentId(doc, element, block.data(), std::ssize(block)) > 0;
}

// Opens the entry's PDF and fills in its identifier. Null when it has to be skipped.
OwnedDocument OpenAndIdentify(CTabulonFileInfo& entry, bool skipSecurity, bool addDocumentIds) {
  OwnedDocument doc = TryOpenDocument(entry.path);
  if (!doc || (!skipSecurity && IsCertifiedOrSecuredDoc(doc.get()))) return nullptr;

  const bool hasId = ReadIdBlock(doc.get(), kPermanentId, entry.permanentId);
  // A PDF that has no identifier is saved so that it can gain one, but not an attachment. If
  // saving fails, the document is used as it is, with the identifier left empty.
  if (!hasId && addDocumentIds && !entry.isAttachment &&
      !Guarded([&] { host::SaveDocument(doc.get(), kSaveIncremental); })) {
    // Closed before it is opened again, so that the identifier is read from the saved file.
    doc.reset();
    doc = TryOpenDocument(entry.path);
    if (!doc) return nullptr;
    ReadIdBlock(doc.get(), kPermanentId, entry.permanentId);
  }
  ReadIdBlock(doc.get(), kModificationId, entry.modificationId);
  return doc;
}

bool IdentifyByDigest(CTabulonFileInfo& entry) {
  const std::optional<AttachmentDigest> digest = GetMD5OfAttachment(entry.path);
  // A file that is not a PDF has no identifiers of its own, so its digest serves as both.
  if (digest) entry.permanentId = entry.modificationId = *digest;
  return digest.has_value();
}

std::string PathTextOf(const CHXPathName& path, const CHXPathName& indexFolder) {
  if (IsPathAnAttachment(path)) {
    CHXPathName local;
    // The text of an attachment is that of its local copy, or empty when no local path can be had.
    return AcquireLocalPathNameForAttachment(path, local) ? PathTextOf(local, indexFolder) : "";
  }
  const CHXText text;
  const HXError error = host::DIPathText(path.fileSys(), path.get(), indexFolder.get(), text.get());
  if (error) Raise(error);
  return text.utf8();
}

uint64_t SizeOf(const CHXPathName& path) {
  HXFileSysItemProps item{};
  // The high part is widened before the shift, which would otherwise lose it. A high part of 1 and
  // a low part of 5 give 4,294,967,301. A file whose properties cannot be read counts as 0.
  return path.getProps(&item) ? uint64_t{item.fileSizeHigh} << 32 | item.fileSize : 0;
}

}  // namespace

bool FileList::AddToFileList(const CHXPathName& path, bool skipSecurity, const Request& request) {
  // Worked out once for the file that the caller names, and handed on unchanged to its attachments
  // at any depth.
  const Origin origin = {PathTextOf(path, request.indexFolder), NestingLevelOf(path)};
  return Add(path, skipSecurity, origin, request);
}

bool FileList::Add(const CHXPathName& path, bool skipSecurity, const Origin& origin,
                   const Request& request) {
  if (!CountFile(request.progress)) return false;

  CTabulonFileInfo entry = {.pathText = origin.pathText,
                            .isAttachment = IsPathAnAttachment(path),
                            .path = path,
                            .isPdf = IsPDF(path)};
  OwnedDocument doc;
  if (entry.isPdf) {
    doc = OpenAndIdentify(entry, skipSecurity, request.addDocumentIds);
    if (!doc) ++documentsSkipped;
  }
  // A PDF must have been opened, and another file must have a digest, which is not computed for a
  // PDF.
  if (entry.isPdf ? !doc : !IdentifyByDigest(entry)) return false;

  if (entry.isAttachment) {
    entry.attachment = GetSearchAttachmentInfoCopyOfDoc(path, origin.level);
  } else {
    // Half the file's size is reckoned for the index, so 10 MB adds 5 MB. Attachments add nothing,
    // as their carrier's size was counted.
    spaceEstimate_ += SizeOf(path) / 2;
  }
  entries.push_back(std::move(entry));

  if (doc && DocQualifiesForProcessingAttachment(path, kEverywhere, false, 0)) {
    // The entry is in place before its attachments, so they follow it. Its position is passed, not
    // a reference, because adding more entries may move the vector.
    AddAttachments(entries.size() - 1, doc.get(), origin, request);
  }
  return !abortRequested;
}

bool FileList::CountFile(const Progress& progress) {
  // The tenth file reports kProgressCollecting + 1, and the next nine report nothing. The
  // remainder keeps the code below kProgressIndexing. Files that are skipped later count too.
  if (++filesAdded % kFilesPerReport == 0 &&
      !progress.Report(kProgressCollecting + filesAdded / kFilesPerReport % kCollectingCodes)) {
    abortRequested = true;
  }
  return !abortRequested;
}

void FileList::AddAttachments(size_t carrier, PDDoc doc, const Origin& origin,
                              const Request& request) {
  HXError error = 0;
  ProcessAttachments(doc, kAllAttachments, [&](const CHXPathName& attachment) {
    error = CIndexProcessAttachmentCBProc(attachment, origin, request);
    return !abortRequested && error != kErrorOutOfMemory;
  });
  // Any other error is the attachment's own, and costs only that attachment.
  if (error == kErrorOutOfMemory) Raise(error);
  // True when at least one attachment got an entry: a carrier at position 4 needs more than five
  // entries.
  entries[carrier].hasAttachments = entries.size() > carrier + 1;
}

HXError FileList::CIndexProcessAttachmentCBProc(const CHXPathName& attachment, const Origin& origin,
                                                const Request& request) {
  return Guarded([&] {
    // Security is checked for an attachment even when it was skipped for its carrier.
    if (attachment.isExistingFile()) Add(attachment, false, origin, request);
  });
}

bool FileList::AnalyzeFileInfo(const CHXPathName& indexFolder) {
  const uint32_t freeSpace = host::FreeSpace(indexFolder.fileSys(), indexFolder.get());
  // kPlentyOfSpace is not a size to compare with. Returning here leaves the states and lists
  // untouched.
  if (freeSpace != kPlentyOfSpace && freeSpace < spaceEstimate_) return false;

  toIndex.clear();
  stale.clear();
  attachments.clear();
  for (size_t position = 0; position < entries.size(); ++position) {
    State& state = entries[position].state;
    // An entry still kCurrent on arrival was not confirmed, so its record is stale. The states are
    // rewritten in place, so a second call without new confirmations would turn the entries just
    // made kCurrent stale as well.
    if (state == State::kCurrent || state == State::kChanged || state == State::kMissing) {
      state = State::kStale;
      stale.push_back(position);
    } else if (state == State::kConfirmed) {
      state = State::kCurrent;
    } else if (state == State::kAdded) {
      state = State::kCurrent;
      toIndex.push_back(position);
      if (entries[position].isAttachment) attachments.push_back(position);
    }
  }
  return true;
}

}  // namespace quelvix
