/*
 * Reads and changes an index's main file, which holds the headers, then the partitions or their
 * location records, then the list of deleted records. AppendPartition and SaveDeletedRecords
 * replace the end of the file through WriteTail, while ReplaceBody builds a second file and
 * renames it into place. In each case the header that describes new data is written after that
 * data, and header_ takes it over only once the write has succeeded.
 */
#include "engine/core/manager/main_file.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/core/base/status_error.h"
#include "engine/core/io/temporary_file.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr char kFiller = ' ';

// The stamp exceeds the reset time even within the same second: with a reset time of 1000, a clock
// at 1000 gives 1001 and a clock at 1005 gives 1005.
uint32_t NewStamp(uint32_t resetTime) { return std::max(CurrentTime(), resetTime + 1); }

uint32_t FileOffset(uint64_t offset) {
  // Positions are stored in 32 bits. Callers add up in 64 bits and pass the sum here, so that a
  // file grown too large throws instead of wrapping round to a small offset.
  Require(offset <= std::numeric_limits<uint32_t>::max(), kIxWriteError);
  return static_cast<uint32_t>(offset);
}

// Writes the list at the file's position, which is the end of the body, and notes both.
void WriteList(FileClassT& file, const ZephrelRecordDeleterT& deleted, IndexHeaderInfoT& header) {
  header.deletedListOffset = file.GetPosition();
  header.endOfPartitions = header.partitionCount > 0 ? header.deletedListOffset : 0;
  header.deletedCount = deleted.GetNumberOfRecordsDeleted();
  deleted.WriteOutDeletedRecordNums(file);
  header.endOfFile = file.GetPosition();
  // Flushing now brings out write errors before a header refers to the list.
  Require(file.Flush(), kIxWriteError);
}

}  // namespace

uint32_t CurrentTime() { return static_cast<uint32_t>(std::time(nullptr)); }

void MainFile::Create(const std::string& path, IndexFormat format, const IndexingOptionsT& options,
                      uint32_t resetTime) {
  const uint32_t now = CurrentTime();
  const IndexHeaderInfoT header = {
      .format = format, .created = now, .modified = now, .options = options};
  FileClassT file(path, kStreamingBufferSize);
  Require(file.Open(OpenMode::kCreate), kIxCannotOpen);
  Require(file.Write(AsBytes(std::string(kIndexHeaderPosition, kFiller))) &&
              WriteIndexHeaderInfo(file, header, NewStamp(resetTime)) && file.Flush(),
          kIxWriteError);
  Require(file.Close(), kIxCannotClose);
}

// The header is taken to begin wherever the file stands, so the caller must have moved it there.
MainFile::MainFile(std::unique_ptr<FileClassT> file, uint32_t resetTime)
    : file_(std::move(file)), resetTime_(resetTime), headerPosition_(file_->GetPosition()) {
  ReadHeader();
}

uint32_t MainFile::EndOfBody() const {
  // Only a single-file index with partitions has a noted end. Otherwise the body is one location
  // record per partition, which comes to nothing for an index without partitions.
  if (!IsDistributed() && header_.partitionCount > 0) return header_.endOfPartitions;
  return EndOfHeaders() + header_.partitionCount * LocationRecordSize(header_.format);
}

void MainFile::ReadHeader() {
  FileClassT file(*file_, kDefaultBufferSize);
  Require(file.Seek(headerPosition_), kIxSeekError);
  header_ = ReadIndexHeaderInfo(file);
}

void MainFile::ReadDeletedRecords(ZephrelRecordDeleterT& deleted) {
  if (header_.deletedCount == 0) return;
  Require(file_->Seek(header_.deletedListOffset), kIxSeekError);
  deleted.ReadInDeletedRecordNums(*file_);
  // What a change must protect is the list as it really is.
  header_.endOfFile = file_->GetPosition();
}

void MainFile::RequireWritable() const { Require(!file_->IsReadOnly(), kIxReadOnly); }

void MainFile::MarkSessionStarted() {
  RequireWritable();
  IndexHeaderInfoT header = header_;
  // A new index keeps its state until AppendPartition or ReplaceBody makes it clean.
  if (header.state != kNewIndex) header.state = kSessionStarted;
  header.modified = CurrentTime();
  WriteFullHeader(header);
}

void MainFile::SaveDeletedRecords(const ZephrelRecordDeleterT& deleted) {
  RequireWritable();
  // An unchanged list stays where it is, and only the header is written again, with a fresh stamp.
  if (StoredListEquals(deleted)) return WriteFullHeader(header_);
  WriteTail(
      header_, 0, [](FileClassT&) {}, deleted);
}

bool MainFile::StoredListEquals(const ZephrelRecordDeleterT& deleted) {
  // The counts spare reading the list when they differ. Having no stored list counts as different,
  // even from an empty one.
  if (header_.deletedCount == 0 || header_.deletedCount != deleted.GetNumberOfRecordsDeleted()) {
    return false;
  }
  FileClassT list(*file_, kDefaultBufferSize);
  ZephrelRecordDeleterT stored;
  Require(list.Seek(header_.deletedListOffset), kIxSeekError);
  stored.ReadInDeletedRecordNums(list);
  return stored.DeletedRecords() == deleted.DeletedRecords();
}

