// The tags and custom fields that the query server offers its clients for their criteria.

#include <algorithm>
#include <iterator>

#include "common/registry/index_kinds.h"
#include "common/registry/index_properties.h"
#include "host/api/legacy_search.h"
#include "search/server/listed_indexes.h"
#include "search/server/query_server.h"

namespace quelvix {
namespace {

// The tests run from left to right, so an empty path is never examined and `properties` is touched
// only for an engine index. False covers a wrong kind as well as a failed load.
bool LoadEngineIndex(const CHXPathName& path, CIndexProperties& properties) {
  return path && GetIndexType(path) == IndexType::kEngine &&
         properties.set(path) == CIndexProperties::kLoaded;
}

}  // namespace

_t_SearchTagInfo* QueryServer::AcquireIndexTagInfo(HXPathName path, HXFileSys fileSys) {
  CIndexProperties index;
  return LoadEngineIndex({path, fileSys}, index) ? index.GetTagInfo() : nullptr;
}

_t_SearchTagInfo* QueryServer::AcquireActiveIndexesTagInfo() {
  CIndexProperties all;
  // Takes the selected indexes without asking whether their files exist. One that does not load is
  // skipped, and the tags of the others are still offered. This loop drops no duplicates, so a tag
  // found in two indexes is added twice.
  for (const CHXPathName& path : SelectedIndexes()) {
    CIndexProperties index;
    if (LoadEngineIndex(path, index)) std::ranges::move(index.tags, std::back_inserter(all.tags));
  }
  return all.GetTagInfo();
}

void QueryServer::ReleaseTagInfo(_t_SearchTagInfo* info) { FreeTagInfo(info); }

_t_SearchCustomFieldInfo* QueryServer::AcquireIndexCustomFieldInfo(HXPathName path,
                                                                   HXFileSys fileSys) {
  const CHXPathName definition(path, fileSys);
  // A kLegacy index while gKorvaneHFT is unset falls through to LoadEngineIndex, which rejects its
  // type, so the answer is null.
  if (definition && gKorvaneHFT && GetIndexType(definition) == IndexType::kLegacy) {
    return legacy::AcquireCustomFields(definition.get(), definition.fileSys());
  }
  CIndexProperties index;
  return LoadEngineIndex(definition, index) ? index.GetCustomFieldInfo() : nullptr;
}

_t_SearchCustomFieldInfo* QueryServer::AcquireActiveIndexesCustomFieldInfo() {
  CIndexProperties all;
  for (const CHXPathName& path : SelectedIndexes()) {
    // Each index's record is freed at the end of its round, also when adding a field raises an
    // error. Null, for an index that cannot be read, skips the inner loop.
    const std::unique_ptr<_t_SearchCustomFieldInfo, decltype(&FreeCustomFieldInfo)> info(
        AcquireIndexCustomFieldInfo(path.get(), path.fileSys()), FreeCustomFieldInfo);
    for (int32_t i = 0; info && i < info->count; ++i) {
      all.customFields.push_back({CHXText(info->fields[i].name), info->fields[i].type});
    }
  }
  return all.GetCustomFieldInfo();
}

void QueryServer::ReleaseCustomFieldInfo(_t_SearchCustomFieldInfo* info) {
  FreeCustomFieldInfo(info);
}

}  // namespace quelvix
