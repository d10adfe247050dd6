#include "shell/tables/private_table.h"

#include "shell/tables/private_entries.h"

namespace quelvix {
namespace {

HFTServer gServer = nullptr;

void SearchPrivHFTSetEntry(HFT table, const TableEntry& entry) {
  host::ReplaceEntry(table, entry.selector, host::Bound(entry.procedure), 0);
}

HFT BuildTable() {
  HFT table = host::NewTable(gServer, search::kPrivateEntryCount);
  if (!table) return nullptr;
  for (const TableEntry& entry : PrivateEntries()) SearchPrivHFTSetEntry(table, entry);
  return table;
}

HFT SearchPrivHFTProvideProc(HFTServer /*server*/, uint32_t version) {
  static bool wasBuilt = false;
  return ProvideTable(host::kQuelvix, version, wasBuilt, BuildTable);
}

void SearchPrivHFTDestroyProc() { DestroyTable(host::kQuelvix); }

}  // namespace

bool SetUpSearchPrivHFTServer() {
  gServer = ServeTable(host::kQuelvix, SearchPrivHFTProvideProc, SearchPrivHFTDestroyProc);
  return gServer != nullptr;
}

}  // namespace quelvix
