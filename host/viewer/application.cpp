#include "host/viewer/application.h"

#include <dlfcn.h>

#include "host/core/atoms.h"
#include "host/core/dates.h"
#include "host/core/encodings.h"
#include "host/core/errors.h"
#include "host/core/idle.h"
#include "host/core/memory.h"
#include "host/core/notifications.h"
#include "host/core/tables.h"
#include "host/core/text.h"
#include "host/files/file.h"
#include "host/files/folders.h"
#include "host/files/path.h"
#include "host/files/special_folders.h"
#include "host/files/stream.h"
#include "host/pdf/pdf_calls.h"
#include "host/script/calls.h"
#include "host/text/characters.h"
#include "host/text/word_list.h"
#include "host/viewer/alerts.h"
#include "host/viewer/cabinet.h"
#include "host/viewer/interface.h"
#include "host/viewer/preference_panels.h"
#include "host/viewer/preferences.h"
#include "host/viewer/resources.h"
#include "host/viewer/suites.h"
#include "host/viewer/viewer_documents.h"

namespace plenavo {
namespace {

constexpr uint32_t kTableVersion = 0x80000;
constexpr uint32_t kToolTableVersion = 0x80090001;

void ServeTables() {
  using namespace host;
  for (const Table& table :
       {kCore, kPlenSupport, kHXExtra, kZam, kPDModel, kPlenView, kPlenViewUserInterface,
        kPlenViewMorvash, kPlenScriptInterface, kUnix, kUnixPrivate, kES, kPDFEditWrite,
        kPDFEditRead, kPDSysFont, kPagePDEContent, kPDSWrite, kPDSRead}) {
    plenavo::ServeTable(table, kTableVersion);
  }
  plenavo::ServeTable(kCoreTool, kToolTableVersion);
}

void ProvideCalls() {
  ProvideErrorCalls();
  ProvideTableCalls();
  ProvideAtomCalls();
  ProvideMemoryCalls();
  ProvideEncodingCalls();
  ProvideTextCalls();
  ProvideDateCalls();
  ProvideNotificationCalls();
  ProvideIdleCalls();

  ProvidePathCalls();
  ProvideFolderCalls();
  ProvideSpecialFolderCalls();
  ProvideFileCalls();
  ProvideStreamCalls();

  ProvideCharacterCalls();
  ProvideWordCalls();
  ProvidePdfCalls();

  ProvideScriptContextCalls();
  ProvideScriptValueCalls();
  ProvideScriptObjectCalls();

  ProvideCabinetCalls();
  ProvidePreferenceCalls();
  ProvideAlertCalls();
  ProvideViewerDocCalls();
  ProvideInterfaceCalls();
  ProvideSuiteCalls();
  ProvideResourceCalls();
  ProvidePanelCalls();
}

void Require(bool succeeded, const std::string& reason) {
  if (!succeeded) throw HostError(kErrorGeneral, reason);
}

// A plug-in gives up at the first table that it cannot do without.
void RequireTables(bool succeeded) { Require(succeeded, LastTableRefusal()); }

}  // namespace

Application::Application() {
  ServeTables();
  ProvideCalls();
}

Application::~Application() {
  CloseViewerDocs();
  if (isPluginInitialized_) {
    Notify(host::kAppWillQuit);
    Try(plugin_.handshake.unload);
  }
  DestroyTableServers();
  SavePreferences();
  ReleaseSpecialFolders();
}

std::filesystem::path Application::InstalledPlugin() {
  return ApplicationFolder() / "lib" / "Quelvix.so";
}

void Application::LoadPlugin(const std::filesystem::path& library) {
  // It is never unloaded: its statics and threads may outlive this object.
  void* module = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!module) throw HostError(kErrorGeneral, dlerror());
  const auto entry = reinterpret_cast<PIMainProc>(dlsym(module, kPlugInEntryName));
  Require(entry, "not a plug-in");
  LoadPlugin(entry, module);
}

void Application::LoadPlugin(PIMainProc entry, void* module) {
  const ErrorFrame frame;
  ShakeHands(entry, module);
  Require(plugin_.handshake.exportTables(), "the plug-in could not publish its tables");
  RequireTables(plugin_.handshake.importTables());
  Require(plugin_.handshake.initialize(), "the plug-in could not be initialised");
  isPluginInitialized_ = true;
  CallLateInitProcs();
  RequireTables(AcquireTable(host::kSearch, 0) && AcquireTable(host::kQuelvix, 0));
}

void Application::ShakeHands(PIMainProc entry, void* module) {
  uint32_t version = 0;
  PISetupProc setUp = nullptr;
  Require(entry(kHandshakeVersion, &version, &setUp, &module) && version == kHandshakeVersion,
          "the plug-in was made for another version of the host");
  PISetupRec setup{version, &plugin_, gCoreHFT, nullptr};
  RequireTables(setUp(version, &setup));
  plugin_.handshake.version = version;
  Require(setup.handshake(version, &plugin_.handshake), "the plug-in refused the handshake");
}

}  // namespace plenavo
