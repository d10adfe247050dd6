#include "shell/lifecycle/lifecycle.h"

#include "common/documents/book_keeper.h"
#include "common/documents/external_find_support.h"
#include "common/documents/non_pdf_documents.h"
#include "common/plugin_state.h"
#include "common/registry/index_kinds.h"
#include "host/api/notifications.h"
#include "host/api/viewer.h"
#include "indexing/background/background_indexer.h"
#include "indexing/cache/cache_manager.h"
#include "indexing/embedding/embed_index.h"
#include "search/query/query_data_manager.h"
#include "search/queue/find_queue.h"
#include "search/server/query_server.h"
#include "shell/dialogs/launch.h"
#include "shell/dialogs/search_preferences.h"
#include "shell/lifecycle/idle.h"
#include "shell/notifications/notifications.h"
#include "support/platform/atoms.h"
#include "support/resources/language.h"

namespace quelvix {
namespace {

constexpr const char* kKnownExtensions[] = {kDefinitionExtension, "idx", "pdf", "tmp"};
constexpr char kCacheFolderName[] = "Search";

void DocWillCloseNotification(QVDoc doc, void* /*data*/) {
  if (gpBackGroundIndexCreator) gpBackGroundIndexCreator->AbortIndexing(doc);
  if (gpFindQueue) gpFindQueue->AbortActiveDocumentSearch(doc);
  if (gpSPDDocBookKeeper) {
    Guarded([doc] { gpSPDDocBookKeeper->ReleaseThisDoc(host::DocumentOf(doc)); });
  }
}

void AppWillQuitNotification(void* /*data*/) {
  StopIdleWork();
  gpCacheDir.reset();
  gpBGIndexCacheManager.reset();
  gpBackGroundIndexCreator.reset();
  gpQueryServer.reset();
  gpFindQueue.reset();
  gpQueryDataManager.reset();
  gpCEmbedIndexObj.reset();
  gpNonPDFDocManager.reset();
  gpSPDDocBookKeeper.reset();
  Term_KVX_SrchPrefs();
}

bool SearchGetCacheDirectory(CHXPathName& folder) {
  return folder.initSpecialFolder(kCategoryUser, kFolderCache, true) == 0;
}

// The host makes the folder, or takes the one that is there, only as a folder of the user's own: a
// link there could lead anywhere. Without it nothing is cached, and nothing is looked for in it.
bool SetUpCacheFolder() {
  CHXPathName folder;
  if (!SearchGetCacheDirectory(folder)) return false;
  folder.appendFolder(kCacheFolderName);
  if (!folder.createFolder(true)) return false;
  gpCacheDir = std::make_unique<CHXPathName>(folder);
  return true;
}

void QuelvixInitialization() {
  StartIdleWork();
  gZephrelExists = CHXPathName().initSpecialFolder(kCategoryApplication, kFolderRoot, false) == 0;
  if (!gZephrelExists) host::DisableIndexSearch(true);
  gCacheDirExists = gZephrelExists && SetUpCacheFolder();
  if (gCacheDirExists) {
    gpBGIndexCacheManager = std::make_unique<CBGIndexCacheManager>();
    gpBackGroundIndexCreator = std::make_unique<BackGroundIndexCreator>(std::nullopt, false);
  }
  gpNonPDFDocManager = std::make_unique<CNonPDFDocManager>();
  host::Listen(host::kDocumentWillClose, DocWillCloseNotification);
  host::Listen(host::kAppWillQuit, AppWillQuitNotification);
  RegisterExternalDocFindSupport();
  gSearchInitDone = true;
}

void AppReadyForLateInitializationNotification(void* /*data*/) { EnsureInitialized(); }

void ConnectUpwardCalls() {
  gpLazyInitialization = QuelvixInitialization;
  gpIndexListChanged = [] {
    if (!gpQueryServer) return;
    gpQueryServer->NotifyIndexChange();
    gpQueryServer->UpdateGlobalIndexList();
  };
}

void CreateSingletons() {
  gpQueryServer = std::make_unique<QueryServer>();
  gpFindQueue = std::make_unique<CFindQueue>();
  gpQueryDataManager = std::make_unique<CQueryDataManager>();
  gpCEmbedIndexObj = std::make_unique<CEmbedIndex>();
  gpSPDDocBookKeeper = std::make_unique<CSearchPDDocBookKeeper>();
}

HXBool ShouldEmbeddingBeAllowed(void* /*data*/) { return host::ActiveViewerDoc() != nullptr; }

void SetUpEmbedCommand(QVMenuBar menuBar) {
  const HostHandle<QVCommand, host::ReleaseCommand> command(
      host::AcquireCommand(menuBar, kEmbedIndexCommand));
  if (!command) return;
  host::SetCommandAction(command.get(), EmbedIndexLaunch, nullptr);
  host::SetCommandTest(command.get(), host::Bound(ShouldEmbeddingBeAllowed), nullptr);
}

}  // namespace

HXBool PluginInit() {
  HXAtomsInitialize();
  ConnectUpwardCalls();
  host::AddLateInitProc(host::Bound(AppReadyForLateInitializationNotification), nullptr, 0);
  if (!mdCommonInit()) return false;
  CreateSingletons();
  Init_KVX_SrchPrefs();
  RegisterDocumentNotifications();
  CHXPathName::SetKnownExtensions(kKnownExtensions);
  if (QVMenuBar menuBar = host::MenuBar()) {
    SetUpEmbedCommand(menuBar);
    LoadAssociatedIndexesOfOpenDocuments();
  }
  return true;
}

}  // namespace quelvix
