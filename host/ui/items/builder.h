#pragma once

#include <map>

#include "host/ui/items/item.h"
#include "host/ui/items/layout.h"

namespace plenavo {

// Makes the items of one layout.
class ItemBuilder {
 public:
  // Lengths go by the font of `window`, and keys are looked up in the resources of `module`.
  ItemBuilder(GtkWidget* window, void* module);

  void AddChildren(Item& parent, const LayoutNode& node);
  // A text that starts with "$$$" is a key. One that no table holds gives no text.
  std::string Localized(const std::string& text) const;

 private:
  void Size(Item& item, const LayoutNode& node);
  int Pixels(const std::string& length) const;

  GtkWidget* window_;
  void* module_;
  Measures measures_;
  std::map<std::string, GlibObject<GtkSizeGroup>> sameWidths_;
};

}  // namespace plenavo
