#include "engine/build/record_item_writer.h"

#include <algorithm>

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {

using Kind = RecordItemLayout::Kind;

RecordItemWriter::RecordItemWriter(RecordItemLayout layout) : layout_(layout) {
  if (Keeps()) files_.table = RequireTemporaryFile();
  if (layout.kind == Kind::kVariable) files_.data = RequireTemporaryFile();
}

void RecordItemWriter::Store(ByteView bytes) {
  ++count_;
  WriteBoundary();
  if (layout_.kind == Kind::kFixed) room_ = layout_.entrySize;
  StoreMore(bytes.first(std::min<size_t>(bytes.size(), layout_.longestItem)));
}

bool RecordItemWriter::StoreMore(ByteView bytes) {
  if (layout_.kind == Kind::kVariable) {
    Require(files_.data->Write(bytes), kIxWriteError);
  } else if (layout_.kind == Kind::kFixed) {
    // More data fill the record's own item: another item would put every later record one place
    // out in the table.
    if (bytes.size() > room_) return false;
    Require(files_.table->Write(bytes), kIxWriteError);
    room_ -= bytes.size();
  }
  return true;
}

RecordItemFiles RecordItemWriter::Finish() {
  WriteBoundary();
  return std::move(files_);
}

uint64_t RecordItemWriter::GetDiskSpaceUsage() const {
  return uint64_t{files_.table ? files_.table->GetPosition() : 0} +
         (files_.data ? files_.data->GetPosition() : 0);
}

// Writes what stands between two items: an offset, or the rest of a fixed item.
void RecordItemWriter::WriteBoundary() {
  for (; room_ > 0; --room_) Require(files_.table->PutCh(0), kIxWriteError);
  if (layout_.kind != Kind::kVariable) return;
  const uint32_t offset = files_.data->GetPosition();
  Require(layout_.entrySize == kLongSize ? files_.table->WriteLong(offset)
                                         : files_.table->WriteOffset(offset),
          kIxWriteError);
}

}  // namespace zephrel
