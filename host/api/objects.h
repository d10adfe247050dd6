// The low-level objects of PDF-syntax files. References are followed wherever a value is read.
// Reading an object as a type that it does not have raises kErrorWrongObjectType, except that a
// stream serves as its dictionary and that the null object has no keys.

#pragma once

#include "host/api/tables.h"
#include "host/api/types.h"

enum ZamType : int32_t {
  kZamNull = 0,
  kZamInteger = 1,
  kZamFixed = 2,
  kZamBoolean = 3,
  kZamName = 4,
  kZamString = 5,
  kZamDict = 6,
  kZamArray = 7,
  kZamStream = 8,
};

enum ZamStreamMode : int32_t { kZamStreamRaw = 0, kZamStreamDecoded = 2 };

// For NewStreamObject: read the source to its end.
inline constexpr int32_t kZamWholeStream = -1;

inline constexpr uint32_t kZamOpenRepair = 1;

struct ZamOpenParams {
  uint32_t size;
  uint32_t flags;
  HXFileSys fileSys;
  HXPathName path;
  const char* headerPrefix;  // The file must begin with it.
};

inline constexpr uint32_t kZamSaveWhole = 1;
inline constexpr uint32_t kZamSaveCollectGarbage = 2;

struct ZamSaveParams {
  uint32_t size;
  const char* header;  // The file's first line.
};

// At this stage the new identifier is in place and nothing has been written yet.
inline constexpr int16_t kZamStageBeforeWriting = 0;
inline constexpr int32_t kZamWillSaveHandlerVersion = 2;
using ZamWillSaveProc = void (*)(ZamDoc doc, int16_t stage, void* data);

namespace host {

HOST_CALL(kZam, 38, OpenObjectFile, ZamDoc(const ZamOpenParams* params));
HOST_CALL(kZam, 40, NewObjectFile, ZamDoc());  // With an empty root dictionary.
HOST_CALL(kZam, 39, CloseObjectFile, void(ZamDoc doc));
HOST_CALL(kCoreTool, 220, WriteObjectFile,
          void(ZamDoc doc, HXFile file, uint32_t flags, const ZamSaveParams* params));
HOST_CALL(kZam, 34, RootObject, ZamObj(ZamDoc doc));
HOST_CALL(kCoreTool, 110, EncryptionObject, ZamObj(ZamDoc doc));
// The one handler called while a PDF document is saved. Null removes it.
HOST_CALL(kCoreTool, 367, SetWillSaveHandler,
          void(ZamWillSaveProc handler, int32_t version, void* data));

HOST_CALL(kZam, 1, IsSameObject, HXBool(ZamObj a, ZamObj b));
HOST_CALL(kZam, 2, TypeOfObject, ZamType(ZamObj object));
HOST_CALL(kZam, 3, IsIndirectObject, HXBool(ZamObj object));
HOST_CALL(kZam, 5, FileOfObject, ZamDoc(ZamObj object));

// The new objects belong to their document.
HOST_CALL(kZam, 6, NullObject, ZamObj());
HOST_CALL(kZam, 7, NewIntegerObject, ZamObj(ZamDoc doc, HXBool indirect, int32_t value));
HOST_CALL(kZam, 9, NewBooleanObject, ZamObj(ZamDoc doc, HXBool indirect, HXBool value));
HOST_CALL(kZam, 10, NewNameObject, ZamObj(ZamDoc doc, HXBool indirect, HXAtom name));
HOST_CALL(kZam, 11, NewStringObject,
          ZamObj(ZamDoc doc, HXBool indirect, const char* bytes, int32_t count));
HOST_CALL(kZam, 12, NewArrayObject, ZamObj(ZamDoc doc, HXBool indirect, int32_t capacity));
HOST_CALL(kZam, 13, NewDictObject, ZamObj(ZamDoc doc, HXBool indirect, int32_t capacity));
// Reads the source at once. With `encode`, applies the filter that the attributes name.
HOST_CALL(kZam, 14, NewStreamObject,
          ZamObj(ZamDoc doc, HXBool indirect, HXStm source, int32_t start, HXBool encode,
                 ZamObj attributes, ZamObj encodingParams, int32_t length));

HOST_CALL(kZam, 16, IntegerOf, int32_t(ZamObj object));
HOST_CALL(kZam, 17, FixedOf, HXFixed(ZamObj object));
HOST_CALL(kZam, 18, BooleanOf, HXBool(ZamObj object));
HOST_CALL(kZam, 19, NameOf, HXAtom(ZamObj object));
HOST_CALL(kZam, 20, StringOf, const char*(ZamObj object, int32_t* count));
HOST_CALL(kZam, 57, CopyStringOf, char*(ZamObj object, int32_t* count));  // With a terminator.

HOST_CALL(kZam, 21, LookUpKey, ZamObj(ZamObj dict, HXAtom key));
HOST_CALL(kZam, 22, PutKey, void(ZamObj dict, HXAtom key, ZamObj value));
HOST_CALL(kZam, 23, RemoveKey, void(ZamObj dict, HXAtom key));
HOST_CALL(kZam, 24, HasKey, HXBool(ZamObj dict, HXAtom key));

HOST_CALL(kZam, 25, ElementAt, ZamObj(ZamObj array, int32_t index));
HOST_CALL(kZam, 26, PutElement, void(ZamObj array, int32_t index, ZamObj value));
HOST_CALL(kZam, 27, CountElements, int32_t(ZamObj array));

HOST_CALL(kZam, 30, EncodedLengthOf, int32_t(ZamObj stream));
HOST_CALL(kZam, 32, OpenObjectStream, HXStm(ZamObj stream, ZamStreamMode mode));

}  // namespace host
