#include "indexing/cache/cache_manager.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <tuple>

#include "common/documents/folder_items.h"
#include "common/plugin_state.h"
#include "common/registry/cab_calls.h"
#include "indexing/cache/cache_files.h"
#include "support/files/folder.h"
#include "support/strings/dual_strings.h"

namespace quelvix {
namespace {

constexpr uint64_t kBytesPerMegabyte = 1 << 20;
constexpr size_t kMaxNameBytes = 1024;
constexpr HXTimeRec kLastObsoleteDate = {.year = 2003, .month = 2, .day = 14};

uint64_t Limit() {
  return static_cast<uint64_t>(std::max(CCabCalls::GetBGCacheSize(), 0)) * kBytesPerMegabyte;
}

bool IsLockable(std::string_view key) {
  return key.size() == kCacheKeyLength && key[0] != '\0' && key[0] != 'Z';
}

// Each part of the date is compared by itself.
bool IsObsolete(const HXFileSysItemProps& item) {
  const HXTimeRec& created = item.creationDate;
  return item.creationDateKnown && created.year <= kLastObsoleteDate.year &&
         created.month <= kLastObsoleteDate.month && created.day <= kLastObsoleteDate.day;
}

struct FileName {
  std::string_view base;
  const char* extension = "";

  bool Has(const char* wanted) const { return miStricmp(extension, wanted) == 0; }
};

// Every process scans the whole cache as it starts, so a name is split without an allocation.
FileName NameOfItem(const MyCHXFolder& walk, std::span<char> buffer) {
  HXFileSys fileSys = nullptr;
  const HXPathName item = walk.GetItem(&fileSys);
  if (host::ItemName(fileSys, item, buffer.data(), static_cast<int32_t>(buffer.size()))) return {};
  const char* dot = std::strrchr(buffer.data(), '.');
  return dot ? FileName{std::string_view(buffer.data(), dot), dot + 1} : FileName();
}

// The name of an index that is being built, or that a killed process left unfinished.
bool IsUnfinishedName(const FileName& name) {
  return name.Has(kUnfinishedExtension) || IsTemporaryKey(name.base);
}

void RemoveItem(const MyCHXFolder& walk) {
  HXFileSys fileSys = nullptr;
  const HXPathName item = walk.GetItem(&fileSys);
  host::RemoveFile(fileSys, item);
}

// No index is built under a name that a folder has, so one there would keep its document out of the
// cache for good. It goes as a left file does, with all that it holds.
void RemoveUnfinishedFolder(const MyCHXFolder& walk) {
  std::array<char, kMaxNameBytes> buffer;
  const FileName name = NameOfItem(walk, buffer);
  if (!IsUnfinishedName(name)) return;
  HXFileSys fileSys = nullptr;
  const HXPathName item = walk.GetItem(&fileSys);
  CleanThisItem(CHXPathName(item, fileSys), false);
}

// Answers a finished cache file. Any other file is left alone, unless the scan has to delete it.
std::optional<CBGCacheFileInfo> ExamineFile(const MyCHXFolder& walk, bool cleanUp) {
  std::array<char, kMaxNameBytes> buffer;
  const FileName name = NameOfItem(walk, buffer);
  const HXFileSysItemProps& item = walk.GetProps();

  const bool isIndex = name.Has(kIndexExtension) && name.base.size() == kCacheKeyLength;
  // A query's own index is in use, unless a killed process left it.
  const bool isUnfinished = IsUnfinishedName(name) || (isIndex && item.fileSize == kEmptyIndexSize);
  if (isUnfinished && cleanUp) RemoveItem(walk);
  if (isUnfinished || !isIndex) return std::nullopt;
  if (IsObsolete(item)) {
    RemoveItem(walk);
    return std::nullopt;
  }
  return CBGCacheFileInfo{
      .key = std::string(name.base),
      .size = item.fileSize,
      .modified = item.modificationDateKnown ? item.modificationDate : HXTimeRec{}};
}

}  // namespace

bool CBGCacheFileInfo::operator<(const CBGCacheFileInfo& other) const {
  const auto moment = [](const HXTimeRec& time) {
    return std::tie(time.year, time.month, time.day, time.hour, time.minute, time.second,
                    time.millisecond);
  };
  return moment(modified) < moment(other.modified);
}

void CBGIndexCacheManager::Init() {
  enabled_ = gpCacheDir && *gpCacheDir;
  usage_ = 0;
  CreateSpace(true);
}

CHXPathName CBGIndexCacheManager::IndexPathFromDocId(std::string_view key) {
  return CacheFilePath(key, kIndexExtension);
}

void CBGIndexCacheManager::LockIndex(std::string_view key) {
  if (IsLockable(key)) locks_.emplace_back(key);
}

void CBGIndexCacheManager::UnLockIndex(std::string_view key) {
  if (const auto lock = std::ranges::find(locks_, key); lock != locks_.end()) locks_.erase(lock);
}

bool CBGIndexCacheManager::IsLocked(std::string_view key) const {
  return std::ranges::find(locks_, key) != locks_.end();
}

std::vector<CBGCacheFileInfo> CBGIndexCacheManager::PopulateUsageVector(bool cleanUp) {
  std::vector<CBGCacheFileInfo> files;
  if (!enabled_ || !gpCacheDir) return files;

  usage_ = 0;
  MyCHXFolder walk;
  for (bool more = walk.First(gpCacheDir->fileSys(), gpCacheDir->get()); more; more = walk.Next()) {
    if (!walk.IsFile()) {
      if (cleanUp && walk.IsFolder()) RemoveUnfinishedFolder(walk);
      continue;
    }
    std::optional<CBGCacheFileInfo> file = ExamineFile(walk, cleanUp);
    if (!file) continue;
    file->locked = IsLocked(file->key);
    usage_ += file->size;
    files.push_back(*std::move(file));
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool CBGIndexCacheManager::CreateSpace(bool cleanUp) {
  if (!enabled_) return false;
  const std::vector<CBGCacheFileInfo> files = PopulateUsageVector(cleanUp);
  const uint64_t limit = Limit();
  if (usage_ < limit) return true;

  const uint64_t target = limit * 3 / 4;
  for (const CBGCacheFileInfo& file : files) {
    if (usage_ <= target) break;
    if (file.locked) continue;
    IndexPathFromDocId(file.key).rmFile();
    usage_ -= file.size;
  }
  return usage_ <= target;
}

void CBGIndexCacheManager::IncrementSpaceUsage(uint32_t bytes) {
  usage_ += bytes;
  if (usage_ >= Limit()) CreateSpace(false);
}

bool CBGIndexCacheManager::DeleteUnlockedIndexes() {
  if (!enabled_) Init();
  if (!enabled_) return false;

  bool allRemoved = true;
  for (const CBGCacheFileInfo& file : PopulateUsageVector(false)) {
    if (file.locked || !IndexPathFromDocId(file.key).rmFile()) allRemoved = false;
    if (!file.locked) usage_ -= file.size;
  }
  if (!gpCacheDir->isExistingFolder()) return allRemoved;
  return myEnumFolderAndDelete(*gpCacheDir, {.subfolders = true});
}

CacheLock::CacheLock(std::string_view key) : key_(key) {
  if (gpBGIndexCacheManager) gpBGIndexCacheManager->LockIndex(key_);
}

CacheLock::~CacheLock() {
  if (gpBGIndexCacheManager) gpBGIndexCacheManager->UnLockIndex(key_);
}

}  // namespace quelvix
