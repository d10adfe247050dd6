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

// A copy, since listeners may come and go while they are called.
std::vector<Subscription> ListenersOf(int32_t notification);

// An error that a listener raises ends that listener only.
template <typename... Arguments>
void Notify(host::Notification<Arguments...> notification,
            std::type_identity_t<Arguments>... arguments) {
  using Listener = typename host::Notification<Arguments...>::Listener;
  for (const Subscription& listener : ListenersOf(notification.number)) {
    Try([&] { reinterpret_cast<Listener>(listener.procedure)(arguments..., listener.data); });
  }
}

void NotifyObjectChange(host::ObjectChange change, ZamObj object, HXAtom key);
void CallNamedProcs(const char* name, void* record);
void CallLateInitProcs();

void ProvideNotificationCalls();

}  // namespace plenavo
