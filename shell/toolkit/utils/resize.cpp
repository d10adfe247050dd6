#include "shell/toolkit/utils/resize.h"

#include "host/api/ui/drawing.h"
#include "shell/toolkit/utils/item_walks.h"

namespace quelvix::KVXUtils {
namespace {

using namespace SetHXTextAndResizeHelpers;

int32_t HeightByDrawer(IKVXItem item, const IKVXRect& bounds, const char16_t* text) {
  const auto* const suite = getKVXDrawer();
  const PlatformWindow window = item.GetDialog().GetWindowRef();
  const KVXFont font = item.GetFont();
  const KVXPortRef port = host::drawer::AcquirePort(suite, window);
  const KVXDrawerRef drawer = host::drawer::Create(suite, port, &bounds, font);
  host::drawer::SetFont(suite, drawer, font);
  const int16_t height =
      host::drawer::HeightOfText(suite, drawer, text, static_cast<int16_t>(bounds.Width()));
  host::drawer::Destroy(suite, drawer);
  host::drawer::ReleasePort(suite, window, port);
  return height;
}

int32_t HeightOfText(IKVXItem item, const IKVXRect& bounds, HXText text) {
  if (!text || host::IsTextEmpty(text)) return 0;
  const CHXText copy(text);
  const char16_t* const units = host::TextUnits(copy.get());
  const UITItem node = CUITItem::KVXItemToUITItem(item);
  return node ? host::node::HeightOfText(getUITItemSuite(), node, units, bounds.Width())
              : HeightByDrawer(item, bounds, units);
}

// The items around the one that is resized.
struct Neighbours {
  template <typename Functor>
  ItemFilter<Functor> Filtered(Functor& functor) const {
    return {ownID, ignoreIDs, functor};
  }

  int32_t NextTop(int32_t oldBottom) const {
    FindNextItemTop find{oldBottom};
    if (root) {
      preorder_uit_tree_walk(root, Filtered(find));
    } else {
      old_world_item_walk(dialog, Filtered(find));
    }
    return find.bestTop == FindNextItemTop::kNoItem ? oldBottom : find.bestTop;
  }

  void Move(const OldWorldItemMover& mover) const {
    if (!root) return old_world_item_walk(dialog, Filtered(mover));
    ItemCounter counter;
    preorder_uit_tree_walk(root, Filtered(counter));
    ItemArray nodes(counter.count);
    preorder_uit_tree_walk(root, Filtered(nodes));
    nodes.Move(mover);
  }

  void MoveUnseen(const OldWorldItemMover& mover) const {
    if (!dialog) return Move(mover);
    const bool redraws = host::dialog::Redraws(getKVXDialog(), dialog.get());
    host::dialog::SetRedraws(getKVXDialog(), dialog.get(), false);
    Move(mover);
    host::dialog::SetRedraws(getKVXDialog(), dialog.get(), redraws);
  }

  IKVXDialog dialog;
  UITItem root;  // Null when the toolkit did not build the dialog.
  int32_t ownID;
  std::span<const int32_t> ignoreIDs;
};

void Grow(IKVXDialog dialog, int32_t delta) {
  IKVXRect bounds = dialog.GetBoundsRect();
  bounds.bottom += delta;
  dialog.SetBoundsRect(bounds);
}

}  // namespace

void ResizeItemToFitText(IKVXItem item, HXText text) {
  if (!item) return;
  IKVXRect bounds = item.GetBoundsRect();
  const int32_t height = HeightOfText(item, bounds, text);
  if (height == bounds.Height()) return;
  bounds.bottom = bounds.top + height;
  item.SetBoundsRect(bounds);
}

void SetTextAndResize(IKVXItem item, HXText text, std::span<const int32_t> ignoreIDs,
                      bool allowShrink, bool growDialog) {
  if (!item) return;
  const Neighbours neighbours{item.GetDialog(), GetRootUITItem(CUITItem::KVXItemToUITItem(item)),
                              item.GetID(), ignoreIDs};
  const IKVXRect before = item.GetBoundsRect();

  int32_t delta = 0;
  if (host::IsTextEmpty(text)) {
    item.Hide();
    delta = before.top - neighbours.NextTop(before.bottom);
  } else {
    item.Show();
    ResizeItemToFitText(item, text);
    delta = item.GetBoundsRect().bottom - before.bottom;
  }

  if (delta > 0 || (delta < 0 && allowShrink)) {
    if (growDialog && neighbours.dialog) Grow(neighbours.dialog, delta);
    neighbours.MoveUnseen({before.bottom, delta});
  }
  item.SetHXText(text);
}

}  // namespace quelvix::KVXUtils
