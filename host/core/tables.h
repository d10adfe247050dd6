// The host's own function tables, and the servers through which plug-ins publish theirs.

#pragma once

#include <string>
#include <string_view>

#include "host/api/core.h"

namespace plenavo {

// What a call to an entry that nobody has filled comes to.
[[noreturn]] void RaiseMissing(const char* callName);

// Starts serving an empty table. The host's own code may call through it from then on.
void ServeTable(const host::Table& table, uint32_t version);
void WithdrawTable(std::string_view name);

void FillEntry(const host::Table& table, uint32_t selector, HFTEntry entry);

// Makes `procedure`, a function or a lambda without captures, the host's answer to `call`.
template <const host::Table& kTable, typename Signature>
void Provide(const host::Call<kTable, Signature>& call,
             typename host::Call<kTable, Signature>::Procedure procedure) {
  FillEntry(kTable, call.selector, host::AsEntry(procedure));
}

// Lets the host call through a table that a plug-in serves. False when none does.
bool AcquireTable(const host::Table& table, uint32_t version);

// Says which table could not be had last, and why.
const std::string& LastTableRefusal();

// How many calls have gone through the host's tables, not counting error frames and atoms.
uint64_t CountServiceCalls();

// Ends the plug-ins' servers.
void DestroyTableServers();

void ProvideTableCalls();

}  // namespace plenavo
