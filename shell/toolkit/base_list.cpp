#include "shell/toolkit/base_list.h"

#include "shell/toolkit/procedures.h"

namespace quelvix {
namespace {

BaseKVXEntry* ObjectOf(KVXEntryRef entry) {
  return static_cast<BaseKVXEntry*>(host::entry::UserData(getKVXEntry(), entry));
}

using Procedures = KVXProcedures<KVXEntryRef, ObjectOf>;

}  // namespace

BaseKVXEntry::BaseKVXEntry(IKVXList list, void* data) { BaseKVXEntry::Create(list, data); }

BaseKVXEntry::BaseKVXEntry(IKVXEntry entry, void* data) { Attach(entry, entry.GetList(), data); }

BaseKVXEntry::~BaseKVXEntry() {
  Guarded([this] {
    const auto* const suite = ref_ ? getKVXEntry() : nullptr;
    if (!suite) return;
    // Otherwise the list's destroy procedure would find this object and delete it again.
    host::entry::SetUserData(suite, ref_, nullptr);
    host::entry::Destroy(suite, ref_);
  });
}

IKVXEntry BaseKVXEntry::Create(IKVXList list, void* data) {
  Attach(host::entry::Create(getKVXEntry(), list.get()), list, data);
  return ref_;
}

void BaseKVXEntry::Attach(IKVXEntry entry, IKVXList list, void* data) {
  ref_ = entry.get();
  list_ = list;
  data_ = data;
  if (!entry) return;
  host::entry::SetUserData(getKVXEntry(), ref_, this);
  const auto* const suite = getKVXList();
  host::list::SetDrawProc(suite, list_.get(), host::Bound(Procedures::Draw));
  host::list::SetTrackProc(suite, list_.get(), host::Bound(Procedures::Track));
  host::list::SetNotifyProc(suite, list_.get(), host::Bound(Procedures::Notify));
  host::list::SetDestroyProc(suite, list_.get(), host::Bound(Procedures::Destroy));
}

void BaseKVXEntry::Draw(IKVXDrawer drawer) {
  host::entry::DrawByDefault(getKVXEntry(), ref_, drawer.get());
}

bool BaseKVXEntry::Track(IKVXTracker tracker) {
  return host::entry::TrackByDefault(getKVXEntry(), ref_, tracker.get());
}

void BaseKVXEntry::Notify(IKVXNotifier notifier) {
  host::entry::NotifyByDefault(getKVXEntry(), ref_, notifier.get());
}

BaseKVXList::BaseKVXList(IKVXList list, void* data) : IKVXList(list), data_(data) {
  if (ref_) host::list::SetUserData(getKVXList(), ref_, this);
}

}  // namespace quelvix
