/*
 * Gives access to one partition of an index file: its header, its dictionary, its posting lists
 * and the items stored with each record. ReadHeader has to come first, since it sets the file and
 * the start to which section offsets are added. FindKey and FindNthKey load the dictionary's tree
 * if need be and place the one cursor, from which the moves and the decoding of values then work.
 * Every search through a reader shifts that same cursor.
 */
#include "engine/query/reader/partition_reader.h"

#include <utility>

#include "engine/query/vectors/compressed_vector.h"

namespace zephrel {
namespace {

// A dictionary that starts this soon after the header is worth loading with it.
constexpr uint32_t kNearDictionary = 65535;

}  // namespace

void PartitionReaderT::ReadHeader(FileClassT& file) {
  file_ = &file;
  start_ = file.GetPosition();
  header_ = PartitionHeader::Read(file);
  // Reading the dictionary's header moves the file, so the last seek puts it just past the
  // partition header, where OpenPartition measures from.
  Require(file.Seek(start_ + kDictionaryHeaderOffset) && dictionary_.ReadHeader(file) &&
              file.Seek(start_ + kPartitionHeaderSize),
          kIxReadError);
}

void PartitionReaderT::OpenPartition(FileClassT& file) {
  ReadHeader(file);
  // A gap of 65534 bytes is loaded at once, and one of 65535 waits for LoadTreeOnce. A fast load
  // that returns false is not an error either, as LoadTreeOnce then does the full load.
  if (dictionary_.PagesStart() - file.GetPosition() < kNearDictionary) {
    treeLoaded_ = dictionary_.FastLoadTreeInfo();
  }
}

void PartitionReaderT::LoadTreeOnce() {
  Require(treeLoaded_ || dictionary_.LoadTree(), kIxGeneralError);
  treeLoaded_ = true;
}

bool PartitionReaderT::FindKey(std::string_view key) {
  LoadTreeOnce();
  Require(!dictionary_.IsEmpty(), kIxEmptyDictionary);
  // Should the search throw, the cursor stays marked as unusable. The flag goes up again even when
  // the key is absent, because the cursor then stands on a neighbouring key.
  cursorValid_ = false;
  const bool found = dictionary_.FindKey(cursor_, key);
  cursorValid_ = true;
  return found;
}

bool PartitionReaderT::FindNthKey(uint32_t n) {
  LoadTreeOnce();
  cursorValid_ = false;
  cursorValid_ = dictionary_.GetNthKey(cursor_, n);
  return cursorValid_;
}

std::optional<DictionaryWord> PartitionReaderT::CurrentKey() {
  const WordIndexInfoT info = DecodeWordInformation();
  return DictionaryWord{RemoveWordTypePrefix(Key()), info.records, info.hits};
}

std::optional<DictionaryWord> PartitionReaderT::PreviousKey() {
  return WordAfterMove(LoadedTree().PreviousKey(cursor_));
}

std::optional<DictionaryWord> PartitionReaderT::NextKey() {
  return WordAfterMove(NextKeyOfAnyType());
}

std::optional<DictionaryWord> PartitionReaderT::WordAfterMove(bool moved) {
  // The cursor is not put back when the move ends on another type of key, so a later move starts
  // from there.
  return moved && OnWord() ? CurrentKey() : std::nullopt;
}

void PartitionReaderT::DF_FindKey(void*, std::string_view key, int32_t* status) {
  // The result is dropped and the status is OK even for an absent key, so callers must compare the
  // key they land on.
  FindKey(key);
  *status = kIxOk;
}

std::string_view PartitionReaderT::DF_CurrentKey(void*, int32_t* status) {
  *status = kIxOk;
  return Key();
}

// A scan passes most keys by, so unlike NextKey this leaves their values undecoded.
std::string_view PartitionReaderT::DF_NextKey(void*, int32_t* status) {
  return KeyAfterMove(NextKeyOfAnyType(), status);
}

std::string_view PartitionReaderT::DF_PreviousKey(void*, int32_t* status) {
  return KeyAfterMove(LoadedTree().PreviousKey(cursor_), status);
}

inline std::string_view PartitionReaderT::KeyAfterMove(bool moved, int32_t* status) const {
  *status = moved && OnWord() ? kIxOk : kIxNotFound;
  // The key is returned whatever the status says, so callers must look at the status first.
  return Key();
}

WordIndexInfoT PartitionReaderT::DecodeWordInformation() const {
  Require(cursorValid_, kIxNoCurrentKey);
  const std::optional<WordIndexInfoT> info =
      DecodeWordInfo(cursor_.Value(), start_ + header_.wordData.start, header_.wordData.length);
  // A value that does not fit the header must not reach a decoder. In a partition of 100 records,
  // a word that claims 101 throws here.
  Require(info && info->mode == header_.Mode() && info->records <= RecordCount(), kIxReadError);
  return *info;
}

ListSource PartitionReaderT::SourceOf(PartitionHeader::Section section) const {
  // The second value is the file position where the section ends: a section at 512 of length 100,
  // in a partition that starts at 4096, gives 4708.
  return {file_, start_ + section.start + section.length, RecordCount()};
}

VectorPtr PartitionReaderT::GetCurrentQueryVector() const {
  auto vector = std::make_unique<CompressedQueryVectorT>();
  vector->HookVectorToIndex(Lists(), DecodeWordInformation());
  // A newly hooked vector has no current hit until this step puts it on the first.
  vector->NextHit();
  return vector;
}

std::unique_ptr<IndexDecompressorT> PartitionReaderT::GetTermCounts() const {
  auto decoder = std::make_unique<IndexDecompressorT>();
  decoder->StartDecompression(SourceOf(header_.termFrequencies),
                              {.records = header_.hasDocumentWeights ? RecordCount() : 0,
                               .onDisk = true,
                               .filePosition = start_ + header_.termFrequencies.start});
  decoder->SetDocumentWeightInfo(header_.largestWeight, header_.smallestWeight, header_.weightStep);
  return decoder;
}

RecordItemReader& PartitionReaderT::RecordData() {
  // Built on first use and then kept, so its file windows are shared by later reads.
  if (!recordData_) {
    recordData_.emplace(
        *file_, start_, header_,
        RecordItemReader::Sections{header_.options.RecordDataLayout(), header_.recordInfoTableStart,
                                   header_.recordDataStart});
  }
  return *recordData_;
}

uint32_t PartitionReaderT::ReadRecordInfo(std::span<uint8_t> buffer, uint32_t record,
                                          ZephrelDataCursorT& cursor) {
  // Should the record not be found, the cursor leads nowhere.
  cursor.totalLength = cursor.delivered = cursor.end = 0;
  const PartitionHeader::Section item = RecordData().Locate(record);
  cursor.dataPosition = item.start;
  cursor.totalLength = item.length;
  return ReadMoreRecordInfo(buffer, cursor);
}

uint32_t PartitionReaderT::ReadMoreRecordInfo(std::span<uint8_t> buffer,
                                              ZephrelDataCursorT& cursor) {
  // An item of 5000 bytes read through a buffer of 2048 comes as 2048, 2048 and 904 bytes. The
  // third read sets `end`, and further calls return 0. An item of length 0 sets it on the first
  // read.
  if (cursor.end != 0) return 0;
  const uint32_t count = RecordData().Read(
      {cursor.dataPosition + cursor.delivered, cursor.totalLength - cursor.delivered}, buffer);
  cursor.delivered += count;
  cursor.end = cursor.delivered == cursor.totalLength;
  return count;
}

uint32_t PartitionReaderT::ReadRecordID(std::span<uint8_t> buffer, uint32_t record) {
  if (!recordIds_) {
    recordIds_.emplace(
        *file_, start_, header_,
        RecordItemReader::Sections{header_.options.RecordIdLayout(), header_.recordIdTableStart,
                                   header_.recordIdDataStart});
  }
  return recordIds_->Read(recordIds_->Locate(record), buffer);
}

bool PartitionReaderT::operator<(const PartitionReaderT& other) const {
  // The order follows the cursors, so a reader must not be moved while a heap or sorted container
  // relies on its place.
  return std::pair(Key(), number_) < std::pair(other.Key(), other.number_);
}

int PartitionReaderT::TStrCmp(const char* a, const char* b) {
  // Stopping at a shared blank makes "ab c" and "ab d" equal. The casts below rank bytes above 127
  // after ASCII, even where char is signed.
  for (; *a == *b && *a != ' ' && *a != '\0'; ++a) ++b;
  return static_cast<uint8_t>(*a) - static_cast<uint8_t>(*b);
}

}  // namespace zephrel
