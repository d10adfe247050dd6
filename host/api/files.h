// Open files and streams.

#pragma once

#include "host/api/tables.h"
#include "host/api/types.h"

// The bits of a file's mode. kFileCreate puts a new, empty file in the place of one that exists,
// and never writes through a link at the name.
inline constexpr uint16_t kFileRead = 1;
inline constexpr uint16_t kFileWrite = 2;
inline constexpr uint16_t kFileCreate = 4;

// A bit of FileFlags: another program holds the file and saves it for the viewer.
inline constexpr uint32_t kFileIsExternal = 2;

// Moves up to `count` bytes and answers how many it moved.
using HXStmReadProc = int32_t (*)(char* buffer, int32_t count, void* data);
using HXStmWriteProc = int32_t (*)(const char* bytes, int32_t count, void* data);

struct HXStmHandler {
  uint32_t size;
  HXStmReadProc read;
  void (*destroy)(void* data);
  HFTEntry reserved[3];
};

namespace host {

HOST_CALL(kPlenSupport, 26, OpenFile,
          HXError(HXFileSys fileSys, HXPathName path, uint16_t mode, HXFile* file));
HOST_CALL(kPlenSupport, 29, CloseFile, HXError(HXFile file));
// Answers 0 when the file may be used in that mode.
HOST_CALL(kPlenSupport, 28, CheckFileAccess, HXError(HXFile file, uint16_t mode));
HOST_CALL(kPlenSupport, 74, FileFlags, uint32_t(HXFile file));
HOST_CALL(kPlenSupport, 37, MakePathOfFile, HXPathName(HXFile file));
HOST_CALL(kPlenSupport, 38, FileSysOfFile, HXFileSys(HXFile file));

HOST_CALL(kPlenSupport, 30, SetFilePosition, void(HXFile file, int32_t position));
HOST_CALL(kPlenSupport, 31, FilePosition, int32_t(HXFile file));
HOST_CALL(kPlenSupport, 32, SetFileSize, void(HXFile file, int32_t size));
HOST_CALL(kPlenSupport, 33, FileSize, int32_t(HXFile file));
// Both answer the bytes moved. A full disk shows as a short write.
HOST_CALL(kPlenSupport, 34, ReadFile, int32_t(HXFile file, char* buffer, int32_t count));
HOST_CALL(kPlenSupport, 35, WriteFile, int32_t(HXFile file, const char* bytes, int32_t count));
HOST_CALL(kPlenSupport, 36, FlushFile, void(HXFile file));

// The file or the bytes must outlive the stream.
HOST_CALL(kPlenSupport, 40, OpenFileStream, HXStm(HXFile file, uint16_t bufferSize));
HOST_CALL(kPlenSupport, 41, OpenMemoryStream, HXStm(const char* bytes, uint32_t count));
HOST_CALL(kPlenSupport, 42, OpenReaderStream, HXStm(const HXStmHandler* handler, void* data));
HOST_CALL(kPlenSupport, 46, OpenWriterStream, HXStm(HXStmWriteProc write, void* data));
// Both answer the whole items moved.
HOST_CALL(kPlenSupport, 43, ReadStream,
          int32_t(char* buffer, int32_t itemSize, int32_t itemCount, HXStm stream));
HOST_CALL(kPlenSupport, 44, WriteStream,
          int32_t(const char* bytes, int32_t itemSize, int32_t itemCount, HXStm stream));
HOST_CALL(kPlenSupport, 45, CloseStream, void(HXStm stream));

}  // namespace host
