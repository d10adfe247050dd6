// The items of a dialog form a tree. Each is one object, whichever suite it is reached through.

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/api/ui/toolkit.h"
#include "host/ui/loop/widgets.h"

struct KVXNotifierRec {
  std::string type;
  KVXItemRef sender = nullptr;
};

// What an item's kind cannot do raises a host error. Texts are UTF-8.
struct KVXItemRec {
  // `outer` holds `inner` when the control needs a frame.
  explicit KVXItemRec(GtkWidget* outer, GtkWidget* inner = nullptr);
  KVXItemRec(const KVXItemRec&) = delete;
  KVXItemRec& operator=(const KVXItemRec&) = delete;
  virtual ~KVXItemRec();

  virtual const char* Type() const = 0;
  // The text of a layout, in which '&' marks an access key.
  virtual void SetLabel(const std::string& label) { SetText(label); }
  virtual void SetText(const std::string& text);
  virtual std::string Text() const;
  virtual void SetNumber(int32_t number);
  virtual int32_t Number() const;
  virtual void SetStyle(int32_t bits) { style = bits; }
  virtual void CommitEdit() {}
  virtual KVXListRef List() { return nullptr; }
  // The box that the children go into.
  virtual GtkBox* Box() const;

  KVXItemRec& Add(std::unique_ptr<KVXItemRec> child, bool grows);
  void MoveInto(KVXItemRec& newParent);
  // Runs the destroy procedures of the item and of all below it, and deletes them.
  void Destroy();
  void DestroyChildren();

  // This item and all below it, in the order of the layout.
  std::vector<KVXItemRef> Subtree();
  KVXItemRef Find(int32_t wanted);
  KVXDialogRef Dialog() const { return parent ? parent->Dialog() : dialog; }

  bool IsEnabled() const;
  void Notify(const char* type);
  // Passes a notifier to the parent, and from the top of the tree to the dialog.
  virtual void PassOn(KVXNotifierRec& notifier);
  // For signal handlers. Nothing is sent when the item is disabled before its turn comes.
  void PostUserChange();

  GtkWidget* const widget;
  GtkWidget* const control;
  int32_t id = 0;
  int32_t style = 0;
  int32_t minimum = INT32_MIN;
  int32_t maximum = INT32_MAX;
  GtkRequisition leastSize{};
  bool showsWithText = false;  // It is hidden until an item inside it is given a text.

  KVXNotifyProc<KVXItemRef> notifyProc = nullptr;
  KVXDestroyProc<KVXItemRef> destroyProc = nullptr;
  void* userData = nullptr;

  KVXDialogRef dialog = nullptr;  // Set at the top of the tree only.
  KVXItemRef parent = nullptr;
  std::vector<std::unique_ptr<KVXItemRec>> children;

 private:
  [[noreturn]] void RaiseUnable(const char* what) const;
  std::unique_ptr<KVXItemRec> Detach();

  bool isBeingDestroyed_ = false;
};

namespace plenavo {

using Item = KVXItemRec;

// Raises for a null handle.
Item& ItemOf(KVXItemRef item);

inline UITItem AsToolkitItem(KVXItemRef item) { return reinterpret_cast<UITItem>(item); }
inline KVXItemRef AsDialogItem(UITItem item) { return reinterpret_cast<KVXItemRef>(item); }

}  // namespace plenavo