void MainFile::AppendPartition(uint32_t length, const BodyWriter& write,
                               const ZephrelRecordDeleterT& deleted) {
  RequireWritable();
  Require(header_.partitionCount < kMaxPartitions, kIxGeneralError);
  IndexHeaderInfoT header = header_;
  // EndOfBody still goes by the old header_, so it gives the place where the new partition will
  // start. With two partitions that end at 5000, lastPartition becomes 5000, firstPartition stays
  // and the count becomes 3.
  header.lastPartition = IsDistributed() ? 0 : EndOfBody();
  if (header.partitionCount++ == 0) header.firstPartition = header.lastPartition;
  header.state = kCleanIndex;
  header.modified = CurrentTime();
  WriteTail(header, length, write, deleted);
}

// Puts `length` more bytes of body and a new list in the place of the stored list.
void MainFile::WriteTail(IndexHeaderInfoT header, uint32_t length, const BodyWriter& write,
                         const ZephrelRecordDeleterT& deleted) {
  const uint32_t start = EndOfBody();
  Require(start <= file_->GetLength(), kIxCorrupt);
  // The stored list usually starts where the new body goes. It is moved past the whole new tail
  // first, so that the header in the file refers to an intact list while the tail is written.
  MoveStoredListBeyond(uint64_t{start} + length +
                       ZephrelRecordDeleterT::ListSize(deleted.GetNumberOfRecordsDeleted()));
  try {
    FileClassT tail(*file_, kStreamingBufferSize);
    Require(tail.Seek(start), kIxSeekError);
    write(tail);
    WriteList(tail, deleted, header);
  } catch (const StatusError&) {
    // Here header_ still describes the old body and the list, perhaps moved, so only the
    // unfinished tail is cut off.
    DropUnusedTail();
    throw;
  }
  WriteFullHeader(header);
  // With the new header in place, the moved copy of the old list is no longer needed and can be
  // cut off.
  DropUnusedTail();
}

void MainFile::MoveStoredListBeyond(uint64_t offset) {
  if (header_.deletedCount == 0 || header_.deletedListOffset >= FileOffset(offset)) return;
  IndexHeaderInfoT header = header_;
  const uint32_t size = header_.endOfFile - header_.deletedListOffset;
  // The copy must clear both the new tail and the list itself. For a tail that ends at 1540, a
  // list at 1000 to 1030 moves to 1540, but one at 1000 to 3000 moves to 3000, so source and copy
  // do not overlap.
  header.deletedListOffset = std::max(FileOffset(offset), header_.endOfFile);
  header.endOfFile = FileOffset(uint64_t{header.deletedListOffset} + size);
  FileClassT list(*file_, kDefaultBufferSize);
  Require(list.Seek(header.deletedListOffset) &&
              list.Copy(*file_, header_.deletedListOffset, size) && list.Flush(),
          kIxWriteError);
  // The copy has been flushed by now, so the header can switch to it and the old place may be
  // overwritten.
  WriteFullHeader(header);
}

// The magic and both copies reach the file in one write.
void MainFile::WriteFullHeader(const IndexHeaderInfoT& header) {
  FileClassT file(*file_, kDefaultBufferSize);
  Require(file.Seek(headerPosition_) && WriteIndexHeaderInfo(file, header, NewStamp(resetTime_)) &&
              file.Flush(),
          kIxWriteError);
  header_ = header;
}

// This only gives space back, so it may fail.
void MainFile::DropUnusedTail() {
  // The larger of the two ends protects the body as well as the stored list.
  const uint32_t end = std::max(EndOfBody(), header_.endOfFile);
  if (file_->GetLength() > end) file_->Truncate(end);
}

void MainFile::ReplaceBody(const std::function<void(FileClassT&, IndexHeaderInfoT&)>& write,
                           const ZephrelRecordDeleterT& deleted) {
  namespace fs = std::filesystem;
  RequireWritable();
  // Resolving symbolic links makes the rename replace the real file and not the link. It also puts
  // the new file in the same folder: /data/a.idx gets a name such as /data/a.idx.T0.tmp.
  const std::string path = fs::canonical(file_->Name());
  TemporaryFile file = CreateTemporaryFile(TemporaryName{path + "."});
  Require(file != nullptr, kIxCannotOpen);
  // The renamed file brings its own permissions along, so it takes over those of the old one
  // first.
  fs::permissions(file->Name(), fs::status(path).permissions());

  // This brings over what precedes the headers and leaves the position at the start of the body.
  // The copied headers are overwritten last, once the callback and WriteList have filled in the
  // offsets.
  Require(file->Copy(*file_, 0, EndOfHeaders()), kIxWriteError);
  IndexHeaderInfoT header = header_;
  write(*file, header);
  header.state = kCleanIndex;
  header.modified = CurrentTime();
  WriteList(*file, deleted, header);
  Require(file->Seek(headerPosition_) &&
              WriteIndexHeaderInfo(*file, header, NewStamp(resetTime_)) && file->Rename(path),
          kIxWriteError);
  header_ = header;
}

void MainFile::Reopen() {
  // After ReplaceBody the open file is still the old one, and opening by name reaches its
  // replacement. The open is tried even if closing failed, but both must succeed.
  const bool closed = file_->Close();
  Require(file_->Open(OpenMode::kUpdate) && closed, kIxFileNotFound);
}

}  // namespace zephrel
