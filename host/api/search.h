// The two tables that the search plug-in serves: "Search" for other plug-ins, and
// "QuelvixPrivate" for the host's search window. Both are served in version 0.

#pragma once

#include "host/api/query.h"
#include "host/api/viewer.h"

struct _t_SearchIndexInfo {
  HXPathName path;
  HXFileSys fileSys;
  HXText title;
};

struct _t_SearchIndexInfoList {
  int32_t count;
  _t_SearchIndexInfo* indexes;
};

struct _t_SearchTagInfo {
  int32_t count;
  HXText* tags;
};

struct SearchCustomField {
  HXText name;
  SearchCriteriaDataType type;
};

struct _t_SearchCustomFieldInfo {
  int32_t count;
  SearchCustomField* fields;
};

// The plug-in's own list of the user's indexes, and one of them.
using SearchIndexList = struct SearchIndexListRec*;
using SearchIndex = _t_SearchIndexInfo*;

inline constexpr uint32_t kIndexAvailable = 1;
inline constexpr uint32_t kIndexChecked = 2;
inline constexpr uint32_t kIndexFlagsFailed = 0x80000000;

enum SearchEIStatus : int32_t { kEmbeddingOk = 0, kEmbeddingFailed = -1 };
// Answers whether the embedding should go on.
using SearchEmbedReportProc = HXBool (*)(float percent, SearchEIStatus status, void* clientData);

enum SearchProviderRequest : int32_t {
  kProvidersList = 0,
  kProviderChosen = 1,
  kProviderCurrent = 2
};
using SearchProviderProc = int32_t (*)(SearchProviderRequest request, int32_t index, void* unused);

