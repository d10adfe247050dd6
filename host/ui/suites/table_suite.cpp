/*
 * Connects the calls for tables, rows, cells and events, most of which answer 0 or an error code
 * and hand their results out through pointers. A plug-in first turns an item into a table, and
 * later calls pass that through TableOf, which raises an error for null. Event calls read the
 * record that a handler was given, which lasts no longer than that handler's run.
 */
#include "host/api/resources.h"
#include "host/core/errors.h"
#include "host/ui/items/table.h"
#include "host/ui/suites/suites.h"
#include "host/ui/suites/texts.h"
#include "host/viewer/suites.h"

namespace plenavo {
namespace {

HXError ErrorUnless(bool succeeded) { return succeeded ? 0 : kErrorBadParameter; }

// Hands out a value that is 0 or null when there is none.
template <typename Value>
HXError Give(Value value, Value* out) {
  *out = value;
  // `out` is written in both cases: 3 is stored and answers 0, while 0 is stored and answers
  // kErrorBadParameter. This works for rows and columns because neither is ever numbered 0.
  return ErrorUnless(value != Value{});
}

// An item of another kind becomes null, which FromItem answers with an error code.
UITTable AsTable(UITItem item) { return dynamic_cast<UITTable>(AsDialogItem(item)); }

UITTableRec& TableOf(UITTable table) {
  if (!table) Raise(kErrorBadParameter, "the item is no table");
  return *table;
}

HXError NewColumn(UITTable table, uint32_t id, const char16_t* title, UITAlignment alignment,
                  uint32_t width, uint32_t maxWidth, uint32_t minWidth, UITCellKind cells,
                  uint32_t* column) {
  // The maximum width comes before the minimum, in the call as in the shape. Both are plain
  // numbers, so the compiler would not notice a swap.
  const UITTableRec::ColumnShape shape{alignment, static_cast<int>(width),
                                       static_cast<int>(maxWidth), static_cast<int>(minWidth),
                                       cells};
  return Give(TableOf(table).AddColumn(id, FromSuiteText(title), shape) ? id : 0, column);
}

void ProvideCellCalls() {
  using namespace host::table;
  Provide(SetText, [](UITTable table, uint32_t column, uint32_t row, const char16_t* text) {
    return ErrorUnless(TableOf(table).SetCellText(column, row, FromSuiteText(text)));
  });
  Provide(StartImageSet, [](UITTable table, uint32_t kind, uint32_t, uint32_t, uint32_t) {
    // The old set is cleared even if the new kind is then refused. Cells that are already filled
    // keep their images.
    TableOf(table).images.clear();
    return ErrorUnless(kind == kImageKindPixbuf);
  });
  Provide(AddImage, [](UITTable table, uint32_t state, void* image) {
    // The map takes no reference, so the plug-in must keep the image alive for as long as it may
    // still be put into a cell. A second image for the same state replaces the first.
    if (image) TableOf(table).images[state] = GDK_PIXBUF(image);
    return ErrorUnless(image != nullptr);
  });
  Provide(SetImage, [](UITTable table, uint32_t column, uint32_t row, uint32_t state) {
    return ErrorUnless(TableOf(table).SetCellImage(column, row, state));
  });
}

void ProvideRowCalls() {
  using namespace host::table;
  Provide(AddRow, [](UITTable table, uint32_t* row) { return Give(TableOf(table).AddRow(), row); });
  Provide(RemoveRow,
          [](UITTable table, uint32_t row) { return ErrorUnless(TableOf(table).RemoveRow(row)); });
  Provide(SelectRow,
          [](UITTable table, uint32_t row) { return ErrorUnless(TableOf(table).SelectRow(row)); });
  Provide(FirstSelected, [](UITTable table, uint32_t* row) {
    // No selection is an error here, with 0 as the row, whereas CountSelected answers 0 rows and
    // success.
    return Give(TableOf(table).SelectedRow().value_or(0), row);
  });
  Provide(CountSelected, [](UITTable table, uint32_t* count) -> HXError {
    *count = TableOf(table).SelectedRow() ? 1 : 0;
    return 0;
  });
  Provide(SortBy, [](UITTable, uint32_t column, HXBool ascending) -> HXError {
    // Rows stay in the order they were added, and column 0 ascending stands for that. Any other
    // order is refused.
    return column == 0 && ascending ? 0 : kErrorNotProvided;
  });
}

void ProvideEventCalls() {
  using namespace host::event;
  Provide(host::node::SetEventHandler,
          [](UITItem item, UITEventKind kind, UITEventHandler handler, void* data,
             uint32_t) -> HXError {
            // A second handler for the same kind replaces the first, also for events that are
            // posted but have not run yet.
            TableOf(AsTable(item)).handlers[kind] = {handler, data};
            return 0;
          });
  Provide(Kind, [](UITEvent event, UITEventKind* kind) { return Give(event->kind, kind); });
  Provide(Target, [](UITEvent event, void** target) { return Give(event->target, target); });
  Provide(UserData, [](UITEvent event, void** data) { return Give(event->userData, data); });
  // Changes of selection and focus carry no row or column, so for them this call and the next
  // store 0 and answer an error.
  Provide(Row, [](UITEvent event, uint32_t* row) { return Give(event->row, row); });
  Provide(Column, [](UITEvent event, uint32_t* column) { return Give(event->column, column); });
}

}  // namespace

void ProvideTableSuite() {
  Provide(host::table::FromItem,
          [](UITItem item, UITTable* table) { return Give(AsTable(item), table); });
  Provide(host::table::AddColumn, NewColumn);
  ProvideCellCalls();
  ProvideRowCalls();
  ProvideEventCalls();
}

}  // namespace plenavo
