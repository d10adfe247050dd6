// plenavo indexes

#include "host/api/search.h"
#include "host/cli/commands.h"
#include "host/cli/diagnosis.h"
#include "host/core/problems.h"
#include "host/core/text.h"

namespace plenavo {
namespace {

// List passes only indexes that have a path, and this relies on it when it dereferences the path.
const char* StateOf(SearchIndex index) {
  const uint32_t flags = search::GetIndexFlags(index);
  // The flag was settled when the index was added, so the definition is checked again now. Either
  // one is enough to make the index unavailable, whether or not it is enabled.
  if (!(flags & kIndexAvailable) || IndexFault(*index->path)) return "unavailable";
  return flags & kIndexChecked ? "enabled" : "disabled";
}

void List(Terminal& terminal, SearchIndexList list) {
  for (int32_t n = 0; n < search::CountIndexList(list); ++n) {
    SearchIndex index = search::GetNthIndex(list, n);
    if (!index->path) continue;
    terminal.PrintLine(std::string(StateOf(index)) + '\t' + Printable(index->path->DisplayText()) +
                       '\t' + Printable(Utf8Of(index->title)));
  }
}

void Add(SearchIndexList list, Path& definition) {
  // This check and the next come before the list is touched, so a definition refused here leaves
  // the list as it was.
  if (const auto fault = IndexFault(definition)) Raise(kErrorBadDocument, *fault);
  if (!HasExtension(definition, ".pdx")) Raise(kErrorBadParameter, "the name must end in .pdx");
  // Whether an index is available is settled when it is added, so one that was not is added anew.
  SearchIndex listed = search::GetIndexByPathEx(list, nullptr, &definition);
  if (listed && !(search::GetIndexFlags(listed) & kIndexAvailable)) {
    search::RemoveIndex(list, listed);
  }
  SearchIndex added =
      search::AddIndexEx(list, nullptr, &definition, kIndexAvailable | kIndexChecked);
  if (!added) Raise(kErrorGeneral, "the list of indexes is full");
  // An entry can be added and still lack the available flag. It is then taken off again, so that a
  // failed add leaves no dead entry behind.
  if (search::GetIndexFlags(added) & kIndexAvailable) return;
  search::RemoveIndex(list, added);
  Raise(kErrorBadDocument, kIndexIsDamaged);
}

void Change(IndexAction action, SearchIndexList list, Path& definition) {
  if (action == IndexAction::kAdd) return Add(list, definition);
  SearchIndex index = search::GetIndexByPathEx(list, nullptr, &definition);
  if (!index) Raise(kErrorBadParameter, "not in the list of indexes");
  if (action == IndexAction::kRemove) return search::RemoveIndex(list, index);
  // Enabling goes through Add rather than only setting a flag, because an index listed as
  // unavailable has to be removed and added anew.
  if (action == IndexAction::kEnable) return Add(list, definition);
  // The flags are replaced as a whole: leaving out kIndexChecked is what disables the index, and
  // keeping kIndexAvailable lets StateOf say "disabled" and not "unavailable".
  search::SetIndexFlags(index, kIndexAvailable);
}

}  // namespace

ExitStatus RunIndexes(IndexAction action, const std::string& definition) {
  Session session;
  if (!session.Start()) return session.Finish(kExitTrouble);
  const auto error = Try([&] {
    SearchIndexList list = search::GetIndexList();
    // The path is made only for the actions that change the list, since listing comes without a
    // definition.
    action == IndexAction::kList ? List(session.Console(), list)
                                 : Change(action, list, *MakeLocalPath(definition));
  });
  if (error) session.Problem(definition, error->what());
  return session.Finish(kExitSuccess);
}

}  // namespace plenavo
