/*
 * Fetches the host's function tables and records each with its version in the globals that its
 * Requirement points to. AcquireSetUpTables takes the first set, settling the support table's
 * version before anything else because Find depends on it. AcquireImportedTables takes the second
 * set, some of it through FindToolTable. Either answers false as soon as a required table is
 * missing.
 */
#include "shell/entry/host_tables.h"

#include <algorithm>

#include "host/api/core.h"
#include "support/platform/tables.h"

namespace quelvix {
namespace {

struct Requirement {
  host::Table table;
  uint32_t version;
};

// From this version on, the support table can tell the versions of all tables.
constexpr uint32_t kSupportThatTellsVersions = 0x60000;
constexpr Requirement kSupport = {host::kPlenSupport, 0x20002};

constexpr Requirement kSetUpTables[] = {
    {host::kCore, 0x50000},
    {host::kZam, 0x20002},
    {host::kPDModel, 0x20003},
    {host::kPDFEditWrite, 0x60000},
    {host::kPDFEditRead, 0x60000},
    {host::kPDSysFont, 0x40000},
    {host::kPagePDEContent, 0x60000},
    {host::kPlenView, 0x60000},
    {host::kPDSWrite, 0x60000},
    {host::kPDSRead, 0x60000},
    {host::kUnix, 0x40001},
    {host::kHXExtra, 0x60000},
    {host::kPlenViewMorvash, 0x50000},
};

// What older hosts are asked for, highest first.
constexpr uint32_t kFallbackVersions[] = {0x50001, 0x50000, 0x40005, 0x40000,
                                          0x20003, 0x20002, 0x20001};

constexpr Requirement kCoreTool = {host::kCoreTool, kCoreToolVersion};
constexpr Requirement kUserInterface = {host::kPlenViewUserInterface, kUserInterfaceVersion};
constexpr Requirement kDocumentModel = {host::kPDModel, 0x60000};
constexpr Requirement kScriptInterface = {host::kPlenScriptInterface, kScriptInterfaceVersion};
constexpr Requirement kUnixPrivate = {host::kUnixPrivate, 0x70000};
constexpr Requirement kOptionalTables[] = {
    {host::kXFA, 2}, {host::kPlenForm, 0x10002}, {host::kKorvane, 0}};

struct FoundTable {
  HFT table = nullptr;
  uint32_t version = 0;
};

// A host whose support table can tell versions is asked once for the minimum. Otherwise the
// fallback versions are tried from the highest down to the minimum, and the first hit is taken as
// the version: for 0x50000, that means 0x50001, then 0x50000.
FoundTable Find(HXAtom name, uint32_t minimumVersion) {
  HFT ofUnknownVersion = nullptr;
  if (gPlenSupportVersion >= kSupportThatTellsVersions) {
    if (HFT table = host::FindTable(name, minimumVersion)) {
      const uint32_t version = host::VersionOfTable(table);
      if (version != kUnknownTableVersion) return {table, version};
      ofUnknownVersion = table;
    }
  }
  for (const uint32_t version : kFallbackVersions) {
    if (version < minimumVersion) return {ofUnknownVersion, ofUnknownVersion ? version : 0};
    if (HFT table = host::FindTable(name, version)) return {table, version};
  }
  return {};
}

bool Request(const Requirement& needed) {
  return GetRequestedHFT(needed.table.name, needed.version, *needed.table.version,
                         *needed.table.held);
}

// Writes both globals even when the table isn't found, so a missing optional table is left as null
// beside the version asked for.
bool Import(const auto& findCall, const Requirement& needed) {
  *needed.table.held = findCall(host::AtomFromName(needed.table.name), needed.version);
  *needed.table.version = needed.version;
  return *needed.table.held != nullptr;
}

}  // namespace

bool GetRequestedHFT(const char* name, uint32_t minimumVersion, uint32_t& version, HFT& table) {
  const FoundTable found = Find(host::AtomFromName(name), minimumVersion);
  table = found.table;
  version = found.version;
  return version != 0;
}

bool AcquireSetUpTables() {
  const bool tellsVersions = Import(host::FindTable, {kSupport.table, kSupportThatTellsVersions});
  // Zero makes Find go by the fallback versions, so this must be settled before the first Request.
  gPlenSupportVersion = tellsVersions ? host::VersionOfTable(gPlenSupportHFT) : 0;
  return Request(kSupport) && std::ranges::all_of(kSetUpTables, Request);
}

bool AcquireImportedTables() {
  // The last two calls ask again for tables that are already held, and their results replace the
  // earlier ones.
  if (!Import(host::FindTable, kCoreTool) || !Import(host::FindToolTable, kUserInterface) ||
      !Import(host::FindToolTable, kDocumentModel) || !Import(host::FindToolTable, kCoreTool)) {
    return false;
  }
  // The answers are ignored, since these tables may be missing.
  for (const Requirement& optional : kOptionalTables) Import(host::FindTable, optional);
  return Import(host::FindTable, kScriptInterface) && Import(host::FindToolTable, kUnixPrivate);
}

}  // namespace quelvix
