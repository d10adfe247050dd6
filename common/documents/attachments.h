// The files inside documents: their paths, the walk over them, and the digests of their contents.

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "host/api/attachments.h"
#include "support/files/path_name.h"
#include "support/memory/handles.h"

namespace quelvix {

bool IsPathAnAttachment(const CHXPathName& path);

// 0 for a plain file, 1 for a file attached to it, and so on.
int32_t NestingLevelOf(const CHXPathName& path);
// The same, but -1 for any level beyond 2.
int32_t GetAttachmentLevel(const CHXPathName& path);

// Opens the document to tell. False when it does not open.
bool IsPathAnCollection(const CHXPathName& path);
inline bool IsItAPortableCollection(const CHXPathName& path) { return IsPathAnCollection(path); }
bool IsPortableCollection(PDDoc doc);

// Whether the attachments of the document at `path` are to be searched too. That goes no deeper
// than two levels below `initiatedLevel`, where the search began.
bool DocQualifiesForProcessingAttachment(const CHXPathName& path, uint32_t where,
                                         bool wholeCollection, int32_t initiatedLevel);

inline constexpr uint32_t kAllAttachments = kAttachmentsByName | kAttachmentsInAnnotations;

// Visits a document's attachments while `visit` answers true. A host error ends the walk quietly.
void ProcessAttachments(PDDoc doc, uint32_t where,
                        const std::function<bool(const CHXPathName&)>& visit);

// The path of the document that holds an attachment; without a path for any other file.
CHXPathName CarrierPathOf(const CHXPathName& path);
// The plain file that holds an attachment, however deep it lies; the path itself for that file.
CHXPathName OutermostCarrierOf(const CHXPathName& path);
// That document, when it is open.
RetainedDocument myAcquireParentPDDocOfPath(const CHXPathName& path);

// Makes no local copy: answers whether `local` holds one already.
bool AcquireLocalPathNameForAttachment(const CHXPathName& path, CHXPathName& local);
// Has the host save an attachment as a file.
std::optional<CHXPathName> SaveNonPDFPathToTempFile(const CHXPathName& path);

// An MD5 digest as records store it: the low half of each byte, then its high half in place.
using AttachmentDigest = std::array<uint8_t, 32>;

// From the check sum that the document stores, or else from the contents.
std::optional<AttachmentDigest> GetMD5OfAttachment(const CHXPathName& path);
std::optional<AttachmentDigest> GetMD5FromAttachmentFSParamsDict(PDAttachment attachment);

// Asks the host to fetch an embedded file that may not have arrived yet.
void myPDFileAttachReadAhead(ZamObj embeddedFiles, ZamObj fileSpec);

}  // namespace quelvix
