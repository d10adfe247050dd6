/*
 * Keeps the options for indexing and the user's list of indexes in the preferences. The list is
 * stored as four parallel columns in one cab, where the same position in each column describes the
 * same index. Queries read the columns afresh, with no copy held in between. Changes read the
 * whole list, edit it in memory and hand it to SetIndexInfo, which replaces the stored cab, saves
 * it and tells the rest of the plug-in.
 */
#include "common/registry/cab_calls.h"

#include <algorithm>

#include "common/plugin_state.h"
#include "common/registry/index_paths.h"
#include "common/registry/preference_store.h"
#include "support/errors.h"

namespace quelvix {
namespace {

constexpr char kBackgroundIndexingKey[] = "EnableBGIndexing";
constexpr char kEmbeddedSearchKey[] = "EnableSearchingEmbeddedIndex";
constexpr char kCacheSizeKey[] = "CacheSize";
constexpr int32_t kDefaultCacheMegabytes = 100;

// These names are the stored format: renaming one would leave lists that are already saved unread.
constexpr char kIndexesCab[] = "Indexes";
constexpr char kNamesColumn[] = "Names";
constexpr char kPathsColumn[] = "Paths";
constexpr char kCheckedColumn[] = "Checked";
constexpr char kAvailableColumn[] = "Available";

CHXCab ReadColumn(const char* name) { return ReadPreferenceCab(kIndexesCab).getCabRef(name); }

// Counts up to the first missing entry: with entries 0, 1 and 3 present the length is 2.
int32_t LengthOf(const CHXCab& column) {
  int32_t length = 0;
  while (length < CHXCab::kMaxListEntries && column.known(length)) ++length;
  return length;
}

// Numbers the entries from 0 without gaps, as LengthOf needs to find them again.
CHXCab ColumnOf(const miVector<bool>& flags) {
  CHXCab column;
  for (int32_t i = 0; i < std::ssize(flags); ++i) column.setBool(i, flags[i]);
  return column;
}

// Looks among the first `length` paths only.
std::optional<size_t> PositionOf(const CHXPathName& path, const IndexList& list, size_t length) {
  // The shortest column sets the limit, so that a position found is valid in paths, checked and
  // available. With 5 paths but 3 checked flags, the last two paths are not found. Names are not
  // considered here, so a caller that also touches them passes their count as the length.
  length = std::min({length, list.paths.size(), list.checked.size(), list.available.size()});
  for (size_t i = 0; i < length; ++i) {
    // The first match wins when a path is listed twice.
    if (ComparePaths(list.paths[i], path)) return i;
  }
  return std::nullopt;
}

void EraseAt(auto& column, size_t position) { column.erase(column.begin() + position); }

}  // namespace

bool CCabCalls::GetOption(const char* key, bool fallback) {
  // The qualifier is needed: without it the call would find this member and recurse without end.
  return quelvix::GetOption(key, fallback);
}

void CCabCalls::SetOption(const char* key, bool value) { quelvix::SetOption(key, value); }

bool CCabCalls::GetBGIndexingEnabled() { return GetOption(kBackgroundIndexingKey, true); }

void CCabCalls::SetBGIndexingEnabled(bool on) { SetOption(kBackgroundIndexingKey, on); }

bool CCabCalls::GetSearchingEmbeddedIndexEnabled() { return GetOption(kEmbeddedSearchKey, true); }

void CCabCalls::SetSearchingEmbeddedIndexEnabled(bool on) { SetOption(kEmbeddedSearchKey, on); }

int32_t CCabCalls::GetBGCacheSize() {
  // Unqualified, this would pick the member that takes a bool, and the default of 100 would turn
  // into true.
  return quelvix::GetOption(kCacheSizeKey, kDefaultCacheMegabytes);
}

void CCabCalls::SetBGCacheSize(int32_t megabytes) { quelvix::SetOption(kCacheSizeKey, megabytes); }

IndexList CCabCalls::GetIndexInfo() {
  return {GetIndexNames(), GetIndexPaths(), GetIndexCheckedFlags(), GetIndexAvailableFlags()};
}

miVector<CHXText> CCabCalls::GetIndexNames() {
  miVector<CHXText> names;
  ReadColumn(kNamesColumn).getTextList(names);
  return names;
}

miVector<CHXPathName> CCabCalls::GetIndexPaths() {
  return GetPathListEvenIfTheyDoNotExist(ReadColumn(kPathsColumn));
}

miVector<bool> CCabCalls::GetIndexFlags(const char* column) {
  const CHXCab cab = ReadColumn(column);
  // Sized by the column's own length, so columns of uneven length give vectors of uneven length.
  miVector<bool> flags(LengthOf(cab));
  for (int32_t i = 0; i < std::ssize(flags); ++i) flags[i] = cab.getBool(i, true);
  return flags;
}

miVector<bool> CCabCalls::GetIndexCheckedFlags() { return GetIndexFlags(kCheckedColumn); }

miVector<bool> CCabCalls::GetIndexAvailableFlags() { return GetIndexFlags(kAvailableColumn); }

std::optional<IndexFlags> CCabCalls::GetIndexFlags(const CHXPathName& path) {
  const IndexList list = GetIndexInfo();
  // Names are not used here, so their count does not limit the search.
  const std::optional<size_t> position = PositionOf(path, list, list.paths.size());
  if (!position) return std::nullopt;
  return IndexFlags{.available = list.available[*position], .checked = list.checked[*position]};
}

void CCabCalls::SetIndexInfo(const IndexList& list) {
  CHXCab names;
  CHXCab paths;
  names.setTextList(list.names);
  paths.setPathList(list.paths);
  CHXCab indexes;
  indexes.putCab(kNamesColumn, names.detach());
  indexes.putCab(kPathsColumn, paths.detach());
  indexes.putCab(kCheckedColumn, ColumnOf(list.checked).detach());
  indexes.putCab(kAvailableColumn, ColumnOf(list.available).detach());
  // The cab must be stored before it is saved, and the callback comes last so that it runs with
  // the new list in place.
  WritePreferenceCab(kIndexesCab, std::move(indexes));
  host::SavePreferences(kPreferenceSection);
  // Null until the shell has set it.
  if (gpIndexListChanged) gpIndexListChanged();
}

void CCabCalls::AddIndexToIndexInfo(const CHXText& name, const CHXPathName& path,
                                    IndexFlags flags) {
  IndexList list = GetIndexInfo();
  if (list.names.size() != list.paths.size() || list.checked.size() != list.paths.size()) list = {};
  list.names.push_back(name);
  list.paths.push_back(path);
  list.checked.push_back(flags.checked);
  list.available.push_back(flags.available);
  SetIndexInfo(list);
}

bool CCabCalls::SetIndexFlags(const CHXPathName& path, IndexFlags flags) {
  IndexList list = GetIndexInfo();
  // Limited by the names as well, so an entry without a name is reported as not in the list.
  const std::optional<size_t> position = PositionOf(path, list, list.names.size());
  if (!position) return false;
  list.checked[*position] = flags.checked;
  SetIndexInfo(list);
  return true;
}

void CCabCalls::RemoveIndexFromIndexInfo(const CHXPathName& path) {
  IndexList list = GetIndexInfo();
  const std::optional<size_t> position = PositionOf(path, list, list.names.size());
  // An unknown path changes nothing, so nothing is saved and no callback runs.
  if (!position) return;
  // All four columns lose the same position; skipping one would pair the later indexes with each
  // other's values.
  EraseAt(list.names, *position);
  EraseAt(list.paths, *position);
  EraseAt(list.checked, *position);
  EraseAt(list.available, *position);
  SetIndexInfo(list);
}

miVector<CHXPathName> CCabCalls::GetPathListEvenIfTheyDoNotExist(const CHXCab& cab) {
  miVector<CHXPathName> paths(LengthOf(cab));
  for (int32_t i = 0; i < std::ssize(paths); ++i) {
    // A path that cannot be read still takes up its place, which keeps the positions in step with
    // the other columns.
    paths[i] = GetPathEvenIfItDoesNotExist(cab, CabKey(i).get());
  }
  return paths;
}

CHXPathName CCabCalls::GetPathEvenIfItDoesNotExist(const CHXCab& cab, const char* key) {
  CHXPathName path;
  // If the call does not fill in the path, the default one is returned.
  Guarded([&] { cab.getPath(key, path, false); });
  return path;
}

}  // namespace quelvix
