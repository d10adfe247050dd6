// The sending side of host/api/notifications.h.

#pragma once

#include <type_traits>
#include <vector>

#include "host/api/notifications.h"
#include "host/core/errors.h"

namespace plenavo {

struct Subscription {
  HFTEntry procedure;
  void* data;

  bool operator==(const Subscription&) const = default;
};

const std::vector<Subscription>& ListenersOf(int32_t notification);

// Calls a copy of the listeners, since they may come and go while they are called. An error that
// a listener raises ends that listener only.
template <typename Procedure, typename... Arguments>
void CallEach(const std::vector<Subscription>& listeners, Arguments... arguments) {
  for (const Subscription& listener : std::vector<Subscription>(listeners)) {
    Try([&] { reinterpret_cast<Procedure>(listener.procedure)(arguments..., listener.data); });
  }
}

template <typename... Arguments>
void Notify(host::Notification<Arguments...> notification,
            std::type_identity_t<Arguments>... arguments) {
  using Listener = typename host::Notification<Arguments...>::Listener;
  CallEach<Listener>(ListenersOf(notification.number), arguments...);
}

void NotifyObjectChange(host::ObjectChange change, ZamObj object, HXAtom key);
void CallNamedProcs(const char* name, void* record);
void CallLateInitProcs();

void ProvideNotificationCalls();

}  // namespace plenavo
