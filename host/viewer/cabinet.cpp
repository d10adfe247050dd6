#include "host/viewer/cabinet.h"

#include "host/core/errors.h"
#include "host/core/memory.h"
#include "host/core/tables.h"
#include "host/files/path.h"

bool HXCabRec::operator==(const HXCabRec& other) const { return entries == other.entries; }

namespace plenavo {
namespace {

template <typename Stored, typename Value = Stored>
Value Get(HXCab cab, const char* key, Value fallback) {
  const Stored* value = cab->Find<Stored>(key);
  return value ? *value : fallback;
}

template <typename Stored, typename Value = Stored>
void Put(HXCab cab, const char* key, Value value) {
  cab->entries.insert_or_assign(key, CabValue(std::in_place_type<Stored>, std::move(value)));
}

template <typename T>
T* GetBoxed(HXCab cab, const char* key) {
  const Boxed<T>* value = cab->Find<Boxed<T>>(key);
  return value ? value->Get() : nullptr;
}

template <typename T>
void PutBoxed(HXCab cab, const char* key, T* value) {
  Put<Boxed<T>>(cab, key, value ? value : new T);
}

template <typename T>
T* TakeBoxed(HXCab cab, const char* key) {
  Boxed<T>* value = cab->Find<Boxed<T>>(key);
  if (!value) return nullptr;
  T* taken = value->Release();
  cab->entries.erase(key);
  return taken;
}

void VisitEntries(HXCab cab, HXCabVisitor visit, void* data) {
  for (auto next = cab->entries.begin(); next != cab->entries.end();) {
    // The visitor may remove the entry that it is shown.
    const auto& [key, value] = *next++;
    if (!visit(cab, key.c_str(), TypeOf(value), data)) return;
  }
}

// A string that begins with the byte-order mark is UTF-16 and holds zero bytes.
void PutString(HXCab cab, const char* key, char* block) {
  const Block<char> owned(block);
  std::string string = block ? block : "";
  if (string.starts_with("\xFE\xFF")) {
    size_t length = 0;
    while (block[length] || block[length + 1]) length += 2;
    string.assign(block, length + 1);
  }
  Put<std::string>(cab, key, std::move(string));
}

void PutPath(HXCab cab, const char* key, HXFileSys /*fileSys*/, HXPathName path) {
  const std::unique_ptr<Path> owned(path);
  if (!path->Local()) Raise(kErrorBadParameter, "only the paths of local files can be kept");
  Put<std::filesystem::path>(cab, key, *path->Local());
}

void MakePathFromCab(HXCab cab, const char* key, HXFileSys* fileSys, HXPathName* path,
                     HXBool mustExist) {
  const auto* stored = cab->Find<std::filesystem::path>(key);
  std::unique_ptr<Path> made = stored ? MakeLocalPath(*stored) : nullptr;
  *fileSys = DefaultFileSys();
  *path = made && (!mustExist || made->Properties().present) ? made.release() : nullptr;
}

void ProvideValueCalls() {
  Provide(host::GetCabBool, Get<bool, HXBool>);
  Provide(host::PutCabBool, Put<bool, HXBool>);
  Provide(host::GetCabInt32, Get<int32_t>);
  Provide(host::PutCabInt32, Put<int32_t>);
  Provide(host::GetCabAtom, Get<HXAtom>);
  Provide(host::PutCabAtom, Put<HXAtom>);
  Provide(host::GetCabDouble, Get<double>);
  Provide(host::PutCabDouble, Put<double>);
  Provide(host::GetCabUns32, Get<uint32_t>);
  Provide(host::PutCabUns32, Put<uint32_t>);
  Provide(host::GetCabCab, GetBoxed<HXCabRec>);
  Provide(host::PutCabCab, PutBoxed<HXCabRec>);
  Provide(host::TakeCabCab, TakeBoxed<HXCabRec>);
  Provide(host::GetCabText, GetBoxed<HXTextRec>);
  Provide(host::PutCabText, PutBoxed<HXTextRec>);
  Provide(host::TakeCabText, TakeBoxed<HXTextRec>);
  Provide(host::GetCabString, [](HXCab cab, const char* key) {
    const std::string* string = cab->Find<std::string>(key);
    return string ? string->c_str() : nullptr;
  });
  Provide(host::PutCabString, PutString);
  Provide(host::GetCabBinary, [](HXCab cab, const char* key, uint32_t* size) -> const void* {
    const BinaryValue* binary = cab->Find<BinaryValue>(key);
    if (size) *size = binary ? static_cast<uint32_t>(binary->bytes.size()) : 0;
    return binary && !binary->bytes.empty() ? binary->bytes.data() : nullptr;
  });
  Provide(host::PutCabBinary, [](HXCab cab, const char* key, void* block, uint32_t size) {
    const Block<char> owned(static_cast<char*>(block));
    Put<BinaryValue>(cab, key, BinaryValue{{owned.get(), owned.get() + size}});
  });
  Provide(host::PutCabPath, PutPath);
  Provide(host::MakePathFromCab, MakePathFromCab);
}

}  // namespace

HXCabType TypeOf(const CabValue& value) {
  constexpr HXCabType kTypes[std::variant_size_v<CabValue>] = {
      kCabBool, kCabInt32,  kCabAtom, kCabDouble,  kCabString,
      kCabText, kCabBinary, kCabPath, kCabCabinet, kCabUns32};
  return kTypes[value.index()];
}

void ProvideCabinetCalls() {
  Provide(host::NewCab, [] { return new HXCabRec; });
  Provide(host::CopyCab, [](HXCab cab) { return new HXCabRec(*cab); });
  Provide(host::DestroyCab, [](HXCab cab) { delete cab; });
  Provide(host::ClearCab, [](HXCab cab) { cab->entries.clear(); });
  Provide(host::AreCabsEqual, [](HXCab a, HXCab b) -> HXBool { return *a == *b; });
  Provide(host::CountCabEntries,
          [](HXCab cab) { return static_cast<int32_t>(cab->entries.size()); });
  Provide(host::HasCabEntry,
          [](HXCab cab, const char* key) -> HXBool { return cab->entries.contains(key); });
  Provide(host::TypeOfCabEntry, [](HXCab cab, const char* key) {
    const auto found = cab->entries.find(key);
    return found == cab->entries.end() ? kCabMissing : TypeOf(found->second);
  });
  Provide(host::VisitCabEntries, VisitEntries);
  Provide(host::RemoveCabEntry, [](HXCab cab, const char* key) { cab->entries.erase(key); });
  ProvideValueCalls();
}

}  // namespace plenavo
