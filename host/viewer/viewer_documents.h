// The documents that the viewer shows. Open one with host::OpenInViewer, which raises on failure.

#pragma once

#include "host/api/viewer.h"

struct QVPageViewRec {
  QVLayout layout = kLayoutSinglePage;
};

struct QVDocRec {
  PDDoc doc;
  QVPageViewRec pageView;
  QVDocKind kind = kViewedInOwnWindow;
  bool isClosing = false;
};

namespace plenavo {

// Neither offers to save.
void CloseViewerDoc(QVDoc doc);
void CloseViewerDocs();

void ProvideViewerDocCalls();

}  // namespace plenavo
