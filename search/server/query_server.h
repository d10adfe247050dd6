// The front of the search service: it starts and cancels queries, and keeps the user's indexes.

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/api/search.h"
#include "support/files/path_name.h"
#include "support/memory/alloc.h"

namespace quelvix {

// What every search is given.
struct SearchRequest {
  HXText words;
  _t_SrchQueryDataPriv* record;
  void* clientData;
  bool isPlenavoQuery = true;  // It comes from the host's search window.
};

struct IndexInfoDeleter {
  void operator()(_t_SearchIndexInfo* info) const;
};
// A record keeps its address for as long as its index is listed.
using GlobalIndexList = std::vector<std::unique_ptr<_t_SearchIndexInfo, IndexInfoDeleter>>;

class QueryServer : public CmiAlloc {
 public:
  QueryServer();
  ~QueryServer();

  // The searches answer the query's key; kNothingValid when there is nothing to search in or the
  // record is refused; and kNothingQueued when there is no work to do. Null file systems stand for
  // the default one.
  SearchQueryKey FindInIndex(const HXPathName* indexes, const HXFileSys* fileSystems, int32_t count,
                             const SearchRequest& request);
  SearchQueryKey FindInActiveIndexes(const SearchRequest& request);
  SearchQueryKey FindInFolders(const HXPathName* folders, const HXFileSys* fileSystems,
                               int32_t count, const SearchRequest& request);
  // These two turn a boolean query into a phrase, in the caller's record.
  SearchQueryKey FindInPDDoc(PDDoc doc, const SearchRequest& request);
  SearchQueryKey FindInCurrentDoc(QVBaseDocument viewerDoc, const SearchRequest& request);

  void CancelQuery(SearchQueryKey key);
  // The query's jobs go at the find queue's next turn.
  void DelayedCancelQuery(SearchQueryKey key);
  void CancelAllPlenavoQueries();

  // What an Acquire... answers is in host memory, and goes back to its Release..., which take null.
  _t_SearchIndexInfoList* AcquireIndexInfoList();
  _t_SearchIndexInfoList* AcquireActiveIndexInfoList();
  void ReleaseIndexInfoList(_t_SearchIndexInfoList* list);

  // The forms for one index answer null when it cannot be read.
  _t_SearchTagInfo* AcquireIndexTagInfo(HXPathName path, HXFileSys fileSys);
  _t_SearchTagInfo* AcquireActiveIndexesTagInfo();
  void ReleaseTagInfo(_t_SearchTagInfo* info);
  _t_SearchCustomFieldInfo* AcquireIndexCustomFieldInfo(HXPathName path, HXFileSys fileSys);
  _t_SearchCustomFieldInfo* AcquireActiveIndexesCustomFieldInfo();
  void ReleaseCustomFieldInfo(_t_SearchCustomFieldInfo* info);

  // Names the active indexes for the search window. The caller destroys the text.
  HXText GetUIIndexDisplayText();

  GlobalIndexList& GetGlobalIndexList();
  // Brings that list in line with the preferences.
  void UpdateGlobalIndexList();

  // Answers whether the index is listed afterwards. One that is not valid is never checked.
  bool AddIndex(const CHXPathName& path, bool checked, bool available, bool requireUsable);
  void RemoveIndex(const CHXPathName& path);
  // Both answer whether the index is listed. Only `checked` can be changed.
  bool SetIndexFlags(const CHXPathName& path, bool available, bool checked);
  bool GetIndexFlags(const CHXPathName& path, bool& available, bool& checked);

  // Listeners are called in the order in which they were added, and are never removed.
  void AddIndexChangeNotification(void (*listener)());
  void AddAlwAdvChgNotification(void (*listener)(HXBool value));
  void AddQueryDoneNotification(void (*listener)(SearchQueryKey key));
  void NotifyIndexChange();
  void NotifyAlwAdvChg(bool value);
  void NotifyQueryDone(SearchQueryKey key);

 private:
  std::vector<void (*)()> indexChangeListeners_;
  std::vector<void (*)(HXBool)> alwaysAdvancedListeners_;
  std::vector<void (*)(SearchQueryKey)> queryDoneListeners_;
  GlobalIndexList globalIndexList_;
};

inline std::unique_ptr<QueryServer> gpQueryServer;

}  // namespace quelvix
