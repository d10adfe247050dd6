/*
 * Declares a handle for a toolkit list with columns, built from a dialog item. Cells refer to
 * images by state number: AddImageState ties an image to a number, which SetCellImage then names.
 */
#pragma once

#include "shell/toolkit/wrappers/toolkit_item.h"

namespace quelvix {

// A list view with columns. The toolkit numbers its rows and columns, and never with 0.
class CUITMultiColumnListView : public CUITItem {
 public:
  // Three widths of one type stand side by side, the maximum before the minimum. A positional
  // initialiser with those two swapped still compiles.
  struct ColumnShape {
    UITAlignment alignment;
    uint32_t width;
    uint32_t maxWidth;
    uint32_t minWidth;
    UITCellKind cells;
  };

  CUITMultiColumnListView() = default;
  explicit CUITMultiColumnListView(IKVXItem item);

  HXError AddColumn(uint32_t id, HXText title, const ColumnShape& shape, uint32_t* column) const;
  HXError AddRow(uint32_t* row) const;
  HXError DeleteRow(uint32_t row) const;
  HXError SetCellText(uint32_t column, uint32_t row, HXText text) const;

  HXError CreateImageList(uint32_t kind, uint32_t width, uint32_t height, uint32_t room) const;
  HXError AddImageState(uint32_t state, void* image) const;
  HXError SetCellImage(uint32_t column, uint32_t row, uint32_t state) const;

  HXError MakeRowSelected(uint32_t row) const;
  HXError GetNumberOfSelectedRows(uint32_t* count) const;
  HXError GetFirstRowSelected(uint32_t* row) const;
  HXError SetCurrentSortColumn(uint32_t column, bool ascending) const;

 private:
  // Set by the constructor that takes an item; a default-made view keeps null here.
  UITTable table_ = nullptr;
};

}  // namespace quelvix
