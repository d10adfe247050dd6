// CHXCab: the cabinet as a whole.

#include "support/preferences/cabinet.h"

#include <utility>

#include "support/strings/hex.h"

namespace quelvix {
namespace {

HXCab Duplicate(HXCab cab) { return cab ? host::CopyCab(cab) : nullptr; }

struct EntrySearch {
  int32_t entriesToPass;
  const char* key = nullptr;
  HXCabType type = kCabMissing;
};

HXBool PassEntry(HXCab /*cab*/, const char* key, HXCabType type, void* data) {
  auto& search = *static_cast<EntrySearch*>(data);
  if (search.entriesToPass-- > 0) return true;
  search.key = key;
  search.type = type;
  return false;
}

}  // namespace

CHXCab::CHXCab() : cab_(host::NewCab()) {}

CHXCab::CHXCab(HXCab cab) : cab_(Duplicate(cab)) {}

CHXCab CHXCab::Adopt(HXCab cab) { return {cab, Ownership::kOwned}; }

CHXCab::CHXCab(const CHXCab& other) : CHXCab(other.cab_) {}

CHXCab::CHXCab(CHXCab&& other) noexcept : cab_(other.detach()) {}

CHXCab& CHXCab::operator=(const CHXCab& other) {
  if (this != &other) set(other.cab_);
  return *this;
}

CHXCab& CHXCab::operator=(CHXCab&& other) noexcept {
  put(other.detach());
  return *this;
}

CHXCab::~CHXCab() { destroy(); }

HXCab CHXCab::detach() {
  HXCab cab = std::exchange(cab_, nullptr);
  const Ownership was = std::exchange(ownership_, Ownership::kOwned);
  return was == Ownership::kOwned ? cab : Duplicate(cab);
}

bool CHXCab::operator==(HXCab other) const {
  return cab_ && other ? host::AreCabsEqual(cab_, other) != 0 : cab_ == other;
}

void CHXCab::set(HXCab cab) { put(Duplicate(cab)); }

void CHXCab::put(HXCab cab) {
  destroy();
  cab_ = cab;
}

void CHXCab::destroy() {
  if (cab_ && ownership_ == Ownership::kOwned) host::DestroyCab(cab_);
  cab_ = nullptr;
  ownership_ = Ownership::kOwned;
}

void CHXCab::ensure() {
  if (!cab_) put(host::NewCab());
}

void CHXCab::clear(bool create) {
  if (cab_) host::ClearCab(cab_);
  if (create) ensure();
}

int32_t CHXCab::numEntries() const { return cab_ ? host::CountCabEntries(cab_) : 0; }

bool CHXCab::known(const CabKey& key) const {
  return canRead(key) && host::HasCabEntry(cab_, key.get());
}

HXCabType CHXCab::getType(const CabKey& key) const {
  return canRead(key) ? host::TypeOfCabEntry(cab_, key.get()) : kCabMissing;
}

const char* CHXCab::getNthEntry(int32_t index, HXCabType* type) const {
  if (index < 0 || index >= numEntries()) return nullptr;
  EntrySearch search{index};
  host::VisitCabEntries(cab_, host::Bound(PassEntry), &search);
  if (type) *type = search.type;
  return search.key;
}

void CHXCab::remove(const CabKey& key) {
  if (known(key)) host::RemoveCabEntry(cab_, key.get());
}

bool CHXCab::prepareToWrite(const CabKey& key) {
  if (key.get()) ensure();
  return key.get() != nullptr;
}

void CHXCab::keyEncode(std::string& key, const char* text) {
  key = ToHex(text ? text : "", kUpperHexDigits);
}

void CHXCab::keyDecode(std::string& text, const char* key) { text = FromHex(key ? key : ""); }

}  // namespace quelvix
