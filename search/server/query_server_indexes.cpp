// The query server's operations on the user's list of indexes.

#include <algorithm>
#include <optional>
#include <span>

#include "common/registry/cab_calls.h"
#include "common/registry/index_kinds.h"
#include "common/registry/index_paths.h"
#include "search/server/listed_indexes.h"
#include "search/server/query_server.h"

namespace quelvix {
namespace {

// Hands the index's path and name over to a client's record.
_t_SearchIndexInfo Detach(ListedIndex& index) {
  // The file system is read before detachPath gives the path up, so the record does not depend on
  // what detaching leaves behind in the path object.
  const HXFileSys fileSys = index.path.fileSys();
  return {index.path.detachPath(), fileSys, index.name.detach()};
}

// Takes back what Detach handed over; the owners free it as they go.
void Release(const _t_SearchIndexInfo& info) {
  const CHXPathName path = CHXPathName::Adopt(info.path, info.fileSys);
  const CHXTextEnclose title(info.title);
}

// Builds the list that ReleaseIndexInfoList later takes apart. The count is raised without being
// set first, so this relies on NewHostBlock handing out zeroed memory. With three indexes it goes
// from 0 to 3 and ends as the length of the array; with none, no array is allocated.
_t_SearchIndexInfoList* NewIndexInfoList(std::vector<ListedIndex> indexes) {
  HostBlock<_t_SearchIndexInfoList> list = NewHostBlock<_t_SearchIndexInfoList>();
  if (!indexes.empty()) list->indexes = NewHostBlock<_t_SearchIndexInfo>(indexes.size()).release();
  for (ListedIndex& index : indexes) list->indexes[list->count++] = Detach(index);
  return list.release();
}

// Only the paths count, so an index whose title has changed is still the same index.
bool IsSameIndex(const _t_SearchIndexInfo& info, const ListedIndex& index) {
  return ComparePaths(CHXPathName(info.path, info.fileSys), index.path);
}

}  // namespace

void IndexInfoDeleter::operator()(_t_SearchIndexInfo* info) const {
  // The guard frees the record's own block on return, after Release has read the path and title
  // out of it.
  const HostBlock<_t_SearchIndexInfo> block(info);
  Release(*info);
}

_t_SearchIndexInfoList* QueryServer::AcquireIndexInfoList() {
  return NewIndexInfoList(ListedIndexes());
}

_t_SearchIndexInfoList* QueryServer::AcquireActiveIndexInfoList() {
  std::vector<ListedIndex> indexes = ListedIndexes();
  // A checked index stays if it is marked available or, failing that, if its file proves valid
  // now. The file is examined only when the mark is missing, and the stored flags are left as they
  // are.
  std::erase_if(indexes, [](const ListedIndex& index) {
    return !index.checked || !(index.available || IsIndexValid(index.path));
  });
  return NewIndexInfoList(std::move(indexes));
}

void QueryServer::ReleaseIndexInfoList(_t_SearchIndexInfoList* list) {
  if (!list) return;
  const HostBlock<_t_SearchIndexInfoList> block(list);
  // Both guards are declared before the loop, so the array and the list outlive the release of the
  // records in them. The array is freed first, then the list that pointed to it.
  const HostBlock<_t_SearchIndexInfo> indexes(list->indexes);
  std::ranges::for_each(std::span(list->indexes, static_cast<size_t>(list->count)), Release);
}

HXText QueryServer::GetUIIndexDisplayText() {
  const std::vector<CHXPathName> active = ActiveIndexes();
  if (active.size() == 1) return active[0].getNewHXText(CHXPathName::kItemName);
  // The text is detached so that it outlives the temporary that loaded it.
  return CHXText(active.empty() ? IDS_NOINDEXSELECTED : IDS_MULTIPLEINDEXES).detach();
}

GlobalIndexList& QueryServer::GetGlobalIndexList() {
  // Only an empty list is filled here. A list that has entries is returned as it stands, until
  // UpdateGlobalIndexList is called.
  if (globalIndexList_.empty()) UpdateGlobalIndexList();
  return globalIndexList_;
}

// Merges instead of rebuilding, so an index that is still listed keeps its record, its place and
// the title it had. With A and B held and C and B listed, A is dropped, B stays and C is added,
// which gives B and C.
void QueryServer::UpdateGlobalIndexList() {
  std::vector<ListedIndex> listed = ListedIndexes();
  std::erase_if(globalIndexList_, [&](const auto& info) {
    return std::ranges::none_of(
        listed, [&](const ListedIndex& index) { return IsSameIndex(*info, index); });
  });
  for (ListedIndex& index : listed) {
    const auto isThisIndex = [&](const auto& info) { return IsSameIndex(*info, index); };
    // The search covers the records added in this loop too, so a path listed twice gets one
    // record.
    if (std::ranges::any_of(globalIndexList_, isThisIndex)) continue;
    GlobalIndexList::value_type info(NewHostBlock<_t_SearchIndexInfo>().release());
    *info = Detach(index);
    globalIndexList_.push_back(std::move(info));
  }
}

bool QueryServer::AddIndex(const CHXPathName& path, bool checked, bool available,
                           bool requireUsable) {
  if (!path.isExistingFile()) return false;
  const auto isThisIndex = [&](const ListedIndex& index) { return ComparePaths(index.path, path); };
  // True means the index is on the list, not that this call put it there. The flags of an index
  // already listed are not changed.
  if (std::ranges::any_of(ListedIndexes(), isThisIndex)) return true;

  // A valid file is available whatever the caller said. An invalid one loses both flags if it was
  // to be checked; if not, it keeps the caller's word on availability.
  if (IsIndexValid(path)) {
    available = true;
  } else if (checked) {
    checked = available = false;
  }
  // Both flags are needed here, so a valid index passed in unchecked is turned away as well.
  if (requireUsable && !(checked && available)) return false;
  CCabCalls::AddIndexToIndexInfo(GetIndexTitle(path, true), path,
                                 {.available = available, .checked = checked});
  return true;
}

void QueryServer::RemoveIndex(const CHXPathName& path) {
  CCabCalls::RemoveIndexFromIndexInfo(path);
}

bool QueryServer::SetIndexFlags(const CHXPathName& path, bool available, bool checked) {
  return CCabCalls::SetIndexFlags(path, {.available = available, .checked = checked});
}

bool QueryServer::GetIndexFlags(const CHXPathName& path, bool& available, bool& checked) {
  const std::optional<IndexFlags> flags = CCabCalls::GetIndexFlags(path);
  // Without flags both outputs become false, so only the return value tells an index that has none
  // from one with both flags off.
  available = flags && flags->available;
  checked = flags && flags->checked;
  return flags.has_value();
}

}  // namespace quelvix
