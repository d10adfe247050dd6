/*
 * Connects the item calls of the suites to the items of a dialog. Most reach the item through
 * ItemOf and then use its methods, its fields or its GTK widgets. Visibility, sensitivity and
 * drawing concern the outer `widget`, while the focus goes to the `control`, which can lie inside
 * it. Texts and numbers are set through ShowText and ShowNumber, which do more than the plain
 * setters.
 */
#include "host/api/ui/items.h"
#include "host/core/errors.h"
#include "host/ui/items/item.h"
#include "host/ui/loop/event_loop.h"
#include "host/ui/suites/suites.h"
#include "host/ui/suites/texts.h"
#include "host/viewer/suites.h"

namespace plenavo {
namespace {

using namespace host::item;

void ShowText(Ref ref, const char16_t* units) {
  const std::string text = FromSuiteText(units);
  ItemOf(ref).SetText(text);
  // The walk starts at the item itself and goes up through its parents, showing those that are
  // marked to appear with a text. An empty text shows nothing, and it hides nothing either.
  for (const Item* item = ref; item && !text.empty(); item = item->parent) {
    if (item->showsWithText) gtk_widget_show(item->widget);
  }
}

void ShowNumber(Ref item, int32_t number) {
  // GTK signals a changed value while it is being set, so the guard must live across the call.
  // Otherwise a plug-in would be told of its own change as if the user had made it.
  const Unnoticed unnoticed;
  ItemOf(item).SetNumber(number);
}

void ProvideProcedureCalls() {
  Provide(SetUserData, [](Ref item, void* data) { ItemOf(item).userData = data; });
  Provide(UserData, [](Ref item) { return ItemOf(item).userData; });
  // GTK draws every item and follows the pointer in it, so neither procedure is ever due.
  Provide(SetDrawProc, [](Ref, KVXDrawProc<Ref>) {});
  Provide(SetTrackProc, [](Ref, KVXTrackProc<Ref>) {});
  Provide(SetNotifyProc, [](Ref item, KVXNotifyProc<Ref> proc) { ItemOf(item).notifyProc = proc; });
  Provide(SetDestroyProc,
          [](Ref item, KVXDestroyProc<Ref> proc) { ItemOf(item).destroyProc = proc; });
  Provide(NotifyByDefault,
          [](Ref item, KVXNotifierRef notifier) { ItemOf(item).PassOn(*notifier); });
  Provide(SendNotifier, [](Ref item, const char* type) { ItemOf(item).Notify(type); });
}

void ProvideStateCalls() {
  Provide(SetStyle, [](Ref item, int32_t style) { ItemOf(item).SetStyle(style); });
  Provide(Style, [](Ref item) { return ItemOf(item).style; });
  Provide(SetVisible, [](Ref item, HXBool on) { gtk_widget_set_visible(ItemOf(item).widget, on); });
  Provide(SetEnabled,
          [](Ref item, HXBool on) { gtk_widget_set_sensitive(ItemOf(item).widget, on); });
  Provide(IsEnabled, [](Ref item) -> HXBool { return ItemOf(item).IsEnabled(); });
  Provide(SetFocused, [](Ref item, HXBool on) {
    // A request to give up the focus is ignored.
    if (on) gtk_widget_grab_focus(ItemOf(item).control);
  });
  Provide(RedrawLater, [](Ref item) { gtk_widget_queue_draw(ItemOf(item).widget); });
  Provide(RedrawNow, [](Ref item) {
    gtk_widget_queue_draw(ItemOf(item).widget);
    // Queueing merely marks the item, so GTK gets to run here and draw before the call returns.
    // Work posted meanwhile stays in the queue.
    LetToolkitWork();
  });
}

void ProvideValueCalls() {
  Provide(SetText, ShowText);
  Provide(TextLength, [](Ref item) { return SuiteTextLength(ItemOf(item).Text()); });
  // The room includes the terminator: a text of 5 units needs a room of 6, and a room of 5 gets 4
  // units and the zero.
  Provide(ReadText, [](Ref item, char16_t* buffer, int32_t room) {
    CopySuiteText(ItemOf(item).Text(), buffer, room);
  });
  Provide(SetUnits, [](Ref, KVXUnits units) {
    if (units != kNoUnits) Raise(kErrorNotProvided, "the host shows numbers without units only");
  });
  Provide(SetTicked, [](Ref item, HXBool ticked) { ShowNumber(item, ticked); });
  // A tick is kept as the item's number, so any number but 0 reads as ticked.
  Provide(IsTicked, [](Ref item) -> HXBool { return ItemOf(item).Number() != 0; });
  Provide(SetNumber, ShowNumber);
  Provide(Number, [](Ref item) { return ItemOf(item).Number(); });
  Provide(SetMinimum, [](Ref item, int32_t minimum) { ItemOf(item).minimum = minimum; });
  Provide(SetMaximum, [](Ref item, int32_t maximum) { ItemOf(item).maximum = maximum; });
}

}  // namespace

void ProvideItemSuite() {
  Provide(Destroy, [](Ref item) { ItemOf(item).Destroy(); });
  // Null is allowed here and gives 0.
  Provide(Id, [](Ref item) { return item ? item->id : 0; });
  Provide(Type, [](Ref item) { return ItemOf(item).Type(); });
  Provide(Dialog, [](Ref item) { return ItemOf(item).Dialog(); });
  Provide(List, [](Ref item) { return ItemOf(item).List(); });
  Provide(HierarchyList, [](Ref) -> KVXHierarchyListRef { return nullptr; });
  ProvideProcedureCalls();
  ProvideStateCalls();
  ProvideValueCalls();
}

}  // namespace plenavo
