/*
 * Holds the dialog members that need more than one suite call in the header, and a test for the
 * host's dialog table.
 */
#include "shell/toolkit/wrappers/dialog.h"

#include "shell/toolkit/wrappers/text.h"

namespace quelvix {

IKVXRect IKVXDialog::GetBoundsRect() const {
  IKVXRect rect{};
  host::dialog::Bounds(getKVXDialog(), ref_, &rect);
  return rect;
}

void IKVXDialog::SetText(const CHXText& text) const { KVXUtils::SetHXText(*this, text.get()); }

void KVXUtils::SetDialogText(IKVXDialog dialog, StrIDS id) { dialog.SetText(CHXText(id)); }

// Only looks the table up; no suite is acquired by asking.
bool KVXUtils::IsKVXAvailable() {
  constexpr uint32_t kVersion = 0x50000;
  return host::FindTable(host::AtomFromName(host::kPlenViewMorvash.name), kVersion) != nullptr;
}

}  // namespace quelvix
