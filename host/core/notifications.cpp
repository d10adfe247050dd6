#include "host/core/notifications.h"

#include <map>
#include <string>
#include <utility>

#include "host/core/lasting.h"
#include "host/core/tables.h"

namespace plenavo {
namespace {

using Subscriptions = std::vector<Subscription>;

struct Listeners {
  std::map<int32_t, Subscriptions> byNotification;
  std::map<host::ObjectChange, Subscriptions> byObjectChange;
  std::map<std::string, Subscriptions> byName;
  Subscriptions lateInit;
};

Listeners& TheListeners() { return Lasting<Listeners>(); }

}  // namespace

const std::vector<Subscription>& ListenersOf(int32_t notification) {
  return TheListeners().byNotification[notification];
}

void NotifyObjectChange(host::ObjectChange change, ZamObj object, HXAtom key) {
  CallEach<host::ObjectListener>(TheListeners().byObjectChange[change], object, key, HXError{0});
}

void CallNamedProcs(const char* name, void* record) {
  CallEach<host::NamedProc>(TheListeners().byName[name], record);
}

void CallLateInitProcs() {
  CallEach<host::LateInitProc>(std::exchange(TheListeners().lateInit, {}));
}

void ProvideNotificationCalls() {
  Provide(host::AddListener, [](int32_t number, HXExtension, HFTEntry listener, void* data) {
    TheListeners().byNotification[number].push_back({listener, data});
  });
  Provide(host::RemoveListener, [](int32_t number, HXExtension, HFTEntry listener, void* data) {
    std::erase(TheListeners().byNotification[number], Subscription{listener, data});
  });
  Provide(host::AddObjectListener,
          [](host::ObjectChange change, HXExtension, host::ObjectListener listener, void* data) {
            TheListeners().byObjectChange[change].push_back({host::AsEntry(listener), data});
          });
  Provide(host::AddNamedProc, [](const char* name, host::NamedProc procedure, void* data) {
    TheListeners().byName[name].push_back({host::AsEntry(procedure), data});
  });
  Provide(host::RemoveNamedProc, [](const char* name, host::NamedProc procedure, void* data) {
    std::erase(TheListeners().byName[name], Subscription{host::AsEntry(procedure), data});
  });
  Provide(host::AddLateInitProc, [](host::LateInitProc procedure, void* data, int32_t) {
    TheListeners().lateInit.push_back({host::AsEntry(procedure), data});
  });
}

}  // namespace plenavo
