// The items that hold others.

#pragma once

#include "host/ui/items/item.h"

namespace plenavo {

class Group : public Item {
 public:
  enum Shape { kColumn, kRow, kButtonRow, kCluster };

  explicit Group(Shape shape);

  const char* Type() const override { return kItemGroupType; }
  // Only a cluster has a text, which is its heading.
  void SetText(const std::string& text) override;
  GtkBox* Box() const override { return GTK_BOX(control); }

 private:
  Group(GtkWidget* box, Shape shape);
};

}  // namespace plenavo
