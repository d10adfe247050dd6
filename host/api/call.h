// How the host and a plug-in call each other.
//
// Every call is declared once, with its table, signature, selector and name. The caller calls
// that declaration like a function and the provider fills its table from it, so the compiler
// checks both sides. A call may raise a host error (see core.h) unless it answers an error code.
// Whatever a call named New..., Copy..., Make..., Open... or Acquire... answers belongs to the
// caller; everything else is borrowed unless the declaration says otherwise.

#pragma once

#include <cstdint>

// A table's entry with its signature erased.
using HFTEntry = void (*)();

// A function table. Selectors count from 1.
struct HFTRec {
  const HFTEntry* entries;
  uint32_t entryCount;
  // Raises the host error for an entry that the table's provider has not filled.
  void (*raiseMissing)(const char* callName);
  // Lets the host see whether a plug-in still has work for it.
  uint64_t callCount;
};
using HFT = HFTRec*;

namespace host {

// Names a table and the two globals in which each module keeps it once acquired.
struct Table {
  const char* name;
  HFT* held;
  uint32_t* version;
};

template <typename Signature>
HFTEntry AsEntry(Signature* procedure) {
  return reinterpret_cast<HFTEntry>(procedure);
}

template <const Table& kTable, typename Signature>
struct Call;

template <const Table& kTable, typename Result, typename... Arguments>
struct Call<kTable, Result(Arguments...)> {
  using Procedure = Result (*)(Arguments...);

  uint32_t selector;
  const char* name;

  Result operator()(Arguments... arguments) const {
    HFTRec& table = **kTable.held;
    ++table.callCount;
    const HFTEntry entry = selector < table.entryCount ? table.entries[selector] : nullptr;
    if (!entry) [[unlikely]] {
      table.raiseMissing(name);
      __builtin_unreachable();
    }
    return reinterpret_cast<Procedure>(entry)(arguments...);
  }
};

}  // namespace host

// Declares the call `name`: entry `selector` of `table`, with the signature that follows.
#define HOST_CALL(table, selector, name, ...) \
  inline constexpr ::host::Call<table, __VA_ARGS__> name { selector, #name }
