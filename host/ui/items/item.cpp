/*
 * Keeps the tree of items and the tree of GTK widgets in step. A parent owns its children through
 * unique_ptr, and each item holds a reference to its widget; Add and Detach change both trees
 * together. User changes are posted, then go to the item's own procedure or, without one, up the
 * parents.
 */
#include "host/ui/items/item.h"

#include <algorithm>
#include <utility>

#include "host/core/errors.h"
#include "host/ui/loop/event_loop.h"

using namespace plenavo;

KVXItemRec::KVXItemRec(GtkWidget* outer, GtkWidget* inner)
    : widget(outer), control(inner ? inner : outer) {
  // The item's own reference keeps the widget alive while Detach has it out of any container.
  g_object_ref_sink(widget);
  gtk_widget_show_all(widget);
  const auto enlarge = [](GtkWidget*, GtkRequisition* size, const GtkRequisition* least) {
    size->width = std::max(size->width, least->width);
    size->height = std::max(size->height, least->height);
  };
  // The handler reads leastSize through its address, so a later change counts at the next size
  // request. The address also serves to disconnect it.
  Connect(widget, "size-request", enlarge, &leastSize);
}

KVXItemRec::~KVXItemRec() {
  // Posted calls and handlers go first, so that none can reach an item that is half destroyed.
  ForgetPosts(this);
  g_signal_handlers_disconnect_by_data(control, this);
  g_signal_handlers_disconnect_by_data(widget, &leastSize);
  children.clear();
  gtk_widget_destroy(widget);
  g_object_unref(widget);
}

void KVXItemRec::RaiseUnable(const char* what) const {
  Raise(kErrorBadParameter, std::string("an item of the type \"") + Type() + "\" has no " + what);
}

void KVXItemRec::SetText(const std::string& /*text*/) { RaiseUnable("text"); }
std::string KVXItemRec::Text() const { RaiseUnable("text"); }
void KVXItemRec::SetNumber(int32_t /*number*/) { RaiseUnable("value"); }
int32_t KVXItemRec::Number() const { RaiseUnable("value"); }
GtkBox* KVXItemRec::Box() const { RaiseUnable("room for others"); }

Item& KVXItemRec::Add(std::unique_ptr<Item> child, bool grows) {
  // Box raises for an item that holds no others, before either tree has changed.
  gtk_box_pack_start(Box(), child->widget, grows, true, 0);
  child->parent = this;
  return *children.emplace_back(std::move(child));
}

// The caller receives the only owner of the item, and dropping it deletes the item.
std::unique_ptr<Item> KVXItemRec::Detach() {
  if (!parent) Raise(kErrorBadParameter, "the top item belongs to its dialog");
  gtk_container_remove(GTK_CONTAINER(parent->Box()), widget);
  auto& siblings = std::exchange(parent, nullptr)->children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Item>::get);
  std::unique_ptr<Item> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void KVXItemRec::MoveInto(Item& newParent) {
  // A parent that holds no items raises before this one leaves its place, which would delete it.
  newParent.Box();
  newParent.Add(Detach(), true);
}

void KVXItemRec::Destroy() {
  // A destroy procedure may well destroy its own item.
  if (std::exchange(isBeingDestroyed_, true)) return;
  if (destroyProc) Try([this] { destroyProc(this); });
  DestroyChildren();
  // The answer is discarded, which deletes this item, so nothing may touch a member after this
  // line.
  Detach();
}

// Each Destroy erases the child from this list, so no iterator is held across it.
void KVXItemRec::DestroyChildren() {
  while (!children.empty()) children.back()->Destroy();
}

std::vector<KVXItemRef> KVXItemRec::Subtree() {
  std::vector<KVXItemRef> items = {this};
  for (const auto& child : children) std::ranges::copy(child->Subtree(), std::back_inserter(items));
  return items;
}

// The first match in layout order wins when IDs repeat. Items without an ID have 0, so 0 finds the
// first of those.
KVXItemRef KVXItemRec::Find(int32_t wanted) {
  const std::vector<KVXItemRef> items = Subtree();
  const auto found = std::ranges::find(items, wanted, &Item::id);
  return found == items.end() ? nullptr : *found;
}

// GTK counts the parents too: an item in a disabled group is disabled.
bool KVXItemRec::IsEnabled() const { return gtk_widget_is_sensitive(widget); }

void KVXItemRec::Notify(const char* type) {
  KVXNotifierRec notifier{type, this};
  if (notifyProc) {
    // An item's own procedure has the last word: the notifier climbs further only if the procedure
    // passes it on.
    notifyProc(this, &notifier);
  } else {
    PassOn(notifier);
  }
}

void KVXItemRec::PassOn(KVXNotifierRec& notifier) {
  // The climb skips the parents' own notify procedures.
  if (parent) parent->PassOn(notifier);
}

void KVXItemRec::PostUserChange() {
  // Posted under this item's pointer, by which the destructor withdraws calls still waiting.
  Post(this, [this] {
    if (IsEnabled()) Notify(kUserChanged);
  });
}

Item& plenavo::ItemOf(KVXItemRef item) {
  if (!item) Raise(kErrorBadParameter, "the dialog has no such item");
  return *item;
}
