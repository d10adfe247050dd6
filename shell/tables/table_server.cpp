#include "shell/tables/table_server.h"

#include <string>
#include <utility>

namespace quelvix {

HFTServer ServeTable(const host::Table& table, HFTProvideProc provide, HFTDestroyProc destroy) {
  *table.held = nullptr;
  const bool isTaken = host::FindTable(host::AtomFromName(table.name), 0) != nullptr;
  const std::string name = std::string(isTaken ? "$" : "") + table.name;
  return host::ServeTable(name.c_str(), host::Bound(provide), host::Bound(destroy), nullptr);
}

HFT ProvideTable(const host::Table& table, uint32_t version, bool& wasBuilt, HFT (*build)()) {
  if (version != 0) return nullptr;
  if (!std::exchange(wasBuilt, true)) *table.held = build();
  return *table.held;
}

void DestroyTable(const host::Table& table) {
  if (*table.held) host::DestroyTable(std::exchange(*table.held, nullptr));
}

}  // namespace quelvix
