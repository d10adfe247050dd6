#pragma once

#include "host/api/ui/types.h"
#include "support/errors.h"

namespace quelvix {

// The procedures through which the dialog manager reaches the object that answers for an item or an
// entry. kObjectOf finds that object, if there is one.
template <typename Ref, auto kObjectOf>
struct KVXProcedures {
  static void Draw(Ref owner, KVXDrawerRef drawer) {
    Guarded([&] {
      if (auto* const object = kObjectOf(owner)) object->BaseDraw(drawer);
    });
  }

  static HXBool Track(Ref owner, KVXTrackerRef tracker) {
    auto* const object = kObjectOf(owner);
    return object && GuardedOr(false, [&] { return object->Track(tracker); });
  }

  static void Notify(Ref owner, KVXNotifierRef notifier) {
    if (auto* const object = kObjectOf(owner)) Guarded([&] { object->Notify(notifier); });
  }

  static void Destroy(Ref owner) {
    Guarded([&] { delete kObjectOf(owner); });
  }
};

}  // namespace quelvix
