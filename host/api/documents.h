// PDF documents. A file has at most one open document, which lives while references to it do.

#pragma once

#include "host/api/tables.h"
#include "host/api/types.h"

// The bits of DocumentFlags. Saving clears all but kDocIsLinearized.
inline constexpr uint32_t kDocNeedsSave = 0x1;
inline constexpr uint32_t kDocNeedsWholeSave = 0x2;
inline constexpr uint32_t kDocIsModified = 0x4;
inline constexpr uint32_t kDocIsTemporary = 0x8;
inline constexpr uint32_t kDocWasRepaired = 0x10;
inline constexpr uint32_t kDocIsLinearized = 0x400;
// Only a plug-in's private data changed: worth saving, but the content is the same.
inline constexpr uint32_t kDocPrivateDataChanged = 0x400000;

// The bits of SaveDocument's flags. With none, the changes are appended to the file.
inline constexpr uint32_t kSaveIncremental = 0;
inline constexpr uint32_t kSaveWhole = 0x1;
inline constexpr uint32_t kSaveLinearized = 0x4;
inline constexpr uint32_t kSaveCollectGarbage = 0x20;

// The elements of a document's identifier.
inline constexpr int32_t kPermanentId = 0;
inline constexpr int32_t kModificationId = 1;

// The bits of SecurityState.
inline constexpr uint32_t kSecurityProtected = 0x1;  // The document is encrypted or certified.
inline constexpr uint32_t kSecurityOwner = 0x8;      // Nothing is restricted, as without security.

// The security handler of a document that a signature certifies and that is not encrypted.
inline constexpr char kCertifyingHandler[] = "DocMDP";

inline constexpr int32_t kPermissionOnDocument = 1;
enum PDOperation : int32_t { kOperationAll = 1, kOperationModify = 4, kOperationSave = 21 };

// How far a request for pages, or for the entire file, has come.
enum PDRequestStatus : int8_t {
  kRequestUnderWay = 0,
  kRequestArrived = 1,
  kRequestCancelled = 2,
  kRequestFailed = 3,
};
// Answers nonzero when it wants no further call.
using PDPagesProc = int32_t (*)(PDDoc doc, int32_t firstPage, int32_t pageCount,
                                PDRequestStatus status, void* data);
using PDEntireFileProc = int32_t (*)(PDDoc doc, PDRequestStatus status, void* data);

namespace host {

// Opening and retaining add a reference; closing and releasing drop one.
HOST_CALL(kPDModel, 66, OpenDocument,
          PDDoc(HXPathName path, HXFileSys fileSys, HFTEntry authorize, HXBool repair));
HOST_CALL(kPDModel, 69, NewDocument, PDDoc());  // Without pages or a file.
HOST_CALL(kPDModel, 71, CloseDocument, void(PDDoc doc));
HOST_CALL(kPDModel, 72, RetainDocument, void(PDDoc doc));
HOST_CALL(kPDModel, 73, ReleaseDocument, void(PDDoc doc));
// Null when the file is not open. Adds no reference.
HOST_CALL(kCoreTool, 390, FindOpenDocument, PDDoc(HXFileSys fileSys, HXPathName path));

// Saves in place, all or nothing. First kDocumentWillSave is sent, then a new modification
// identifier is chosen, then the will-save handler of objects.h runs, and then the file is written.
HOST_CALL(kPDModel, 70, SaveDocument, void(PDDoc doc, uint32_t flags));

HOST_CALL(kPDModel, 74, DocumentFlags, uint32_t(PDDoc doc));
HOST_CALL(kPDModel, 75, AddDocumentFlags, void(PDDoc doc, uint32_t flags));
HOST_CALL(kPDModel, 78, ObjectsOfDocument, ZamDoc(PDDoc doc));
HOST_CALL(kPDModel, 310, DocumentOfObjects, PDDoc(ZamDoc objects));  // Null for an object file.
HOST_CALL(kPDModel, 79, FileOfDocument, HXFile(PDDoc doc));
HOST_CALL(kPDModel, 83, CountPages, int32_t(PDDoc doc));
// Answers the bytes written, 0 without an identifier.
HOST_CALL(kPDModel, 80, DocumentId, int32_t(PDDoc doc, int32_t element, uint8_t* id, int32_t room));
// An entry of the document information as a PDF text string. Answers the bytes written, which a
// terminator follows when there is room; with a null buffer, the entry's length.
HOST_CALL(kPDModel, 104, DocumentInfo,
          int32_t(PDDoc doc, const char* key, char* buffer, int32_t room));
// The device-independent path of the index that the document names as its own.
HOST_CALL(kCoreTool, 212, AssociatedIndexPath, HXBool(PDDoc doc, char* buffer, int32_t room));
HOST_CALL(kCoreTool, 415, HoldsFormData, HXBool(PDDoc doc));

HOST_CALL(kPDModel, 112, SecurityHandler, HXAtom(PDDoc doc));  // kNullAtom without security.
HOST_CALL(kPDModel, 113, SecurityState, void(PDDoc doc, uint32_t* state));
// Answers 0 when the operation is allowed.
HOST_CALL(kPDModel, 361, CheckPermission,
          int32_t(PDDoc doc, int32_t object, PDOperation operation, void* authorization));

// Local files are whole from the start, so these call back before they return.
HOST_CALL(kPDModel, 502, RequestPages,
          void(PDDoc doc, int32_t firstPage, int32_t pageCount, PDPagesProc arrived, void* data));
HOST_CALL(kPDModel, 503, RequestEntireFile, void(PDDoc doc, PDEntireFileProc arrived, void* data));
HOST_CALL(kPDModel, 510, RequestStream, void(PDDoc doc, ZamObj stream));

}  // namespace host
