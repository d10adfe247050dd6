/*
 * Fills in the cross-reference entries of packed objects before MuPDF resolves them. Prepare finds
 * the instance registered for the reference's document, and its Parse unpacks the object stream,
 * keeps the bytes for later members, and stores the one parsed object in its entry. Where a check
 * fails or MuPDF raises, the entry is left unread for MuPDF to load itself.
 */
#include "host/pdf/syntax/packed_objects.h"

#include <algorithm>
#include <charconv>

#include "host/core/errors.h"
#include "host/core/lasting.h"
#include "host/pdf/syntax/file_adapters.h"

namespace plenavo {
namespace {

constexpr size_t kMostBytesKept = size_t{32} << 20;
// Each member is searched for among all, so longer streams are better parsed at once.
constexpr int kMostMembers = 1000;
// The type of an entry whose object sits in an object stream; `ofs` then holds that stream's
// number, not a place in the file.
constexpr char kPackedEntry = 'o';

using Instances = std::unordered_map<pdf_document*, PackedObjects*>;

template <typename Number>
bool TakeNumber(std::string_view& text, Number& number) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  text.remove_prefix(end - text.data());
  return error == std::errc();
}

// Null for a number that the file does not have.
pdf_xref_entry* EntryOf(pdf_document* document, int number) {
  const bool exists = number > 0 && number < pdf_xref_len(MuContext(), document);
  return exists ? Mu(pdf_get_xref_entry, document, number) : nullptr;
}

bool IsUnread(const pdf_xref_entry* entry) {
  return entry && entry->type == kPackedEntry && !entry->obj;
}

}  // namespace

std::string_view ObjectStream::BytesOf(int number) const {
  const auto member = std::ranges::find(members, number, &Member::number);
  if (member == members.end()) return {};
  // With members at 100 and 130, the first has bytes 100 to 129; the last one runs to the end.
  // Offsets that descend or pass the end give an empty view.
  const size_t end = member + 1 == members.end() ? bytes.size() : member[1].offset;
  if (member->offset >= end || end > bytes.size()) return {};
  return std::string_view(bytes).substr(member->offset, end - member->offset);
}

ObjectStream UnpackObjectStream(pdf_document* document, int streamNumber, int mostMembers) {
  const MuOwned<pdf_obj, pdf_drop_obj> dict(Mu(pdf_load_object, document, streamNumber));
  const int count = Mu(pdf_to_int, Mu(pdf_dict_gets, dict.get(), "N"));
  const int first = Mu(pdf_to_int, Mu(pdf_dict_gets, dict.get(), "First"));
  if (count > mostMembers || first < 0) return {};

  const MuOwned<fz_buffer, fz_drop_buffer> data(Mu(pdf_load_stream_number, document, streamNumber));
  ObjectStream stream{.bytes = {data->data, data->data + data->len}};
  std::string_view header = stream.bytes;
  using Member = ObjectStream::Member;
  // The header's offsets count from First: with First 20, "7 0 9 15" puts object 7 at 20 and
  // object 9 at 35.
  for (Member member{}; std::ssize(stream.members) < count; stream.members.push_back(member)) {
    if (!TakeNumber(header, member.number) || !TakeNumber(header, member.offset)) return {};
    member.offset += first;
  }
  return stream;
}

PackedObjects::PackedObjects(pdf_document* document) : document_(document), room_(kMostBytesKept) {
  Lasting<Instances>()[document_] = this;
}

PackedObjects::~PackedObjects() { Lasting<Instances>().erase(document_); }

void PackedObjects::Prepare(pdf_obj* reference) {
  const int number = pdf_to_num(MuContext(), reference);
  if (number == 0) return;
  pdf_document* const document = pdf_get_indirect_document(MuContext(), reference);
  const pdf_xref_entry* const entry = EntryOf(document, number);
  if (!IsUnread(entry) || document->repair_attempted) return;
  const auto streamNumber = static_cast<int>(entry->ofs);
  const auto instance = Lasting<Instances>().find(document);
  if (instance == Lasting<Instances>().end()) return;
  Try([&] { instance->second->Parse(number, streamNumber); });
}

void PackedObjects::Parse(int number, int streamNumber) {
  // The place is taken before unpacking, so a stream that raises, or comes when no room is left,
  // stays as an empty one and is not tried again.
  const auto [place, isNew] = streams_.try_emplace(streamNumber);
  ObjectStream& stream = place->second;
  if (isNew && room_ > 0) {
    stream = UnpackObjectStream(document_, streamNumber, kMostMembers);
    // Room is checked before unpacking, so the last stream may exceed it and is still kept whole;
    // the minimum stops the unsigned count at 0 instead of wrapping.
    room_ -= std::min(room_, stream.bytes.size());
  }
  const std::string_view member = stream.BytesOf(number);
  // Unpacking can itself set off a repair, after which the stream number taken from the old entry
  // may no longer hold.
  if (member.empty() || document_->repair_attempted) return;

  const auto* const bytes = reinterpret_cast<const unsigned char*>(member.data());
  // The memory stream does not copy the bytes, which stay in `streams_` while it is read.
  const OwnedMuStream syntax(Mu(fz_open_memory, bytes, member.size()));
  MuOwned<pdf_obj, pdf_drop_obj> object(
      Mu(pdf_parse_stm_obj, document_, syntax.get(), &document_->lexbuf.base));
  Mu(pdf_set_obj_parent, object.get(), number);
  pdf_xref_entry* const entry = EntryOf(document_, number);
  // Looked up and checked again, since parsing may have changed the table. The entry takes over
  // the reference; otherwise the object is dropped here.
  if (IsUnread(entry)) entry->obj = object.release();
}

}  // namespace plenavo
