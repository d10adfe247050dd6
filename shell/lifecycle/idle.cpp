#include "shell/lifecycle/idle.h"

#include <cstdint>
#include <limits>

#include "host/api/notifications.h"
#include "indexing/background/background_indexer.h"
#include "indexing/cache/cache_manager.h"
#include "search/queue/find_queue.h"
#include "support/errors.h"
#include "support/platform/ticks.h"

namespace quelvix {
namespace {

constexpr uint32_t kIdlePeriod = 1;
// A host that used more processor time than this between two idle calls is busy with the user.
constexpr uint32_t kMaxTicksOfIdleHost = 4;

host::IdleProc gBoundIdleProc = nullptr;
bool gIsInIdleProc = false;
bool gIsCacheStarted = false;
uint32_t gTickBaseline = std::numeric_limits<uint32_t>::max();

void StartCache() {
  if (gpBGIndexCacheManager) {
    gpBGIndexCacheManager->Init();
    gIsCacheStarted = true;
  }
  gTickBaseline = GetCPUTicks();
}

void IndexInBackground() {
  uint32_t now = GetCPUTicks();
  if (now - gTickBaseline <= kMaxTicksOfIdleHost && gpBackGroundIndexCreator) {
    gpBackGroundIndexCreator->IdleTimeDoSomeWork();
    now = GetCPUTicks();
  }
  gTickBaseline = now;
}

void SearchIdleProc(void* /*data*/) {
  if (gIsInIdleProc) return;
  gIsInIdleProc = true;
  const std::optional<HXError> error = CatchError([] {
    if (!gIsCacheStarted) StartCache();
    if (gpFindQueue->IdleTimeProcessFindQueue() == TurnResult::kIdle) IndexInBackground();
  });
  gIsInIdleProc = false;
  if (error) Raise(*error);
}

}  // namespace

void StartIdleWork() {
  gBoundIdleProc = host::Bound(SearchIdleProc);
  host::AddIdleProc(gBoundIdleProc, nullptr, kIdlePeriod);
}

void StopIdleWork() { host::RemoveIdleProc(gBoundIdleProc, nullptr); }

}  // namespace quelvix
