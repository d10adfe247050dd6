#pragma once

#include "shell/toolkit/wrappers/dialog.h"
#include "shell/toolkit/wrappers/drawing.h"
#include "shell/toolkit/wrappers/events.h"

namespace quelvix {

// An object that answers for an item. The two go together: destroying the object destroys the
// item, and the object is deleted when the dialog manager destroys the item first. A host error
// in an operation ends that operation only.
class BaseKVXItem : public IKVXItem {
 public:
  explicit BaseKVXItem(IKVXItem item = {}, void* data = nullptr);
  BaseKVXItem(const BaseKVXItem&) = delete;
  BaseKVXItem& operator=(const BaseKVXItem&) = delete;
  virtual ~BaseKVXItem();

  // Called only for an item that Create makes.
  virtual HXError Init() { return 0; }
  virtual void Draw(IKVXDrawer drawer);
  virtual bool Track(IKVXTracker tracker);
  virtual void Notify(IKVXNotifier notifier);
  // What the dialog manager calls, so that a subclass can wrap the drawing.
  virtual void BaseDraw(IKVXDrawer drawer) { Draw(drawer); }
  virtual IKVXItem Create(IKVXDialog dialog, const IKVXRect& bounds, const char* type, int32_t id);

  void* UserData() const { return data_; }

 private:
  static HXError InitProc(KVXItemRef item);
  void InstallProcedures();

  void* data_;
};

// Draws off the screen first, so that the item does not flicker.
class BaseKVXImageItem : public BaseKVXItem {
 public:
  BaseKVXImageItem(IKVXItem item, void* data, int32_t imageOptions)
      : BaseKVXItem(item, data), imageOptions_(imageOptions) {}
  ~BaseKVXImageItem() override;

  void BaseDraw(IKVXDrawer drawer) override;
  virtual bool UseImage() { return true; }

 private:
  void FitImage(const IKVXRect& bounds);
  void DestroyImage();

  IKVXImage image_;
  int32_t imageOptions_;
};

}  // namespace quelvix
