/*
 * Fills the host's call table with functions that open documents, count references to them and
 * describe them. References cross this boundary as raw pointers: opening, making and retaining
 * release the smart reference to the caller, and closing or releasing gives it back. The functions
 * that tell facts read the trailer and catalog directly, and text goes into buffers of the caller
 * under a given size.
 */
#include "host/pdf/document/document_calls.h"

#include <algorithm>
#include <cerrno>

#include "host/core/errors.h"
#include "host/core/tables.h"
#include "host/pdf/document/open_documents.h"
#include "host/pdf/syntax/tree_walk.h"

namespace plenavo {
namespace {

PDDoc Open(HXPathName path, HXFileSys, HFTEntry /*authorize*/, HXBool repair) {
  if (!path) RaiseFileError(ENOENT);
  // Has to be asked before OpenDocument, which enters the file among the open ones. A damaged file
  // that is open already is accepted again without `repair`.
  const bool takesAnyState = repair || FindOpenDocument(*path);
  DocumentRef document = OpenDocument(*path);
  if (!takesAnyState && document->File().WasRepaired()) Raise(kErrorBadDocument, kDamagedPdf);
  return document.release();
}

void Release(PDDoc document) { DocumentReleaser()(document); }

int32_t CopyOut(std::string_view bytes, char* buffer, int32_t room) {
  // A negative room would turn into a huge size_t, so it counts as none.
  return static_cast<int32_t>(bytes.copy(buffer, std::max(room, 0)));
}

int32_t DocumentId(PDDoc document, int32_t element, uint8_t* id, int32_t room) {
  const PdfObject part = document->File().Trailer()["ID"].At(element);
  return CopyOut(part.Bytes(), reinterpret_cast<char*>(id), id ? room : 0);
}

int32_t DocumentInfo(PDDoc document, const char* key, char* buffer, int32_t room) {
  const PdfObject entry = document->File().Trailer()["Info"][key];
  const std::string_view bytes = entry.IsString() ? entry.Bytes() : entry.Name();
  // Without a buffer the caller learns the full length and can make room for it.
  if (!buffer) return static_cast<int32_t>(bytes.size());
  const int32_t count = CopyOut(bytes, buffer, room);
  // The end mark is written only if room is left: 5 bytes fill a room of 5 without one, and a room
  // of 6 gets it.
  if (count < room) buffer[count] = '\0';
  return count;
}

HXBool AssociatedIndexPath(PDDoc document, char* buffer, int32_t room) {
  const PdfObject fileSpec = document->File().Root()["AssociatedIndex"];
  // A plain string is a path as it stands, unless it is marked as UTF-16.
  const bool isRaw = fileSpec.IsString() && !fileSpec.Bytes().starts_with("\xFE\xFF");
  const std::string path = isRaw ? std::string(fileSpec.Bytes()) : FileNameIn(fileSpec);
  // Room must include the end mark, so a path of 9 bytes needs 10. With less, the buffer stays
  // untouched.
  if (path.empty() || std::ssize(path) >= room) return false;
  buffer[CopyOut(path, buffer, room)] = '\0';
  return true;
}

// An empty form holds none, and neither does a signature.
HXBool HoldsFormData(PDDoc document) {
  const PdfObject form = document->File().Root()["AcroForm"];
  bool found = static_cast<bool>(form["XFA"]);
  WalkTree(form["Fields"], {"Kids"}, [&](const PdfObject& field) {
    const PdfObject value = field["V"];
    const bool isChosen = !value.Name().empty() && value.Name() != "Off";
    found |= isChosen || !value.Bytes().empty() || value.Size() > 0 || value.IsStream();
  });
  return found;
}

}  // namespace

void ProvideDocumentCalls() {
  Provide(host::OpenDocument, Open);
  Provide(host::NewDocument, [] { return NewDocument().release(); });
  // Letting the reference go keeps the count raised after the temporary ends.
  Provide(host::RetainDocument, [](PDDoc document) { std::ignore = Retain(document).release(); });
  Provide(host::CloseDocument, Release);
  Provide(host::ReleaseDocument, Release);
  Provide(host::FindOpenDocument,
          [](HXFileSys, HXPathName path) { return path ? FindOpenDocument(*path) : nullptr; });

  Provide(host::DocumentFlags, [](PDDoc document) { return document->Flags(); });
  Provide(host::AddDocumentFlags,
          [](PDDoc document, uint32_t flags) { document->AddFlags(flags); });
  Provide(host::ObjectsOfDocument, [](PDDoc document) { return &document->Objects(); });
  Provide(host::DocumentOfObjects, [](ZamDoc store) { return store ? store->document : nullptr; });
  Provide(host::FileOfDocument, [](PDDoc document) { return document->File().Source(); });
  Provide(host::CountPages, [](PDDoc document) { return document->Pages().Count(); });
  Provide(host::DocumentId, DocumentId);
  Provide(host::DocumentInfo, DocumentInfo);
  Provide(host::AssociatedIndexPath, AssociatedIndexPath);
  Provide(host::HoldsFormData, HoldsFormData);

  // This request and the next are answered at once, before the call returns.
  Provide(host::RequestPages,
          [](PDDoc document, int32_t first, int32_t count, PDPagesProc arrived, void* data) {
            arrived(document, first, count, kRequestArrived, data);
          });
  Provide(host::RequestEntireFile, [](PDDoc document, PDEntireFileProc arrived, void* data) {
    arrived(document, kRequestArrived, data);
  });
  Provide(host::RequestStream, [](PDDoc, ZamObj) {});
}

}  // namespace plenavo
