#include "common/documents/non_pdf_documents.h"

#include "common/documents/attachments.h"

namespace quelvix {

std::unique_ptr<CNonPDFTextExtract> CNonPDFTextExtract::GetClassForDoc(const CHXPathName& /*path*/,
                                                                       const char* /*typeName*/) {
  return nullptr;
}

CNonPDFObject::~CNonPDFObject() {
  // This runs before the members are destroyed, so the file is still open during Finish. The guard
  // keeps an error from leaving the destructor.
  if (extractor) Guarded([this] { extractor->Finish(); });
}

PDDoc CNonPDFDocManager::AddThisDoc(const CHXPathName& path, PDDoc dummy) {
  if (!dummy || !path) return nullptr;
  return GuardedOr(nullptr, [&]() -> PDDoc {
    HXFile opened = nullptr;
    if (host::OpenFile(path.fileSys(), path.get(), kFileRead, &opened)) return nullptr;
    // Takes ownership at once, so that every later return closes the file.
    OwnedFile file(opened);
    CHXPathName local;
    if (!AcquireLocalPathNameForAttachment(path, local)) return nullptr;
    return AddThisDoc(path, std::move(file), CNonPDFTextExtract::GetClassForDoc(local, nullptr),
                      dummy);
  });
}

PDDoc CNonPDFDocManager::AddThisDoc(const CHXPathName& path, OwnedFile file,
                                    std::unique_ptr<CNonPDFTextExtract> extractor, PDDoc dummy) {
  if (!dummy || !extractor) return nullptr;
  auto object = std::make_unique<CNonPDFObject>();
  object->path = path;
  object->file = std::move(file);
  object->extractor = std::move(extractor);
  // On failure the object is destroyed here, which still calls Finish.
  if (!object->extractor->Start()) return nullptr;
  // For a document that is registered already this inserts nothing; the new object is finished and
  // closed on return, and the answer is still `dummy`.
  objects_.try_emplace(dummy, std::move(object));
  return dummy;
}

CNonPDFObject* CNonPDFDocManager::GetNonPDFObjectOfDummyPDDoc(PDDoc dummy) const {
  const auto found = objects_.find(dummy);
  return found != objects_.end() ? found->second.get() : nullptr;
}

CNonPDFTextExtract* CNonPDFDocManager::GetTextExtractorObjForThisPDDocHandle(PDDoc dummy) const {
  const CNonPDFObject* object = GetNonPDFObjectOfDummyPDDoc(dummy);
  return object ? object->extractor.get() : nullptr;
}

bool CNonPDFDocManager::GetPathNameOfNonPDFEmulatedByThisPDDoc(PDDoc dummy, HXFileSys* fileSys,
                                                               HXPathName* path) const {
  const CNonPDFObject* object = GetNonPDFObjectOfDummyPDDoc(dummy);
  // Both outputs are required, and neither is touched when the answer is false.
  if (!object || !fileSys || !path) return false;
  *fileSys = object->path.fileSys();
  *path = object->path.copyOfPath();
  return true;
}

}  // namespace quelvix