namespace search {

inline constexpr uint32_t kPublicEntryCount = 18;
inline constexpr uint32_t kPrivateEntryCount = 34;

using host::kQuelvix;
using host::kSearch;

HOST_CALL(kSearch, 1, ExecuteQuery,
          HXBool(const char* words, void*, void*, void*, void*, uint32_t options, void*,
                 HXBool showWindow, uint32_t maxDocs, HXBool refine));
HOST_CALL(kSearch, 2, GetIndexList, SearchIndexList());
HOST_CALL(kSearch, 3, CountIndexList, int32_t(SearchIndexList list));
HOST_CALL(kSearch, 4, GetNthIndex, SearchIndex(SearchIndexList list, uint32_t n));
HOST_CALL(kSearch, 5, GetIndexByPath, SearchIndex(SearchIndexList list, const char* path));
HOST_CALL(kSearch, 6, AddIndex,
          SearchIndex(SearchIndexList list, const char* path, uint32_t flags));
HOST_CALL(kSearch, 7, RemoveIndex, void(SearchIndexList list, SearchIndex index));
HOST_CALL(kSearch, 8, GetIndexFlags, uint32_t(SearchIndex index));
HOST_CALL(kSearch, 9, SetIndexFlags, uint32_t(SearchIndex index, uint32_t flags));
// The caller owns what the title and path entries answer.
HOST_CALL(kSearch, 10, GetIndexTitle, char*(SearchIndex index));
HOST_CALL(kSearch, 11, GetIndexPath, char*(SearchIndex index));
HOST_CALL(kSearch, 12, GetIndexByPathEx,
          SearchIndex(SearchIndexList list, HXFileSys fileSys, HXPathName path));
HOST_CALL(kSearch, 13, AddIndexEx,
          SearchIndex(SearchIndexList list, HXFileSys fileSys, HXPathName path, uint32_t flags));
HOST_CALL(kSearch, 14, GetIndexTitleEx, HXText(SearchIndex index));
HOST_CALL(kSearch, 15, GetIndexPathEx, HXPathName(SearchIndex index));
HOST_CALL(kSearch, 16, GetIndexFileSys, HXFileSys(SearchIndex index));
HOST_CALL(kSearch, 17, IsLegacySearchAvailable, HXBool());
HOST_CALL(kSearch, 18, ExecuteQueryEx, HXBool(const QVSearchRequest* request));

HOST_CALL(kQuelvix, 1, InActiveDocument,
          SearchQueryKey(QVBaseDocument doc, HXText words, _t_SrchQueryDataPriv* query,
                         void* data));
HOST_CALL(kQuelvix, 2, InDocument,
          SearchQueryKey(PDDoc doc, HXText words, _t_SrchQueryDataPriv* query, void* data));
HOST_CALL(kQuelvix, 3, InFolders,
          SearchQueryKey(const HXPathName* folders, const HXFileSys* fileSystems, int32_t count,
                         HXText words, _t_SrchQueryDataPriv* query, void* data));
HOST_CALL(kQuelvix, 4, InIndexes,
          SearchQueryKey(const HXPathName* indexes, const HXFileSys* fileSystems, int32_t count,
                         HXText words, _t_SrchQueryDataPriv* query, void* data));
HOST_CALL(kQuelvix, 5, InActiveIndexes,
          SearchQueryKey(HXText words, _t_SrchQueryDataPriv* query, void* data));
HOST_CALL(kQuelvix, 6, CancelQuery, void(SearchQueryKey key));
HOST_CALL(kQuelvix, 7, CancelAllQueries, void());
HOST_CALL(kQuelvix, 8, RunIndexSelectDialog, HXBool());
HOST_CALL(kQuelvix, 9, AcquireIndexInfoList, _t_SearchIndexInfoList*());
HOST_CALL(kQuelvix, 10, AcquireActiveIndexInfoList, _t_SearchIndexInfoList*());
HOST_CALL(kQuelvix, 11, ReleaseIndexInfoList, void(_t_SearchIndexInfoList* list));
HOST_CALL(kQuelvix, 12, CopyIndexDisplayText, HXText());
HOST_CALL(kQuelvix, 13, AcquireActiveIndexesTagInfo, _t_SearchTagInfo*());
HOST_CALL(kQuelvix, 14, AcquireIndexTagInfo, _t_SearchTagInfo*(HXPathName path, HXFileSys fileSys));
HOST_CALL(kQuelvix, 15, ReleaseTagInfo, void(_t_SearchTagInfo* info));
HOST_CALL(kQuelvix, 16, AcquireActiveIndexesCustomFieldInfo, _t_SearchCustomFieldInfo*());
HOST_CALL(kQuelvix, 17, AcquireIndexCustomFieldInfo,
          _t_SearchCustomFieldInfo*(HXPathName path, HXFileSys fileSys));
HOST_CALL(kQuelvix, 18, ReleaseCustomFieldInfo, void(_t_SearchCustomFieldInfo* info));
HOST_CALL(kQuelvix, 19, PrefersIgnoreWidth, HXBool());
HOST_CALL(kQuelvix, 20, PreferredMaxDocs, int32_t());
HOST_CALL(kQuelvix, 21, OnIndexListChange, void(void (*listener)()));
HOST_CALL(kQuelvix, 22, PrefersAlwaysAdvanced, HXBool());
HOST_CALL(kQuelvix, 23, OnAlwaysAdvancedChange, void(void (*listener)(HXBool value)));
HOST_CALL(kQuelvix, 24, OnQueryDone, void(void (*listener)(SearchQueryKey key)));
HOST_CALL(kQuelvix, 25, PrefersIgnoreDiacritics, HXBool());
HOST_CALL(kQuelvix, 26, PreferredProximityRange, int32_t());
HOST_CALL(kQuelvix, 27, AppendProvider, void(HXText name, uint8_t selected));
HOST_CALL(kQuelvix, 28, SetProviderCallback, void(SearchProviderProc callback));
HOST_CALL(kQuelvix, 29, SelectedProvider, int32_t());
HOST_CALL(kQuelvix, 30, EmulateDocument, PDDoc(PDDoc dummy, HXPathName path, HXFileSys fileSys));
HOST_CALL(kQuelvix, 31, EndEmulation, void(PDDoc dummy));
HOST_CALL(kQuelvix, 32, EmbedIndex, HXBool(PDDoc doc, SearchEmbedReportProc report, void* data));
HOST_CALL(kQuelvix, 33, PrefersDisplayTitle, HXBool());
HOST_CALL(kQuelvix, 34, MakeEmulatedPath,
          HXBool(PDDoc dummy, HXFileSys* fileSys, HXPathName* path));

}  // namespace search
