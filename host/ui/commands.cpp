#include "host/ui/commands.h"

#include "host/api/search.h"
#include "host/core/errors.h"
#include "host/core/problems.h"
#include "host/core/stop_signals.h"
#include "host/files/path.h"
#include "host/ui/loop/event_loop.h"
#include "host/viewer/alerts.h"
#include "host/viewer/interface.h"
#include "host/viewer/viewer_documents.h"

namespace plenavo {
namespace {

void OfferToSave(QVDoc shown, const Path& path) {
  constexpr uint32_t kChanged = kDocNeedsSave | kDocIsModified | kDocPrivateDataChanged;
  constexpr int32_t kYes = 1;
  const uint32_t flags = host::DocumentFlags(shown->doc);
  if ((flags & kChanged) == 0) return;
  Alert question{kIconQuestion,
                 kHostTitle,
                 "Do you want to save the changes to " + path.Name() + " before closing?",
                 {"&Yes", "&No"}};
  if (Present(question) != kYes) return;
  // What a plug-in keeps privately in a document, such as an embedded index, can be large: once it
  // has changed, the save collects what is left over instead of appending beside it.
  const bool whole = (flags & (kDocNeedsWholeSave | kDocPrivateDataChanged)) != 0;
  const bool saved = whole ? host::SaveViewerDocWhole(shown) : host::SaveViewerDoc(shown);
  if (!saved) ReportProblem(path.Text(), "could not be saved");
}

}  // namespace

void SelectIndexes() { search::RunIndexSelectDialog(); }

void ManageEmbeddedIndex(const std::filesystem::path& file) {
  const std::unique_ptr<Path> path = MakeLocalPath(file);
  // The plug-in takes an index file for itself, and no document opens.
  const QVDoc shown = host::OpenInViewer(path.get(), path->FileSys(), nullptr, nullptr);
  if (!shown) Raise(kErrorBadDocument, "not a PDF");
  if (!RunCommand(kEmbedIndexCommand)) Raise(kErrorGeneral, "no plug-in offers to embed an index");
  if (StopSignal() == 0) OfferToSave(shown, *path);
  CloseViewerDoc(shown);
}

}  // namespace plenavo
