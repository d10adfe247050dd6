// The viewer: its documents, commands, cursors, locale and search window.

#pragma once

#include "host/api/documents.h"

using QVMenuBar = struct QVMenuBarRec*;
using QVCommand = struct QVCommandRec*;
using QVPageView = struct QVPageViewRec*;
using QVCursor = struct QVCursorRec*;
using QVDocOpenParams = struct QVDocOpenParamsRec*;

// Answers whether to go on.
using QVDocVisitor = HXBool (*)(QVDoc doc, void* data);

enum QVDocKind : int32_t { kViewedInOwnWindow = 1, kViewedInBrowser = 3 };
enum QVLayout : int32_t { kLayoutSinglePage = 1, kLayoutReflow = 6 };

inline constexpr int32_t kWaitCursor = 1112;
// For IsViewerReadyFor: work in the background on documents that other programs hold.
inline constexpr uint32_t kBackgroundWork = 64;

inline constexpr char kEmbedIndexCommand[] = "ZORL:EmbedIndex";

// What the search window looks in.
enum QVSearchScope : int32_t { kScopeDocument = 1, kScopeActiveIndexes = 3, kScopeIndex = 4 };

// A query for the search window to run.
struct QVSearchRequest {
  uint32_t size;
  HXText words;
  uint32_t matchType;  // A SearchMatchType.
  QVSearchScope scope;
  uint32_t options;  // The option flags of a query record.
  uint32_t where;
  HXPathName path;
  HXFileSys fileSys;
  HXBool showWindow;
  uint32_t maxDocs;
  HXBool refine;
};

namespace host {

// A plug-in may replace these two.
HOST_CALL(kPlenView, 398, OpenInViewer,
          QVDoc(HXPathName path, HXFileSys fileSys, HXText title, QVDocOpenParams params));
HOST_CALL(kPlenView, 11, MayQuit, HXBool());

HOST_CALL(kPlenView, 12, ActiveViewerDoc, QVDoc());
HOST_CALL(kPlenView, 14, VisitViewerDocs, void(QVDocVisitor visit, void* data));
HOST_CALL(kPlenView, 358, ViewerDocOf, QVDoc(PDDoc doc));  // Null when it is not shown.
HOST_CALL(kPlenView, 48, DocumentOf, PDDoc(QVDoc doc));
HOST_CALL(kPlenView, 544, KindOfViewerDoc, QVDocKind(QVDoc doc));
// Whether another program holds the document and delivers its pages.
HOST_CALL(kPlenView, 247, IsExternalViewerDoc, HXBool(QVDoc doc));
// True too for a document that has been closed.
HOST_CALL(kPlenView, 361, IsViewerDocClosing, HXBool(QVDoc doc));
HOST_CALL(kPlenViewUserInterface, 872, IsViewerDocHidden, HXBool(QVDoc doc, uint32_t flags));
// Whether the window shows a member of a collection, and the member's document.
HOST_CALL(kPlenViewUserInterface, 731, ShowsCollectionMember, HXBool(QVDoc doc));
HOST_CALL(kPlenViewUserInterface, 730, ShownCollectionMember, PDDoc(QVDoc doc));
HOST_CALL(kPlenView, 387, IsOperationAllowed,
          HXBool(QVDoc doc, int32_t object, PDOperation operation));
// Both answer whether the document was saved, and tell the user when it was not.
HOST_CALL(kPlenView, 210, SaveViewerDoc, HXBool(QVDoc doc));
HOST_CALL(kPlenView, 243, SaveViewerDocWhole, HXBool(QVDoc doc));

HOST_CALL(kPlenView, 461, CountPageViews, int32_t(QVDoc doc));
HOST_CALL(kPlenView, 462, PageViewAt, QVPageView(QVDoc doc, int32_t index));
HOST_CALL(kPlenView, 111, LayoutOfPageView, QVLayout(QVPageView view));

HOST_CALL(kPlenView, 16, MenuBar, QVMenuBar());
HOST_CALL(kPlenView, 74, AcquireCommand, QVCommand(QVMenuBar bar, const char* name));
HOST_CALL(kPlenView, 92, ReleaseCommand, void(QVCommand command));
HOST_CALL(kPlenView, 99, SetCommandAction,
          void(QVCommand command, void (*action)(void* data), void* data));
HOST_CALL(kPlenView, 100, SetCommandTest,
          void(QVCommand command, HXBool (*isEnabled)(void* data), void* data));

HOST_CALL(kPlenView, 159, StandardCursor, QVCursor(int32_t id));
HOST_CALL(kPlenView, 160, SetCursor, void(QVCursor cursor));
HOST_CALL(kPlenView, 161, CurrentCursor, QVCursor());

// Writes three letters, such as "ENU", and a terminator.
HOST_CALL(kPlenView, 8, InterfaceLanguage, void(char code[4]));
HOST_CALL(kPlenView, 31, IsViewerReadyFor, HXBool(uint32_t work));
HOST_CALL(kPlenViewUserInterface, 733, IsInterfaceMirrored, HXBool());
HOST_CALL(kPlenViewUserInterface, 90, DecimalSeparator, char());

HOST_CALL(kPlenViewUserInterface, 166, ShowSearchWindow, void(HXBool show));
HOST_CALL(kPlenViewUserInterface, 167, DisableIndexSearch, void(HXBool disable));
HOST_CALL(kPlenViewUserInterface, 168, SetSearchScope, void(QVSearchScope scope));
HOST_CALL(kPlenViewUserInterface, 207, SelectSearchIndex,
          void(HXFileSys fileSys, HXPathName path, HXText name));
HOST_CALL(kPlenViewUserInterface, 775, OfferSearchIndex,
          void(HXFileSys fileSys, HXPathName path, HXText name, uint32_t flags));
// Answers whether the search window took the query.
HOST_CALL(kPlenViewUserInterface, 338, SubmitSearch, HXBool(const QVSearchRequest* request));

}  // namespace host
