// The preferences about indexes: the cache's options and the user's list of indexes.

#pragma once

#include <cstdint>
#include <optional>

#include "support/files/path_name.h"
#include "support/memory/alloc.h"
#include "support/preferences/cabinet.h"
#include "support/text/text.h"

namespace quelvix {

struct IndexFlags {
  bool available = false;  // It was valid when it was added.
  bool checked = false;    // The user has selected it.
};

// The list as it is stored: index i is entry i of each column. Damage can leave them uneven.
struct IndexList {
  miVector<CHXText> names;
  miVector<CHXPathName> paths;
  miVector<bool> checked;
  miVector<bool> available;

  bool IsConsistent() const {
    return names.size() == paths.size() && checked.size() == paths.size() &&
           available.size() == paths.size();
  }
};

class CCabCalls {
 public:
  CCabCalls() = delete;

  static bool GetOption(const char* key, bool fallback);
  static void SetOption(const char* key, bool value);

  static bool GetBGIndexingEnabled();
  static void SetBGIndexingEnabled(bool on);
  static bool GetSearchingEmbeddedIndexEnabled();
  static void SetSearchingEmbeddedIndexEnabled(bool on);
  static int32_t GetBGCacheSize();
  static void SetBGCacheSize(int32_t megabytes);

  // A column ends at its first gap, and after 199 entries.
  static IndexList GetIndexInfo();
  static miVector<CHXText> GetIndexNames();
  static miVector<CHXPathName> GetIndexPaths();
  static miVector<bool> GetIndexFlags(const char* column);
  static miVector<bool> GetIndexCheckedFlags();
  static miVector<bool> GetIndexAvailableFlags();
  // Nothing when the index is not in the list.
  static std::optional<IndexFlags> GetIndexFlags(const CHXPathName& path);

  // Each change rewrites the list, saves it and calls gpIndexListChanged.
  static void SetIndexInfo(const IndexList& list);
  // Starts a new list when the stored one is uneven.
  static void AddIndexToIndexInfo(const CHXText& name, const CHXPathName& path, IndexFlags flags);
  // Only the selection can change. False when the index is not in the list.
  static bool SetIndexFlags(const CHXPathName& path, IndexFlags flags);
  static void RemoveIndexFromIndexInfo(const CHXPathName& path);

  static miVector<CHXPathName> GetPathListEvenIfTheyDoNotExist(const CHXCab& cab);
  static CHXPathName GetPathEvenIfItDoesNotExist(const CHXCab& cab, const char* key);
};

}  // namespace quelvix
