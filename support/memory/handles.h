// Owners of host handles.

#pragma once

#include <memory>
#include <type_traits>

#include "host/api/attachments.h"
#include "host/api/dates.h"
#include "host/api/documents.h"
#include "host/api/files.h"
#include "host/api/objects.h"
#include "host/api/text.h"
#include "host/api/words.h"
#include "support/errors.h"

namespace quelvix {

// An error that the host raises while it takes the handle back is dropped.
template <const auto& kDestroyCall>
struct HostHandleDeleter {
  void operator()(auto* handle) const {
    Guarded([handle] { kDestroyCall(handle); });
  }
};

template <typename Handle, const auto& kDestroyCall>
using HostHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HostHandleDeleter<kDestroyCall>>;

using OwnedText = HostHandle<HXText, host::DestroyText>;
using OwnedDate = HostHandle<HXDate, host::DestroyDate>;
using OwnedFile = HostHandle<HXFile, host::CloseFile>;
using OwnedStream = HostHandle<HXStm, host::CloseStream>;
using OwnedObjectFile = HostHandle<ZamDoc, host::CloseObjectFile>;
using OwnedAttachmentWalk = HostHandle<PDAttachmentWalk, host::DestroyAttachmentWalk>;
using OwnedWordFinder = HostHandle<HXWordFinder, host::DestroyWordFinder>;
using OwnedWordList = HostHandle<HXWordList, host::ReleaseWords>;
using OwnedWordFinderConfig = HostHandle<HXWordFinderConfig, host::ReleaseWordFinderConfig>;

// A document that the plug-in opened, and a reference on one that somebody else did.
using OwnedDocument = HostHandle<PDDoc, host::CloseDocument>;
using RetainedDocument = HostHandle<PDDoc, host::ReleaseDocument>;

inline RetainedDocument Retain(PDDoc doc) {
  if (doc) host::RetainDocument(doc);
  return RetainedDocument(doc);
}

}  // namespace quelvix
