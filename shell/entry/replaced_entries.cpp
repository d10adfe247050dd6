#include "shell/entry/replaced_entries.h"

#include "common/plugin_state.h"
#include "host/api/viewer.h"
#include "indexing/embedding/embed_index.h"
#include "search/server/query_server.h"
#include "shell/tables/definition_files.h"
#include "support/alerts/alert.h"

namespace quelvix {
namespace {

// Puts a procedure in the place of a viewer's call, and remembers how to get at the one before it.
template <const auto& kCall>
class Replacement {
 public:
  using Procedure = typename std::remove_cvref_t<decltype(kCall)>::Procedure;

  static void Install(Procedure procedure) {
    bound_ = host::AsEntry(host::Bound(procedure));
    host::ReplaceEntry(gPlenViewHFT, kCall.selector, bound_, kEntryReplaceable);
  }

  static Procedure Displaced() {
    return reinterpret_cast<Procedure>(host::DisplacedEntry(gPlenViewHFT, kCall.selector, bound_));
  }

 private:
  static inline HFTEntry bound_ = nullptr;
};

void ShowLoadFailure(const CHXPathName& definition) {
  CHXText message(IDS_ERROR_LOAD_FAILED);
  const CHXText name = definition.getText(CHXPathName::kDisplayPath);
  name.isEmpty() ? message.replace("(%1)", CHXText()) : message.replace("%1", name);
  CAlert::Error(message.get());
}

void SelectForSearching(const CHXPathName& definition) {
  if (!gpQueryServer->AddIndex(definition, true, true, true)) return ShowLoadFailure(definition);
  host::ShowSearchWindow(true);
  host::SetSearchScope(kScopeIndex);
  host::SelectSearchIndex(definition.fileSys(), definition.get(),
                          definition.getText(CHXPathName::kItemName).get());
}

QVDoc QuelvixDocOpenFromFileWithParams(HXPathName path, HXFileSys fileSys, HXText title,
                                       QVDocOpenParams params) {
  if (const CHXPathName file(path, fileSys); IsDefinitionFile(file)) {
    EnsureInitialized();
    if (gZephrelExists && gpQueryServer) {
      SelectForSearching(file);
      return nullptr;
    }
  }
  return Replacement<host::OpenInViewer>::Displaced()(path, fileSys, title, params);
}

HXBool EmbedIndexQVAppCanQuit() {
  if (gpCEmbedIndexObj && gpCEmbedIndexObj->IsJobRunning()) {
    CAlert::Error(IDS_CANNOT_QUIT);
    return false;
  }
  return Replacement<host::MayQuit>::Displaced()();
}

}  // namespace

void ReplaceHostEntries() {
  Replacement<host::OpenInViewer>::Install(QuelvixDocOpenFromFileWithParams);
  Replacement<host::MayQuit>::Install(EmbedIndexQVAppCanQuit);
}

}  // namespace quelvix
