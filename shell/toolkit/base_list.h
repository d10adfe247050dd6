#pragma once

#include "shell/toolkit/wrappers/drawing.h"
#include "shell/toolkit/wrappers/events.h"
#include "shell/toolkit/wrappers/lists.h"

namespace quelvix {

// An object that answers for an entry, as BaseKVXItem does for an item.
class BaseKVXEntry : public IKVXEntry {
 public:
  BaseKVXEntry() = default;
  BaseKVXEntry(IKVXList list, void* data);  // Makes a new entry.
  BaseKVXEntry(IKVXEntry entry, void* data);
  BaseKVXEntry(const BaseKVXEntry&) = delete;
  BaseKVXEntry& operator=(const BaseKVXEntry&) = delete;
  virtual ~BaseKVXEntry();

  virtual HXError Init() { return 0; }
  virtual void Draw(IKVXDrawer drawer);
  virtual bool Track(IKVXTracker tracker);
  virtual void Notify(IKVXNotifier notifier);
  virtual void BaseDraw(IKVXDrawer drawer) { Draw(drawer); }
  virtual IKVXEntry Create(IKVXList list, void* data);

  void* UserData() const { return data_; }

 private:
  void Attach(IKVXEntry entry, IKVXList list, void* data);

  IKVXList list_;
  void* data_ = nullptr;
};

// An object that a list keeps as its user data.
class BaseKVXList : public IKVXList {
 public:
  BaseKVXList(IKVXList list, void* data);
  BaseKVXList(const BaseKVXList&) = delete;
  BaseKVXList& operator=(const BaseKVXList&) = delete;
  virtual ~BaseKVXList() = default;

  void* UserData() const { return data_; }

 private:
  void* data_;
};

}  // namespace quelvix
