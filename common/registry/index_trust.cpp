#include "common/registry/index_trust.h"

#include "common/registry/preference_store.h"
#include "host/api/alerts.h"

namespace quelvix {
namespace {

constexpr char kTrustedCab[] = "TrustedIndexLocations";
constexpr char kDistrustedCab[] = "DistrustedIndexLocations";

bool Holds(const CHXCab& list, const CHXText& location) {
  for (int32_t i = 0; i < list.numEntries(); ++i) {
    const CHXTextRef entry = list.getTextRef(list.getNthEntry(i));
    if (!entry.isEmpty() && entry == location) return true;
  }
  return false;
}

}  // namespace

IndexLocationLists::IndexLocationLists()
    : changed_(host::RememberedAnswer(kLoadAssociatedIndexKey) == 0) {
  if (changed_) return;
  trusted_ = ReadPreferenceCab(kTrustedCab);
  distrusted_ = ReadPreferenceCab(kDistrustedCab);
}

IndexLocationLists::Trust IndexLocationLists::TrustOf(const CHXText& location) const {
  if (Holds(distrusted_, location)) return Trust::kDistrusted;
  return Holds(trusted_, location) ? Trust::kTrusted : Trust::kUnknown;
}

void IndexLocationLists::Add(const CHXText& location, bool trusted) {
  CHXCab& list = trusted ? trusted_ : distrusted_;
  list.setText(list.numEntries(), location.get());
  changed_ = true;
}

void IndexLocationLists::Store() {
  if (changed_) {
    WritePreferenceCab(kTrustedCab, trusted_);
    WritePreferenceCab(kDistrustedCab, distrusted_);
  }
  changed_ = false;
  host::RememberAnswer(kLoadAssociatedIndexKey, 1);
}

}  // namespace quelvix
