// What the two tables that the plug-in serves have in common.

#pragma once

#include <type_traits>

#include "host/api/core.h"

namespace quelvix {

// Serves a table under its name, or with "$" before it when another plug-in got there first.
HFTServer ServeTable(const host::Table& table, HFTProvideProc provide, HFTDestroyProc destroy);

// Answers a request for the table. Only version 0 exists, and `build` gets one try at it.
HFT ProvideTable(const host::Table& table, uint32_t version, bool& wasBuilt, HFT (*build)());

void DestroyTable(const host::Table& table);

// A procedure with the selector of the call that it answers, whose signature it must have.
struct TableEntry {
  template <const host::Table& kTable, typename Signature>
  TableEntry(const host::Call<kTable, Signature>& call, std::type_identity_t<Signature>* answer)
      : selector(call.selector), procedure(host::AsEntry(answer)) {}

  uint32_t selector;
  HFTEntry procedure;
};

}  // namespace quelvix
