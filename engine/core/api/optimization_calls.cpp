/*
 * Asks whether an index needs optimizing and runs that work through manager->Optimization(). The
 * two questions demand a retrieval session first, and a failed check ends the call through Guard.
 * ixPerformOptimization and ixOptimizeIndex also hand on a Status view, through which a long run
 * can see that another thread has cancelled it.
 */
#include "engine/core/api/guard.h"
#include "engine/core/api/handles.h"
#include "engine/zephrel.h"

using zephrel::Guard;
using zephrel::Status;

uint32_t ixGetNumberOfUnoptimizedInsertions(IndexManagerT* manager) {
  return manager->GetNumberOfUnoptimizedInsertions();
}

BooleanT ixIndexNeedsLittleOptimization(IndexManagerT* manager, int32_t* status) {
  return Guard(status, [&] {
    manager->RequireRetrievalSession();
    return manager->Optimization().IndexNeedsLittleOptimization();
  });
}

BooleanT ixIndexNeedsBigOptimization(IndexManagerT* manager, int32_t* status) {
  return Guard(status, [&] {
    manager->RequireRetrievalSession();
    return manager->Optimization().IndexNeedsBigOptimization();
  });
}

void ixPerformOptimization(IndexManagerT* manager, BooleanT big, int32_t* status) {
  Guard(status, [&] { manager->Optimization().PerformOptimization(big, Status(status)); });
}

void ixOptimizeIndex(IndexManagerT* manager, uint32_t count, int32_t* status) {
  Guard(status, [&] { manager->Optimization().Optimize(count, Status(status)); });
}

// A null path is passed on as an empty string, and flag bits other than kIxDeleteMergedPartitions
// are dropped.
void ixEndOptimization(IndexManagerT* manager, const char* path, uint32_t flags, int32_t* status) {
  Guard(status, [&] {
    manager->Optimization().EndOptimization(path ? path : "", flags & kIxDeleteMergedPartitions);
  });
}
