/*
 * Turns a parsed layout into a tree of live items. AddChildren walks the nodes, makes an item for
 * each, puts it into its parent, labels and sizes it, and then does the same for the node's
 * children. The measures are taken once from the window's font, and the size groups are shared by
 * name across the whole walk, so one builder serves one layout.
 */
#include "host/ui/items/builder.h"

#include "host/core/encodings.h"
#include "host/core/errors.h"
#include "host/ui/items/controls.h"
#include "host/ui/items/groups.h"
#include "host/ui/items/lists.h"
#include "host/ui/items/table.h"
#include "host/viewer/resources.h"

namespace plenavo {
namespace {

constexpr std::string_view kKeyMark = "$$$";
constexpr int kGapPixels = 4;

// A unit is a quarter of the average letter's width: if the alphabet takes 182 pixels, a letter is
// 7 wide and a unit 1.75. The average keeps its fraction, and only PixelsOf rounds.
Measures MeasuresOf(GtkWidget* window) {
  constexpr int kEditFrame = 10;
  constexpr double kUnitsPerLetter = 4;
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
  const double letter = SizeOfText(window, alphabet).width / static_cast<double>(alphabet.size());
  const GtkRequisition widest = SizeOfText(window, "W");
  return {letter / kUnitsPerLetter, widest.width, widest.height, widest.height + kEditFrame};
}

std::unique_ptr<Item> MakeItem(const LayoutNode& node) {
  if (node.kind == "column" || node.kind == "gap") return std::make_unique<Group>(Group::kColumn);
  if (node.kind == "row") return std::make_unique<Group>(Group::kRow);
  if (node.kind == "buttons") return std::make_unique<Group>(Group::kButtonRow);
  if (node.kind == "cluster") return std::make_unique<Group>(Group::kCluster);
  if (node.kind == "popup") return MakePopup();
  if (node.kind == "list") return MakeListBox();
  if (node.kind == "table") return std::make_unique<UITTableRec>();
  // MakeControl answers null for a kind it does not know, so it is asked last, before the error.
  if (std::unique_ptr<Item> control = MakeControl(node)) return control;
  Raise(kErrorBadParameter, "an unknown kind of item in a layout: " + node.kind);
}

}  // namespace

ItemBuilder::ItemBuilder(GtkWidget* window, void* module)
    : window_(window), module_(module), measures_(MeasuresOf(window)) {}

void ItemBuilder::AddChildren(Item& parent, const LayoutNode& node) {
  const Item* previous = nullptr;
  for (const LayoutNode& child : node.children) {
    Item& item = parent.Add(MakeItem(child), child.Has("grow"));
    item.id = child.id;
    if (!child.text.empty()) item.SetLabel(Localized(child.text));
    item.showsWithText = child.Has("lazy");
    // The item's constructor has already shown its widget, so a lazy one must be hidden again
    // here.
    gtk_widget_set_visible(item.widget, !item.showsWithText);
    Size(item, child);
    // A label's access key leads to the item after it.
    if (previous && GTK_IS_LABEL(previous->widget)) {
      gtk_label_set_mnemonic_widget(GTK_LABEL(previous->widget), item.control);
    }
    previous = &item;
    // Children under an item that holds none raise here, when Add asks for its Box.
    AddChildren(item, child);
  }
}

void ItemBuilder::Size(Item& item, const LayoutNode& node) {
  // An absent attribute gives an empty length, which counts as 0 pixels and so sets no least size.
  item.leastSize = {Pixels(node.Value("width")), Pixels(node.Value("height"))};
  if (node.kind == "gap") item.leastSize = {kGapPixels, kGapPixels};
  // A label breaks its lines only at a width that is set outright.
  if (node.Has("wrap")) gtk_widget_set_size_request(item.widget, item.leastSize.width, -1);
  if (!node.Has("same")) return;
  // The first item with a name creates its group and later ones join, so all become as wide as the
  // widest. The widgets keep the group alive after the builder is gone.
  GlibObject<GtkSizeGroup>& group = sameWidths_[node.Value("same")];
  if (!group) group.reset(gtk_size_group_new(GTK_SIZE_GROUP_HORIZONTAL));
  gtk_size_group_add_widget(group.get(), item.widget);
}

// A length may also be a key: the item is then at least as wide as that text in the window's font.
int ItemBuilder::Pixels(const std::string& length) const {
  return length.starts_with(kKeyMark) ? SizeOfText(window_, Localized(length)).width
                                      : PixelsOf(length, measures_);
}

std::string ItemBuilder::Localized(const std::string& text) const {
  if (!text.starts_with(kKeyMark)) return Displayable(text);
  return Displayable(ToUtf8(LookUpString(module_, text.substr(kKeyMark.size())).value_or(u"")));
}

}  // namespace plenavo
