// The table of the older search plug-in, which alone reads indexes of the older format.
// Its answers are in host memory and belong to the caller, with everything they point to.

#pragma once

#include "host/api/search.h"

struct LegacyDocumentHits {
  HXPathName path;
  HXFileSys fileSys;
  HXFixed relevance;
  HXDate creationDate;
  HXDate modificationDate;
  uint8_t modificationId[16];
  int32_t pageCount;
  _t_SearchPageHits* pages;
  HXText title;
};

struct LegacySearchResult {
  int32_t documentCount;
  LegacyDocumentHits* documents;
  HXText errorMessage;
};

struct LegacyIndexInfo {
  HXText title;
  HXText description;
  HXDate lastBuilt;
  HXDate created;
  int32_t documentCount;
};

namespace legacy {

using host::kKorvane;

HOST_CALL(kKorvane, 1, IsIndexUsable, HXBool(HXPathName path, HXFileSys fileSys));
HOST_CALL(kKorvane, 2, SearchInIndex,
          LegacySearchResult*(HXPathName path, HXFileSys fileSys, HXText words,
                              const _t_SrchQueryDataPriv* query));
HOST_CALL(kKorvane, 3, AcquireIndexInfo, LegacyIndexInfo*(HXPathName path, HXFileSys fileSys));
HOST_CALL(kKorvane, 4, AcquireCustomFields,
          _t_SearchCustomFieldInfo*(HXPathName path, HXFileSys fileSys));

}  // namespace legacy
