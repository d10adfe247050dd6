/*
 * Brings the plug-in up in steps, each handing the host the function for the next: PlugInMain
 * gives it PISetupSDK, which gives it PIHandshake, which gives it the four callbacks for
 * exporting, importing, starting and unloading. A false answer from a step means its follow-up was
 * not handed over.
 */
#include "shell/entry/entry.h"

#include <algorithm>

#include "shell/entry/host_tables.h"
#include "shell/entry/replaced_entries.h"
#include "shell/lifecycle/lifecycle.h"
#include "shell/tables/private_table.h"
#include "shell/tables/public_table.h"

namespace quelvix {
namespace {

constexpr char kExtensionName[] = "ZORL_Search";

HXBool ExportSearchTables() { return SetUpSearchHFTServer() && SetUpSearchPrivHFTServer(); }

HXBool ImportReplaceAndRegister() {
  // Host entries are replaced only once all required tables are held; a failure here leaves them
  // untouched.
  if (!AcquireImportedTables()) return false;
  ReplaceHostEntries();
  return true;
}

// Everything went when the application announced that it would quit.
HXBool PluginUnload() { return true; }

HXBool PIHandshake(uint32_t version, PIHandshakeRec* handshake) {
  if (version != kHandshakeVersion) return false;
  handshake->extensionName = host::AtomFromName(kExtensionName);
  handshake->exportTables = host::Bound(ExportSearchTables);
  handshake->importTables = host::Bound(ImportReplaceAndRegister);
  handshake->initialize = host::Bound(PluginInit);
  handshake->unload = host::Bound(PluginUnload);
  return true;
}

HXBool PISetupSDK(uint32_t version, PISetupRec* setup) {
  if (version != kHandshakeVersion || setup->version != kHandshakeVersion) return false;
  gExtensionID = setup->extension;
  gCoreHFT = setup->coreTable;
  gCoreVersion = kHandshakeVersion;
  // The handshake is offered only when every set-up table was found.
  if (!AcquireSetUpTables()) return false;
  setup->handshake = host::Bound(PIHandshake);
  return true;
}

}  // namespace
}  // namespace quelvix

HXBool PlugInMain(uint32_t hostVersion, uint32_t* version, PISetupProc* setup,
                  void* const* module) {
  gHandle = *module;
  *version = std::min(hostVersion, kHandshakeVersion);
  *setup = quelvix::PISetupSDK;
  return true;
}
