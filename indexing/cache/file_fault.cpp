#include "indexing/cache/file_fault.h"

#include "engine/zephrel.h"
#include "support/errors.h"
#include "support/files/file.h"

namespace quelvix {
namespace {

HXFileSysItemProps PropertiesOf(const CHXPathName& file) {
  HXFileSysItemProps properties = {.size = sizeof(properties)};
  if (!file.getProps(&properties)) properties.present = false;
  return properties;
}

}  // namespace

CacheFileFault FaultOfCacheFile(const CHXPathName& file, HXItemKind expected,
                                int32_t engineStatus) {
  const HXFileSysItemProps properties = PropertiesOf(file);
  if (properties.present && properties.isLink) return kCacheFileIsLink;
  if (properties.present && properties.kind != expected) {
    return expected == kItemFolder ? kCacheFileNotAFolder : kCacheFileNotAFile;
  }
  if (engineStatus == kIxCannotOpen || engineStatus == kIxFileNotFound) return kCacheFileUnreadable;
  return kCacheFileDamaged;
}

bool IsOfKind(const CHXPathName& file, HXItemKind expected) {
  const HXFileSysItemProps properties = PropertiesOf(file);
  return properties.present && !properties.isLink && properties.kind == expected;
}

bool CanBeRead(const CHXPathName& file) {
  return !Guarded([&] { const ScopedFile opened(file, kFileRead); });
}

}  // namespace quelvix
