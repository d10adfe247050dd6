#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/format/index_header.h"
#include "engine/core/format/record_deleter.h"
#include "engine/core/io/file.h"

namespace zephrel {

// The open main file of an index: its header, its body of partitions or location records, and the
// list of deleted records after that.
//
// No change touches a byte that the stored header refers to, and the header is written last. A
// change that fails or is interrupted therefore leaves the old contents or the new ones.
class MainFile {
 public:
  // Writes at the position of the file that it is given, and throws when it cannot.
  using BodyWriter = std::function<void(FileClassT&)>;

  // Writes the file of an empty index. Stamps are later than `resetTime`.
  static void Create(const std::string& path, IndexFormat format, const IndexingOptionsT& options,
                     uint32_t resetTime);

  // Takes an open file that stands at its magic, and reads the header.
  MainFile(std::unique_ptr<FileClassT> file, uint32_t resetTime);

  FileClassT& File() { return *file_; }
  const IndexHeaderInfoT& Header() const { return header_; }
  bool IsDistributed() const { return header_.options.Has(kDistributed); }
  uint32_t EndOfHeaders() const { return headerPosition_ + kIndexHeaderSize; }
  uint32_t EndOfBody() const;

  void ReadHeader();
  void ReadDeletedRecords(ZephrelRecordDeleterT& deleted);

  // These change the file, and throw kIxReadOnly when it was not opened for that.
  void RequireWritable() const;
  void MarkSessionStarted();
  void SaveDeletedRecords(const ZephrelRecordDeleterT& deleted);

  // Adds a partition or its location record, of `length` bytes, to the end of the body.
  void AppendPartition(uint32_t length, const BodyWriter& write,
                       const ZephrelRecordDeleterT& deleted);

  // Gives the file a new body, whose writer also sets the header's partition count and its first
  // and last partition. The new file is written beside the old one and takes its name; Reopen must
  // follow.
  void ReplaceBody(const std::function<void(FileClassT&, IndexHeaderInfoT&)>& write,
                   const ZephrelRecordDeleterT& deleted);

  // Also empties the buffers of the file and its sub-files, which a change has made stale.
  void Reopen();

 private:
  bool StoredListEquals(const ZephrelRecordDeleterT& deleted);
  void WriteTail(IndexHeaderInfoT header, uint32_t length, const BodyWriter& write,
                 const ZephrelRecordDeleterT& deleted);
  void MoveStoredListBeyond(uint64_t offset);
  void WriteFullHeader(const IndexHeaderInfoT& header);
  void DropUnusedTail();

  std::unique_ptr<FileClassT> file_;
  uint32_t resetTime_;
  uint32_t headerPosition_;
  IndexHeaderInfoT header_;
};

// Seconds since 1970.
uint32_t CurrentTime();

}  // namespace zephrel
