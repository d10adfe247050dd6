#include "shell/tables/public_table.h"

#include <array>
#include <string>

#include "common/plugin_state.h"
#include "common/registry/index_kinds.h"
#include "common/registry/index_paths.h"
#include "host/api/search.h"
#include "search/server/query_server.h"
#include "shell/tables/definition_files.h"
#include "shell/tables/table_server.h"

namespace quelvix {
namespace {

HFTServer gServer = nullptr;

bool HasEngine() {
  EnsureInitialized();
  return gZephrelExists;
}

bool HasServer() { return HasEngine() && gpQueryServer; }

// The handle is the address of the query server's list.
const GlobalIndexList& ListOf(SearchIndexList list) {
  return *reinterpret_cast<GlobalIndexList*>(list);
}

CHXPathName PathOf(SearchIndex index) { return {index->path, index->fileSys}; }

HXBool SearchExecuteQueryExProc(const QVSearchRequest* request) {
  EnsureInitialized();
  return host::SubmitSearch(request);
}

HXBool SearchExecuteQueryProc(const char* words, void*, void*, void*, void*, uint32_t options,
                              void*, HXBool showWindow, uint32_t maxDocs, HXBool refine) {
  if (!HasEngine()) return false;
  const CHXText text(words, CHXText::kInterfaceBytes);
  const QVSearchRequest request{.size = sizeof request,
                                .words = text.get(),
                                .matchType = kMatchBoolean,
                                .scope = kScopeActiveIndexes,
                                .options = options,
                                .where = kWhereText,
                                .showWindow = showWindow,
                                .maxDocs = maxDocs,
                                .refine = refine};
  return host::SubmitSearch(&request);
}

SearchIndexList SearchGetIndexListProc() {
  if (!HasServer()) return nullptr;
  return reinterpret_cast<SearchIndexList>(&gpQueryServer->GetGlobalIndexList());
}

int32_t SearchCountIndexListProc(SearchIndexList list) {
  return HasEngine() && list ? static_cast<int32_t>(ListOf(list).size()) : 0;
}

SearchIndex SearchGetNthIndexProc(SearchIndexList list, uint32_t n) {
  return HasEngine() && list && n < ListOf(list).size() ? ListOf(list)[n].get() : nullptr;
}

SearchIndex SearchGetIndexByPathExProc(SearchIndexList list, HXFileSys fileSys, HXPathName path) {
  if (!list || !path) return nullptr;
  const CHXPathName wanted(path, fileSys);
  for (const auto& index : ListOf(list)) {
    if (ComparePaths(PathOf(index.get()), wanted)) return index.get();
  }
  return nullptr;
}

SearchIndex SearchGetIndexByPathProc(SearchIndexList list, const char* path) {
  if (!HasEngine()) return nullptr;
  const CHXPathName definition(path, false);
  return SearchGetIndexByPathExProc(list, definition.fileSys(), definition.get());
}

SearchIndex SearchAddIndexExProc(SearchIndexList list, HXFileSys fileSys, HXPathName path,
                                 uint32_t flags) {
  if (!HasServer() || !list || !path) return nullptr;
  const CHXPathName definition(path, fileSys);
  const bool available = flags & kIndexAvailable;
  const bool checked = flags & kIndexChecked;
  if (!IsDefinitionFile(definition) ||
      !gpQueryServer->AddIndex(definition, checked, available, false)) {
    return nullptr;
  }
  gpQueryServer->SetIndexFlags(definition, available, checked);
  return SearchGetIndexByPathExProc(list, fileSys, path);
}

SearchIndex SearchAddIndexProc(SearchIndexList list, const char* path, uint32_t flags) {
  if (!HasEngine() || !path) return nullptr;
  CHXPathName definition(path, false);
  if (!IsDefinitionFile(definition)) {
    definition.set((std::string(path) + '.' + kDefinitionExtension).c_str(), false);
  }
  return SearchAddIndexExProc(list, definition.fileSys(), definition.get(), flags);
}

void SearchRemoveIndexProc(SearchIndexList /*list*/, SearchIndex index) {
  if (HasServer() && index) gpQueryServer->RemoveIndex(PathOf(index));
}

uint32_t SearchGetIndexFlagsProc(SearchIndex index) {
  bool available = false;
  bool checked = false;
  if (!HasServer() || !index || !gpQueryServer->GetIndexFlags(PathOf(index), available, checked)) {
    return kIndexFlagsFailed;
  }
  return (available ? kIndexAvailable : 0) | (checked ? kIndexChecked : 0);
}

uint32_t SearchSetIndexFlagsProc(SearchIndex index, uint32_t flags) {
  const bool isSet =
      HasServer() && index &&
      gpQueryServer->SetIndexFlags(PathOf(index), flags & kIndexAvailable, flags & kIndexChecked);
  return isSet ? SearchGetIndexFlagsProc(index) : kIndexFlagsFailed;
}

HXText SearchGetIndexTitleExProc(SearchIndex index) {
  if (!HasEngine() || !index) return nullptr;
  CHXText title = GetIndexTitle(PathOf(index), false);
  return title.isEmpty() ? nullptr : title.detach();
}

char* CopyForCaller(const CHXText& text) {
  return text.getStringCopy(nullptr, CHXText::kInterfaceBytes).release();
}

char* SearchGetIndexTitleProc(SearchIndex index) {
  return CopyForCaller(CHXText::Adopt(SearchGetIndexTitleExProc(index)));
}

char* SearchGetIndexPathProc(SearchIndex index) {
  if (!HasEngine() || !index) return nullptr;
  return CopyForCaller(PathOf(index).getText(CHXPathName::kDisplayPath));
}

HXPathName SearchGetIndexPathExProc(SearchIndex index) {
  EnsureInitialized();
  return index ? PathOf(index).detachPath() : nullptr;
}

HXFileSys SearchGetIndexFileSysProc(SearchIndex index) { return index ? index->fileSys : nullptr; }

HXBool SearchIsLegacySearchAvailableProc() { return gKorvaneHFT != nullptr; }

HFT BuildTable() {
  const TableEntry entries[search::kPublicEntryCount] = {
      {search::ExecuteQuery, SearchExecuteQueryProc},
      {search::GetIndexList, SearchGetIndexListProc},
      {search::CountIndexList, SearchCountIndexListProc},
      {search::GetNthIndex, SearchGetNthIndexProc},
      {search::GetIndexByPath, SearchGetIndexByPathProc},
      {search::AddIndex, SearchAddIndexProc},
      {search::RemoveIndex, SearchRemoveIndexProc},
      {search::GetIndexFlags, SearchGetIndexFlagsProc},
      {search::SetIndexFlags, SearchSetIndexFlagsProc},
      {search::GetIndexTitle, SearchGetIndexTitleProc},
      {search::GetIndexPath, SearchGetIndexPathProc},
      {search::GetIndexByPathEx, SearchGetIndexByPathExProc},
      {search::AddIndexEx, SearchAddIndexExProc},
      {search::GetIndexTitleEx, SearchGetIndexTitleExProc},
      {search::GetIndexPathEx, SearchGetIndexPathExProc},
      {search::GetIndexFileSys, SearchGetIndexFileSysProc},
      {search::IsLegacySearchAvailable, SearchIsLegacySearchAvailableProc},
      {search::ExecuteQueryEx, SearchExecuteQueryExProc},
  };
  static std::array<HFTEntry, search::kPublicEntryCount> procedures;
  for (const TableEntry& entry : entries) procedures.at(entry.selector - 1) = entry.procedure;
  const HFTDescription description{sizeof description, search::kPublicEntryCount,
                                   kUnknownTableVersion, procedures.data()};
  return host::NewFilledTable(gServer, &description);
}

HFT SearchHFTProvideProc(HFTServer /*server*/, uint32_t version) {
  static bool wasBuilt = false;
  return ProvideTable(host::kSearch, version, wasBuilt, BuildTable);
}

void SearchHFTDestroyProc() { DestroyTable(host::kSearch); }

}  // namespace

bool SetUpSearchHFTServer() {
  gServer = ServeTable(host::kSearch, SearchHFTProvideProc, SearchHFTDestroyProc);
  return gServer != nullptr;
}

}  // namespace quelvix
