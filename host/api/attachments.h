// The files inside PDF documents. They have paths in the file system kAttachmentFileSysName, which
// stay usable whether or not the documents around them are open. A file attached to a plain file
// has one nesting level, a file attached to that has two, and so on.

#pragma once

#include "host/api/tables.h"
#include "host/api/types.h"

// An attachment, a portable collection and a name tree are each a low-level object.
using PDAttachment = ZamObj;
using PDCollection = ZamObj;
using PDNameTree = ZamObj;

// Says where in its document an attachment is: under a key of the "EmbeddedFiles" name tree or,
// when there is no key, in an annotation.
struct PDAttachmentPlace {
  uint32_t size;
  char* id;
  int32_t idLength;
  int32_t page;  // From 1. Below 1 when there is a key.
  int32_t annotation;
};

using PDAttachmentWalk = struct PDAttachmentWalkRec*;
inline constexpr uint32_t kAttachmentsByName = 1;
inline constexpr uint32_t kAttachmentsInAnnotations = 2;

namespace host {

HOST_CALL(kCoreTool, 417, NewAttachmentWalk, PDAttachmentWalk(PDDoc doc, uint32_t where));
HOST_CALL(kCoreTool, 418, DestroyAttachmentWalk, void(PDAttachmentWalk walk));
HOST_CALL(kCoreTool, 419, IsAtAttachment, HXBool(PDAttachmentWalk walk));
HOST_CALL(kCoreTool, 420, MakeWalkedPath,
          HXBool(PDAttachmentWalk walk, HXFileSys* fileSys, HXPathName* path));
HOST_CALL(kCoreTool, 421, AdvanceAttachmentWalk, void(PDAttachmentWalk walk));

HOST_CALL(kCoreTool, 423, CountNestingLevels, int32_t(HXFileSys fileSys, HXPathName path));
// Level 0 is the attachment of the outermost document. The caller frees place->id.
HOST_CALL(kCoreTool, 422, PlaceAtNestingLevel,
          HXBool(HXFileSys fileSys, HXPathName path, int32_t level, PDAttachmentPlace* place));
HOST_CALL(kCoreTool, 424, MakeAttachmentPath,
          HXBool(PDDoc doc, const PDAttachmentPlace* place, HXFileSys* fileSys, HXPathName* path));
// The path of the document that holds the attachment. False for any other path.
HOST_CALL(kCoreTool, 431, MakeCarrierPath,
          HXBool(HXFileSys fileSys, HXPathName path, HXFileSys* carrierSys, HXPathName* carrier));

// The attachment stays valid while its path does.
HOST_CALL(kPDModel, 632, AttachmentAtPath, PDAttachment(HXFileSys fileSys, HXPathName path));
HOST_CALL(kPDModel, 574, IsAttachment, HXBool(PDAttachment attachment));
HOST_CALL(kPDModel, 579, FileSpecOfAttachment, ZamObj(PDAttachment attachment));
HOST_CALL(kPDModel, 580, OpenAttachmentStream, HXStm(PDAttachment attachment));
HOST_CALL(kPlenViewUserInterface, 517, MakeAttachmentCopy,
          HXBool(PDAttachment attachment, HXFileSys* fileSys, HXPathName* path));
HOST_CALL(kPlenViewUserInterface, 520, IsAttachedDocument, HXBool(PDDoc doc));

HOST_CALL(kPDModel, 594, CollectionOfDocument, PDCollection(PDDoc doc));
HOST_CALL(kPDModel, 593, IsCollection, HXBool(PDCollection collection));

HOST_CALL(kPDModel, 326, NameTreeOfDocument, PDNameTree(PDDoc doc, HXAtom name));
HOST_CALL(kPDModel, 319, ObjectOfNameTree, ZamObj(PDNameTree tree));
HOST_CALL(kPDModel, 321, IsSameNameTree, HXBool(PDNameTree a, PDNameTree b));

}  // namespace host
