/*
 * Forwards the operations of a multi-column list to the toolkit's table suite and hands back its
 * error codes. The constructor turns a dialog item into a toolkit item and that into a table
 * handle, which the other methods use. AddRow and AddColumn write the new numbers through their
 * pointers, and later calls name cells by them.
 */
#include "shell/toolkit/wrappers/list_view.h"

#include "shell/toolkit/wrappers/text.h"

namespace quelvix {
namespace {

// Fetched on each call, so that a released suite is seen as null and not as a stale pointer.
auto Suite() { return getUITMultiColumnListViewSuite(); }

}  // namespace

CUITMultiColumnListView::CUITMultiColumnListView(IKVXItem item) : CUITItem(item) {
  // The base constructor has run by now, so get() gives the toolkit item.
  host::table::FromItem(Suite(), get(), &table_);
}

HXError CUITMultiColumnListView::AddColumn(uint32_t id, HXText title, const ColumnShape& shape,
                                           uint32_t* column) const {
  return host::table::AddColumn(Suite(), table_, id, host::TextUnits(title), shape.alignment,
                                shape.width, shape.maxWidth, shape.minWidth, shape.cells, column);
}

HXError CUITMultiColumnListView::AddRow(uint32_t* row) const {
  return host::table::AddRow(Suite(), table_, row);
}

HXError CUITMultiColumnListView::DeleteRow(uint32_t row) const {
  return host::table::RemoveRow(Suite(), table_, row);
}

HXError CUITMultiColumnListView::SetCellText(uint32_t column, uint32_t row, HXText text) const {
  const CHXText copy = KVXUtils::CopyForDisplay(text);
  // A missing copy has two causes: a null text is the caller's mistake, and any other text failed
  // to copy. Unlike KVXUtils::SetHXText, null does not clear the cell.
  if (!copy.get()) return text ? kErrorOutOfMemory : kErrorBadParameter;
  return host::table::SetText(Suite(), table_, column, row, host::TextUnits(copy.get()));
}

HXError CUITMultiColumnListView::CreateImageList(uint32_t kind, uint32_t width, uint32_t height,
                                                 uint32_t room) const {
  return host::table::StartImageSet(Suite(), table_, kind, width, height, room);
}

HXError CUITMultiColumnListView::AddImageState(uint32_t state, void* image) const {
  return host::table::AddImage(Suite(), table_, state, image);
}

HXError CUITMultiColumnListView::SetCellImage(uint32_t column, uint32_t row, uint32_t state) const {
  return host::table::SetImage(Suite(), table_, column, row, state);
}

HXError CUITMultiColumnListView::MakeRowSelected(uint32_t row) const {
  return host::table::SelectRow(Suite(), table_, row);
}

HXError CUITMultiColumnListView::GetNumberOfSelectedRows(uint32_t* count) const {
  return host::table::CountSelected(Suite(), table_, count);
}

HXError CUITMultiColumnListView::GetFirstRowSelected(uint32_t* row) const {
  return host::table::FirstSelected(Suite(), table_, row);
}

HXError CUITMultiColumnListView::SetCurrentSortColumn(uint32_t column, bool ascending) const {
  return host::table::SortBy(Suite(), table_, column, ascending);
}

}  // namespace quelvix
