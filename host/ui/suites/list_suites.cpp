/*
 * Connects the calls for lists and for their entries. List calls name an entry by its index, while
 * entry calls get the entry itself and find the list through it. An entry does not store its
 * index, which is looked up when needed because inserting and removing can shift it.
 */
#include "host/api/ui/lists.h"
#include "host/ui/items/lists.h"
#include "host/ui/suites/suites.h"
#include "host/ui/suites/texts.h"
#include "host/viewer/suites.h"

namespace plenavo {
namespace {

void Choose(KVXEntryRef entry, HXBool chosen) {
  KVXListRec& list = *entry->list;
  const int32_t index = list.IndexOf(entry);
  // Giving up an entry that is not selected must not disturb the one that is: with entry 2
  // selected, this does nothing for entry 3 but clears the selection for entry 2.
  if (chosen) {
    list.Select(index);
  } else if (list.Selected() == index) {
    list.Select(KVXListRec::kNone);
  }
}

void ProvideListSuite() {
  using namespace host::list;
  Provide(host::list::Item, [](Ref list) -> KVXItemRef { return list; });
  Provide(Insert, [](Ref list, int32_t index) { return list->Insert(index); });
  Provide(Remove, [](Ref list, int32_t index) { list->Remove(index); });
  Provide(Count, [](Ref list) { return list->Count(); });
  Provide(EntryAt, [](Ref list, int32_t index) { return list->At(index); });
  // With nothing selected the index is kNone, for which At answers null, so no separate test is
  // needed.
  Provide(ActiveEntry, [](Ref list) { return list->At(list->Selected()); });
  Provide(CountSelected, [](Ref list) { return list->At(list->Selected()) ? 1 : 0; });
  Provide(SelectedEntryAt, [](Ref list, int32_t index) {
    return index == 0 ? list->At(list->Selected()) : nullptr;
  });
}

void ProvideEntrySuite() {
  using namespace host::entry;
  Provide(Index, [](Ref entry) { return entry->list->IndexOf(entry); });
  Provide(List, [](Ref entry) { return entry->list; });
  Provide(SetSelected, Choose);
  Provide(SetActive, Choose);
  Provide(SetEnabled, [](Ref entry, HXBool enabled) {
    // The field is changed before Refresh, which shows the entry as it finds it.
    entry->isEnabled = enabled;
    entry->list->Refresh(entry);
  });
  Provide(SetText, [](Ref entry, const char16_t* text) {
    entry->text = FromSuiteText(text);
    entry->list->Refresh(entry);
  });
  Provide(TextLength, [](Ref entry) { return SuiteTextLength(entry->text); });
  Provide(ReadText, [](Ref entry, char16_t* buffer, int32_t room) {
    CopySuiteText(entry->text, buffer, room);
  });
}

}  // namespace

void ProvideListSuites() {
  ProvideListSuite();
  ProvideEntrySuite();
}

}  // namespace plenavo
