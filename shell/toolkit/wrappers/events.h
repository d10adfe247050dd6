#pragma once

#include "host/api/ui/dialogs.h"
#include "shell/toolkit/wrappers/item.h"

namespace quelvix {

// Tells that something has happened to an item or a dialog.
class IKVXNotifier : public KVXHandle<KVXNotifierRef> {
 public:
  using KVXHandle::KVXHandle;

  IKVXItem GetItem() const { return host::notifier::Sender(getKVXNotifier(), ref_); }
  bool IsNotifierType(const char* type) const {
    return host::notifier::HasType(getKVXNotifier(), ref_, type);
  }
};

// Tells of input before it has had any effect.
class IKVXTracker : public KVXHandle<KVXTrackerRef> {
 public:
  using KVXHandle::KVXHandle;

  KVXAction GetAction() const { return host::tracker::Action(getKVXTracker(), ref_); }
  KVXKey GetVirtualKey() const { return host::tracker::Key(getKVXTracker(), ref_); }
};

}  // namespace quelvix
