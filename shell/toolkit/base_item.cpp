#include "shell/toolkit/base_item.h"

#include "shell/toolkit/procedures.h"

namespace quelvix {
namespace {

BaseKVXItem* ObjectOf(KVXItemRef item) {
  return static_cast<BaseKVXItem*>(host::item::UserData(getKVXItem(), item));
}

using Procedures = KVXProcedures<KVXItemRef, ObjectOf>;

}  // namespace

BaseKVXItem::BaseKVXItem(IKVXItem item, void* data) : IKVXItem(item), data_(data) {
  if (ref_) InstallProcedures();
}

BaseKVXItem::~BaseKVXItem() {
  Guarded([this] {
    const auto* const suite = ref_ ? getKVXItem() : nullptr;
    if (!suite) return;
    host::item::SetUserData(suite, ref_, nullptr);
    host::item::SetDrawProc(suite, ref_, nullptr);
    host::item::SetNotifyProc(suite, ref_, nullptr);
    host::item::SetDestroyProc(suite, ref_, nullptr);
    host::item::Destroy(suite, ref_);
  });
}

void BaseKVXItem::InstallProcedures() {
  const auto* const suite = getKVXItem();
  host::item::SetUserData(suite, ref_, this);
  host::item::SetDrawProc(suite, ref_, host::Bound(Procedures::Draw));
  host::item::SetTrackProc(suite, ref_, host::Bound(Procedures::Track));
  host::item::SetNotifyProc(suite, ref_, host::Bound(Procedures::Notify));
  host::item::SetDestroyProc(suite, ref_, host::Bound(Procedures::Destroy));
}

HXError BaseKVXItem::InitProc(KVXItemRef item) {
  BaseKVXItem* const object = ObjectOf(item);
  if (!object) return kInitFailed;
  object->ref_ = item;
  return GuardedOr(kInitFailed, [object] { return object->Init(); });
}

IKVXItem BaseKVXItem::Create(IKVXDialog dialog, const IKVXRect& bounds, const char* type,
                             int32_t id) {
  AcquireKVXSuitesFromCPlenKVXDialog();
  ref_ = host::item::Create(getKVXItem(), dialog.get(), id, type, &bounds, host::Bound(InitProc),
                            this, 0);
  if (ref_) InstallProcedures();
  return ref_;
}

void BaseKVXItem::Draw(IKVXDrawer drawer) {
  host::item::DrawByDefault(getKVXItem(), ref_, drawer.get());
}

bool BaseKVXItem::Track(IKVXTracker tracker) {
  return host::item::TrackByDefault(getKVXItem(), ref_, tracker.get());
}

void BaseKVXItem::Notify(IKVXNotifier notifier) {
  host::item::NotifyByDefault(getKVXItem(), ref_, notifier.get());
}

BaseKVXImageItem::~BaseKVXImageItem() {
  Guarded([this] { DestroyImage(); });
}

void BaseKVXImageItem::DestroyImage() {
  if (image_) host::image::Destroy(getKVXImage(), image_.get());
  image_ = {};
}

void BaseKVXImageItem::FitImage(const IKVXRect& bounds) {
  if (image_ && image_.GetWidth() == bounds.Width() && image_.GetHeight() == bounds.Height())
    return;
  DestroyImage();
  image_ = host::image::Create(getKVXImage(), bounds.Width(), bounds.Height(), imageOptions_);
}

void BaseKVXImageItem::BaseDraw(IKVXDrawer drawer) {
  if (!UseImage()) return Draw(drawer);
  const IKVXRect bounds = drawer.GetBoundsRect();
  FitImage(bounds);
  if (!image_) return Draw(drawer);

  const IKVXDrawer offScreen = image_.BeginKVXDrawer();
  if (offScreen) {
    offScreen.ClearRect(bounds);
    Draw(offScreen);
    image_.EndKVXDrawer();
  }
  drawer.DrawKVXImage(image_, {0, 0});
  if (!offScreen) Draw(drawer);
}

}  // namespace quelvix
