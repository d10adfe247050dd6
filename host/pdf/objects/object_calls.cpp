/*
 * Implements the host's calls on low-level PDF objects over MuPDF. A handle is resolved with
 * Borrowed(), checked for its type by As(), and results are lent out again by the store that owns
 * them. Objects that come out of a dictionary or array, or go into one, are lent with their
 * container, which is the trail that change notices climb. Calls that alter the file raise the
 * store's revision, so that pages and attachments derived from the old objects are read anew.
 */
#include "host/pdf/objects/object_calls.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/core/atoms.h"
#include "host/core/errors.h"
#include "host/core/memory.h"
#include "host/core/tables.h"
#include "host/pdf/objects/change_notices.h"
#include "host/pdf/objects/object_store.h"
#include "host/pdf/syntax/stream_reader.h"

namespace plenavo {
namespace {

constexpr double kFixedOne = 0x10000;
constexpr size_t kReadBlockSize = size_t{1} << 16;
constexpr size_t kLongestStream = UINT32_MAX;

// Rounds to the nearest integer and holds the result at the ends of the int32_t range instead of
// overflowing: 3000000000 gives 2147483647.
int32_t Saturate(double value) {
  return static_cast<int32_t>(std::clamp<double>(std::round(value), INT32_MIN, INT32_MAX));
}

size_t Count(int32_t count) {
  if (count < 0) Raise(kErrorBadParameter, "negative size");
  return count;
}

// These tests resolve indirect references, so a handle to one has the type of its target. MuPDF
// also counts a stream as a dictionary, so the stream has to be asked for first.
ZamType TypeOf(ZamObj handle) {
  pdf_obj* const object = Borrowed(handle).object.get();
  if (Mu(pdf_is_int, object)) return kZamInteger;
  if (Mu(pdf_is_real, object)) return kZamFixed;
  if (Mu(pdf_is_bool, object)) return kZamBoolean;
  if (Mu(pdf_is_name, object)) return kZamName;
  if (Mu(pdf_is_string, object)) return kZamString;
  if (Mu(pdf_is_array, object)) return kZamArray;
  if (Mu(pdf_is_stream, object)) return kZamStream;
  return Mu(pdf_is_dict, object) ? kZamDict : kZamNull;
}

template <ZamType... kTypes>
const PdfObject& As(ZamObj handle) {
  const ZamType type = TypeOf(handle);
  if (((type != kTypes) && ...)) Raise(kErrorWrongObjectType, "a PDF object has the wrong type");
  return Borrowed(handle).object;
}

bool IsSameObject(ZamObj a, ZamObj b) {
  return Borrowed(a).object.Identity() == Borrowed(b).object.Identity();
}

std::string_view BytesOf(ZamObj string, int32_t* count) {
  const std::string_view bytes = As<kZamString>(string).Bytes();
  if (count) *count = static_cast<int32_t>(bytes.size());
  return bytes;
}

ZamObj LendNew(ZamDoc store, HXBool indirect, pdf_obj* made) {
  // Takes over the caller's reference to `made`, so it is dropped at the end even if a later call
  // raises.
  const PdfObject object = PdfObject::Adopt(made);
  if (!indirect) return store->Lend(object);
  // A direct object touches nothing in the file until it is inserted, so only an indirect one
  // counts as a change.
  ++store->revision;
  return store->Lend(PdfObject::Adopt(Mu(pdf_add_object, store->File()->get(), made)));
}

std::string ReadPart(HXStm source, size_t start, size_t length) {
  std::string bytes;
  std::vector<char> block(kReadBlockSize);
  while (bytes.size() < length) {
    // The first `start` bytes are skipped by reading them. Such a read never goes past the start,
    // so a block is either dropped or kept as a whole. With start 100000, full reads take 65536
    // and 34464 bytes before the first that is kept.
    const size_t wanted = std::min(block.size(), start > 0 ? start : length - bytes.size());
    const size_t count = source->Read({block.data(), wanted});
    if (count == 0) break;
    if (start == 0) bytes.append(block.data(), count);
    start -= std::min(start, count);
  }
  return bytes;
}

std::string Encode(std::string bytes, const PdfObject& filters) {
  const PdfObject filter = filters.IsArray() ? filters.At(0) : filters;
  if (!filter) return bytes;
  if (filter.Name() != "FlateDecode" || filters.Size() > 1) {
    Raise(kErrorBadParameter, "streams can only be encoded with FlateDecode");
  }
  // The bound is enough for the worst case. fz_deflate takes `size` as the room and leaves the
  // real length in it.
  size_t size = Mu(fz_deflate_bound, bytes.size());
  std::string encoded(size, '\0');
  // What gets embedded is packed already, and a greater effort gains next to nothing.
  Mu(fz_deflate, reinterpret_cast<unsigned char*>(encoded.data()), &size,
     reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), FZ_DEFLATE_BEST_SPEED);
  encoded.resize(size);
  return encoded;
}

// A stream is always indirect.
ZamObj NewStream(ZamDoc store, HXBool /*indirect*/, HXStm source, int32_t start, HXBool encode,
                 ZamObj attributes, ZamObj /*encodingParams*/, int32_t length) {
  const PdfObject& given = As<kZamDict, kZamNull>(attributes);
  // Copied, so that the dictionary the caller passed stays separate from the stream's.
  const PdfObject dict = PdfObject::Adopt(given ? Mu(pdf_copy_dict, given.get())
                                                : Mu(pdf_new_dict, store->File()->get(), 1));
  std::string bytes =
      ReadPart(source, Count(start), length == kZamWholeStream ? SIZE_MAX : Count(length));
  // Without `encode` the bytes go in as they are, whatever Filter says.
  if (encode) bytes = Encode(std::move(bytes), dict["Filter"]);
  ++store->revision;
  return store->Lend(store->File()->AddStream(bytes, dict));
}

// A missing key and a null value both give the empty handle, which HasKey and RemoveKey test for.
ZamObj LookUpKey(ZamObj dict, HXAtom key) {
  const PdfObject value = As<kZamDict, kZamStream, kZamNull>(dict)[NameOfAtom(key)];
  return value ? Borrowed(dict).store->Lend(value, &Borrowed(dict), key) : ZamObj{};
}

// Notes that `value` goes into `container`.
const PdfObject& Insert(ZamObj container, HXAtom key, ZamObj value) {
  const LentObject& target = Borrowed(container);
  const LentObject& source = Borrowed(value);
  // An object without a store may go anywhere. The check comes before the first change, so a
  // refused value leaves the target as it was.
  if (source.store && source.store != target.store) {
    Raise(kErrorBadParameter, "a PDF object belongs to another file");
  }
  ++target.store->revision;
  // Lending it again records its new place, so a later change inside it can be traced to the
  // attachment or name tree it now belongs to.
  target.store->Lend(source.object, &target, key);
  return source.object;
}

// A null value removes the key. The notice comes last, so that listeners find the dictionary as
// changed.
void PutKey(ZamObj dict, HXAtom key, ZamObj value) {
  const PdfObject& target = As<kZamDict, kZamStream>(dict);
  if (const PdfObject& entry = Insert(dict, key, value)) {
    target.Put(NameOfAtom(key), entry);
  } else {
    target.Remove(NameOfAtom(key));
  }
  AnnounceKeyChange(Borrowed(dict), key);
}

ZamObj ElementAt(ZamObj array, int32_t index) {
  const PdfObject element = As<kZamArray>(array).At(index);
  return Borrowed(array).store->Lend(element, &Borrowed(array));
}

void PutElement(ZamObj array, int32_t index, ZamObj value) {
  const PdfObject& target = As<kZamArray>(array);
  if (index < 0) Raise(kErrorBadParameter, "negative index");
  // Putting at index 4 of an array of 2 first pads it with nulls to 5 elements, and the last is
  // then replaced. Insert runs before that, as it may refuse the value.
  const PdfObject& element = Insert(array, kNullAtom, value);
  while (target.Size() <= index) Mu(pdf_array_push, target.get(), nullptr);
  Mu(pdf_array_put, target.get(), index, element.get());
  AnnounceNewElement(Borrowed(array), index);
}

void ProvideMakingCalls() {
  Provide(host::NullObject, [] { return ZamObj{}; });
  Provide(host::NewIntegerObject, [](ZamDoc store, HXBool indirect, int32_t value) {
    return LendNew(store, indirect, Mu(pdf_new_int, value));
  });
  Provide(host::NewBooleanObject, [](ZamDoc store, HXBool indirect, HXBool value) {
    return LendNew(store, indirect, value ? PDF_TRUE : PDF_FALSE);
  });
  Provide(host::NewNameObject, [](ZamDoc store, HXBool indirect, HXAtom name) {
    return LendNew(store, indirect, Mu(pdf_new_name, NameOfAtom(name)));
  });
  Provide(host::NewStringObject,
          [](ZamDoc store, HXBool indirect, const char* bytes, int32_t count) {
            return LendNew(store, indirect, Mu(pdf_new_string, bytes ? bytes : "", Count(count)));
          });
  Provide(host::NewArrayObject, [](ZamDoc store, HXBool indirect, int32_t capacity) {
    return LendNew(store, indirect, Mu(pdf_new_array, store->File()->get(), capacity));
  });
  Provide(host::NewDictObject, [](ZamDoc store, HXBool indirect, int32_t capacity) {
    return LendNew(store, indirect, Mu(pdf_new_dict, store->File()->get(), capacity));
  });
  Provide(host::NewStreamObject, NewStream);
}

void ProvideValueCalls() {
  Provide(host::IsSameObject, [](ZamObj a, ZamObj b) -> HXBool { return IsSameObject(a, b); });
  Provide(host::TypeOfObject, TypeOf);
  Provide(host::IsIndirectObject,
          [](ZamObj object) -> HXBool { return Borrowed(object).object.Number() != 0; });
  Provide(host::FileOfObject, [](ZamObj object) { return Borrowed(object).store; });

  Provide(host::IntegerOf, [](ZamObj number) {
    return Saturate(static_cast<double>(As<kZamInteger, kZamFixed>(number).Integer()));
  });
  Provide(host::FixedOf, [](ZamObj number) {
    // In 16.16 fixed point 1.5 gives 98304, and from 32768 on the result stays at INT32_MAX.
    return Saturate(As<kZamInteger, kZamFixed>(number).Real() * kFixedOne);
  });
  Provide(host::BooleanOf,
          [](ZamObj flag) -> HXBool { return Mu(pdf_to_bool, As<kZamBoolean>(flag).get()) != 0; });
  Provide(host::NameOf, [](ZamObj name) { return Intern(As<kZamName>(name).Name()); });
  Provide(host::StringOf,
          [](ZamObj string, int32_t* count) { return BytesOf(string, count).data(); });
  Provide(host::CopyStringOf,
          [](ZamObj string, int32_t* count) { return CopyToBlock(BytesOf(string, count)); });
}

void ProvideContainerCalls() {
  Provide(host::LookUpKey, LookUpKey);
  Provide(host::HasKey,
          [](ZamObj dict, HXAtom key) -> HXBool { return LookUpKey(dict, key).bits != 0; });
  Provide(host::PutKey, PutKey);
  Provide(host::RemoveKey, [](ZamObj dict, HXAtom key) {
    // Passing over an absent key avoids a new revision and a notice where nothing changes.
    if (LookUpKey(dict, key).bits != 0) PutKey(dict, key, {});
  });

  Provide(host::ElementAt, ElementAt);
  Provide(host::PutElement, PutElement);
  Provide(host::CountElements, [](ZamObj array) { return As<kZamArray>(array).Size(); });

  Provide(host::EncodedLengthOf, [](ZamObj stream) {
    // The length that the stream's dictionary states, not one that is measured.
    return Saturate(static_cast<double>(As<kZamStream>(stream)["Length"].Integer()));
  });
  Provide(host::OpenObjectStream, [](ZamObj stream, ZamStreamMode mode) {
    const PdfObject& object = As<kZamStream>(stream);
    return NewStreamReader(Borrowed(stream).store->File(), object, mode, kLongestStream).release();
  });
}

}  // namespace

void ProvideObjectCalls() {
  ProvideMakingCalls();
  ProvideValueCalls();
  ProvideContainerCalls();
}

}  // namespace plenavo
