#include "engine/build/compressor/dictionary_writer.h"

#include <algorithm>
#include <array>

#include "engine/core/base/status_error.h"
#include "engine/core/format/partition_header.h"
#include "engine/zephrel.h"

namespace zephrel {

DictionaryWriter::DictionaryWriter(ListMode mode)
    : mode_(mode), wordData_(RequireTemporaryFile()), list_(mode, *wordData_) {
  tree_.StartSession();
  tree_.StartInsertions(kDictionaryPageSize);
}

PostingListWriter& DictionaryWriter::StartWord() {
  listOffset_ = wordData_->GetPosition();
  list_.StartList();
  return list_;
}

void DictionaryWriter::EndWord(std::string_view key, uint32_t hits) {
  list_.EndList();
  ++wordCount_;
  if (list_.Records() == 0) return;
  empty_ = false;
  const WordIndexInfoT info = {
      .hits = mode_ == ListMode::kWord ? list_.Hits() : std::max(hits, list_.Records()),
      .records = list_.Records(),
      .mode = mode_};
  if (list_.Stream().Spilled() || !InsertWithInlineList(key, info)) InsertWithListOnDisk(key, info);
}

// An inline list never opens a new leaf.
bool DictionaryWriter::InsertWithInlineList(std::string_view key, const WordIndexInfoT& info) {
  std::array<uint8_t, kMaxWordInfoBytes + kMaxInlineListBytes> value;
  const uint32_t infoLength = CompressWordInfo(info, std::span(value).first<kMaxWordInfoBytes>());
  const ByteView list = list_.Stream().BufferedBytes();
  std::ranges::copy(list, &value[infoLength]);
  return tree_.TreeInsert(key, {value.data(), infoLength + list.size()});
}

void DictionaryWriter::InsertWithListOnDisk(std::string_view key, WordIndexInfoT info) {
  Require(wordData_->Write(list_.Stream().BufferedBytes()), kIxWriteError);
  info.onDisk = true;
  info.filePosition = listOffset_;
  std::array<uint8_t, kMaxWordInfoBytes> buffer;
  const ByteView value(buffer.data(), CompressWordInfo(info, buffer));
  Require(tree_.TreeInsert(key, value) || (tree_.NextPage() && tree_.TreeInsert(key, value)),
          kIxGeneralError);
}

TemporaryFile DictionaryWriter::Finish() {
  Require(wordData_->PutCh(0), kIxWriteError);
  Require(tree_.EndInsertions(), kIxGeneralError);
  tree_.EndSession();
  if (empty_) wordData_.reset();
  return std::move(wordData_);
}

}  // namespace zephrel
