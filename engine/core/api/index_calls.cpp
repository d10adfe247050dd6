/*
 * Offers index managers, their creation settings and their sessions as flat functions. An index is
 * created from a parameter object, or by ixCreateIndex from just a path and a type, or else it is
 * opened in one of three modes. Calls with a status word work inside Guard, which turns exceptions
 * into codes. The number of records is given only within a retrieval session.
 */
#include "engine/core/api/guard.h"
#include "engine/core/api/handles.h"
#include "engine/zephrel.h"

using zephrel::Guard;

IndexManagerT* ixCreateIndexManager(int32_t* status) {
  return Guard(status, [] { return new IndexManagerT; });
}

void ixDeleteIndexManager(IndexManagerT* manager, int32_t* status) {
  Guard(status, [&] {
    // Null passes and deletes nothing. A manager without its signature is reported as corrupt and
    // not deleted.
    zephrel::Require(!manager || manager->HasSignature(), kIxCorrupt);
    delete manager;
  });
}

IndexCreationParametersT* ixCreateIndexCreationParams(int32_t* status) {
  return Guard(status, [] { return new IndexCreationParametersT; });
}

void ixSetIndexCreationParams(IndexCreationParametersT* params, uint32_t id, const void* value) {
  // There is no status word here, so when Set throws, the caller is not told and the setting does
  // not take effect.
  Guard([&] { params->Set(id, value); });
}

void ixResetIndexCreationParams(IndexCreationParametersT* params) { *params = {}; }

void ixDeleteIndexCreationParams(IndexCreationParametersT* params) { delete params; }

void ixCreateIndexEx(IndexManagerT* manager, const IndexCreationParametersT* params,
                     int32_t* status) {
  Guard(status, [&] { manager->Create(*params); });
}

void ixCreateIndex(IndexManagerT* manager, const char* path, uint32_t indexType, int32_t* status) {
  Guard(status, [&] {
    // Fills in the settings for a plain index: a single file, with relevance mode 2 only for word
    // and IDF indexes. Set takes the type by address, the path as it is, and null for settings
    // that are mere switches.
    IndexCreationParametersT params;
    params.Set(kIxParamIndexType, &indexType);
    params.Set(kIxParamIndexPath, path);
    params.Set(kIxParamSingleFile, nullptr);
    if (indexType == kIxWordIndex || indexType == kIxIdfIndex) {
      params.Set(kIxParamRelevanceMode2, nullptr);
    }
    manager->Create(params);
  });
}

void ixOpenIndex(IndexManagerT* manager, const char* path, int32_t* status) {
  Guard(status, [&] { manager->Open(path, zephrel::OpenMode::kUpdate); });
}

void ixOpenIndexReadOnly(IndexManagerT* manager, const char* path, int32_t* status) {
  Guard(status, [&] { manager->Open(path, zephrel::OpenMode::kReadOnly); });
}

void ixOpenIndexNoFollow(IndexManagerT* manager, const char* path, int32_t* status) {
  Guard(status, [&] { manager->Open(path, zephrel::OpenMode::kReadOnlyNoLinks); });
}

void ixReloadIndex(IndexManagerT* manager, int32_t* status) {
  Guard(status, [&] { manager->ReloadIndex(); });
}

void ixCloseIndex(IndexManagerT* manager, int32_t* status) {
  Guard(status, [&] { manager->Close(); });
}

// A null manager is passed over, and the status stays clear.
void ixSetBaseDistributedIndexDirectory(IndexManagerT* manager, const char* directory,
                                        int32_t* status) {
  Guard(status, [&] {
    // A null folder is no folder: the partitions' names stand as they are.
    if (manager) manager->SetBaseDirectory(directory ? directory : "");
  });
}

void ixStartRetrievalSession(IndexManagerT* manager, int32_t* status) {
  Guard(status, [&] { manager->StartRetrievalSession(); });
}

void ixEndRetrievalSession(IndexManagerT* manager, int32_t* status) {
  Guard(status, [&] { manager->EndRetrievalSession(); });
}

void ixNumberOfRecordsInIndex(IndexManagerT* manager, uint32_t* count, int32_t* status) {
  *count = Guard(status, [&] {
    // If this check throws, the assignment outside Guard still happens and sets the count to 0.
    manager->RequireRetrievalSession();
    return manager->RecordCount();
  });
}

void ixHighestRecordNumberInIndex(IndexManagerT* manager, uint32_t* record, int32_t* status) {
  // The highest record number is taken to be the number of records, so both calls answer and fail
  // alike.
  ixNumberOfRecordsInIndex(manager, record, status);
}

// Writes the field directly, with neither Guard nor a null check, so the manager must exist.
void ixSetMaxRankedHits(IndexManagerT* manager, uint32_t count) { manager->rankedLimit = count; }

void ixSetNormalizedHits(IndexManagerT* manager, uint32_t normalize) {
  manager->normalize = normalize != 0;
}
