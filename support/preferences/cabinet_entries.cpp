// CHXCab: the typed entries and the lists.

#include <algorithm>
#include <utility>

#include "support/errors.h"
#include "support/preferences/cabinet.h"
#include "support/strings/dual_strings.h"

namespace quelvix {
namespace {

template <typename Item, typename Read>
int32_t ReadList(const CHXCab& cab, miVector<Item>& items, Read read) {
  items.clear();
  for (int32_t key = 0; key < CHXCab::kMaxListEntries && cab.known(key); ++key) {
    items.push_back(read(key));
  }
  return static_cast<int32_t>(items.size());
}

void SetSide(CHXCab& cab, const char* key, int32_t side) {
  if (side == 0) return cab.remove(key);
  cab.setInt32(key, side);
}

}  // namespace

bool CHXCab::getBool(const CabKey& key, bool fallback) const {
  return canRead(key) ? host::GetCabBool(cab_, key.get(), fallback) != 0 : fallback;
}

void CHXCab::setBool(const CabKey& key, bool value) {
  if (prepareToWrite(key)) host::PutCabBool(cab_, key.get(), value);
}

int32_t CHXCab::getInt32(const CabKey& key, int32_t fallback) const {
  return canRead(key) ? host::GetCabInt32(cab_, key.get(), fallback) : fallback;
}

void CHXCab::setInt32(const CabKey& key, int32_t value) {
  if (prepareToWrite(key)) host::PutCabInt32(cab_, key.get(), value);
}

uint32_t CHXCab::getUns32(const CabKey& key, uint32_t fallback) const {
  return canRead(key) ? host::GetCabUns32(cab_, key.get(), fallback) : fallback;
}

void CHXCab::setUns32(const CabKey& key, uint32_t value) {
  if (prepareToWrite(key)) host::PutCabUns32(cab_, key.get(), value);
}

double CHXCab::getDouble(const CabKey& key, double fallback) const {
  return canRead(key) ? host::GetCabDouble(cab_, key.get(), fallback) : fallback;
}

void CHXCab::setDouble(const CabKey& key, double value) {
  if (prepareToWrite(key)) host::PutCabDouble(cab_, key.get(), value);
}

HXAtom CHXCab::getAtom(const CabKey& key, HXAtom fallback) const {
  return canRead(key) ? host::GetCabAtom(cab_, key.get(), fallback) : fallback;
}

void CHXCab::setAtom(const CabKey& key, HXAtom value) {
  if (prepareToWrite(key)) host::PutCabAtom(cab_, key.get(), value);
}

const char* CHXCab::getString(const CabKey& key) const {
  return canRead(key) ? host::GetCabString(cab_, key.get()) : nullptr;
}

void CHXCab::setString(const CabKey& key, const char* value) {
  putString(key, value ? CopyToHostBlock(DualView(value)) : nullptr);
}

void CHXCab::putString(const CabKey& key, HostBlock<char> value) {
  if (prepareToWrite(key)) host::PutCabString(cab_, key.get(), value.release());
}

std::span<const uint8_t> CHXCab::getBinData(const CabKey& key) const {
  uint32_t size = 0;
  const void* bytes = canRead(key) ? host::GetCabBinary(cab_, key.get(), &size) : nullptr;
  return {static_cast<const uint8_t*>(bytes), bytes ? size : 0};
}

void CHXCab::setBinData(const CabKey& key, std::span<const uint8_t> bytes) {
  if (!prepareToWrite(key)) return;
  if (!std::in_range<int32_t>(bytes.size())) Raise(kErrorSizeOverflow);
  HostBlock<uint8_t> copy = bytes.empty() ? nullptr : NewHostBlock<uint8_t>(bytes.size());
  std::ranges::copy(bytes, copy.get());
  host::PutCabBinary(cab_, key.get(), copy.release(), static_cast<uint32_t>(bytes.size()));
}

HXText CHXCab::getText(const CabKey& key) const {
  return canRead(key) ? host::GetCabText(cab_, key.get()) : nullptr;
}

CHXText CHXCab::detachText(const CabKey& key) {
  return CHXText::Adopt(canRead(key) ? host::TakeCabText(cab_, key.get()) : nullptr);
}

void CHXCab::setText(const CabKey& key, HXText text) { putText(key, CHXText(text).detach()); }

void CHXCab::putText(const CabKey& key, HXText text) {
  CHXTextEnclose adopted(text);
  if (!prepareToWrite(key)) return;
  if (adopted.isEmpty()) return remove(key);
  host::PutCabText(cab_, key.get(), adopted.detach());
}

void CHXCab::getPath(const CabKey& key, CHXPathName& path, bool mustExist) const {
  path.clear();
  switch (getType(key)) {
    case kCabPath: {
      HXFileSys fileSys = nullptr;
      HXPathName stored = nullptr;
      host::MakePathFromCab(cab_, key.get(), &fileSys, &stored, mustExist);
      return path.put(stored, fileSys);
    }
    case kCabString: return path.set(getString(key), true);
    case kCabText: return path.set(getText(key), true);
    default: return;
  }
}

void CHXCab::setPath(const CabKey& key, const CHXPathName& path) {
  CHXPathName copy = path;
  putPath(key, copy);
}

void CHXCab::putPath(const CabKey& key, CHXPathName& path) {
  if (!prepareToWrite(key)) return;
  if (!path) return remove(key);
  host::PutCabPath(cab_, key.get(), path.fileSys(), path.detachPath());
}

CHXCabRef CHXCab::getCabRef(const CabKey& key) const {
  return CHXCabRef(canRead(key) ? host::GetCabCab(cab_, key.get()) : nullptr);
}

CHXCabRef CHXCab::getCab(const CabKey& key) const { return getCabRef(key); }

void CHXCab::detachCab(const CabKey& key, CHXCab& target) {
  target.put(canRead(key) ? host::TakeCabCab(cab_, key.get()) : nullptr);
}

void CHXCab::putCab(const CabKey& key, HXCab cab) {
  CHXCab adopted = Adopt(cab);
  if (!prepareToWrite(key)) return;
  if (!cab) return remove(key);
  host::PutCabCab(cab_, key.get(), adopted.detach());
}

void CHXCab::getRect(HXRect* rect) const {
  if (!rect) return;
  *rect = {getInt32(fNameLeft, 0), getInt32(fNameTop, 0), getInt32(fNameRight, 0),
           getInt32(fNameBottom, 0)};
}

void CHXCab::setRect(const HXRect* rect) {
  if (!rect) return;
  ensure();
  SetSide(*this, fNameTop, rect->top);
  SetSide(*this, fNameLeft, rect->left);
  SetSide(*this, fNameBottom, rect->bottom);
  SetSide(*this, fNameRight, rect->right);
}

int32_t CHXCab::getTextList(miVector<CHXText>& texts) const {
  return ReadList(*this, texts, [this](int32_t key) { return CHXText(getText(key)); });
}

void CHXCab::setTextList(std::span<const CHXText> texts) {
  clear(true);
  for (int32_t key = 0; const CHXText& text : texts) setText(key++, text.get());
}

int32_t CHXCab::getPathList(miVector<CHXPathName>& paths) const {
  return ReadList(*this, paths, [this](int32_t key) {
    CHXPathName path;
    getPath(key, path, true);
    return path;
  });
}

void CHXCab::setPathList(std::span<const CHXPathName> paths) {
  clear(true);
  for (int32_t key = 0; const CHXPathName& path : paths) setPath(key++, path);
}

}  // namespace quelvix
