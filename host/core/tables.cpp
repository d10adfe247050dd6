#include "host/core/tables.h"

#include <algorithm>
#include <list>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "host/core/atoms.h"
#include "host/core/errors.h"
#include "host/core/lasting.h"

struct HFTServerRec {
  std::string name;
  HFTProvideProc provide;
  HFTDestroyProc destroy;
};

namespace plenavo {
namespace {

class FunctionTable : public HFTRec {
 public:
  explicit FunctionTable(uint32_t version)
      : HFTRec{nullptr, 0, RaiseMissing, 0}, version_(version) {}

  uint32_t Version() const { return version_; }

  void Reserve(uint32_t lastSelector) {
    if (lastSelector >= slots_.size()) slots_.resize(lastSelector + 1);
    entries = slots_.data();
    entryCount = static_cast<uint32_t>(slots_.size());
  }

  // Answers the entry that was there.
  HFTEntry Replace(uint32_t selector, HFTEntry entry) {
    if (selector == 0 || selector >= slots_.size()) Raise(kErrorBadParameter, "no such selector");
    const HFTEntry displaced = std::exchange(slots_[selector], entry);
    if (displaced) displaced_[{selector, entry}] = displaced;
    return displaced;
  }

  HFTEntry DisplacedBy(uint32_t selector, HFTEntry replacement) const {
    const auto found = displaced_.find({selector, replacement});
    if (found == displaced_.end()) Raise(kErrorBadParameter, "the entry displaced none");
    return found->second;
  }

 private:
  uint32_t version_;
  std::vector<HFTEntry> slots_;
  std::map<std::pair<uint32_t, HFTEntry>, HFTEntry> displaced_;
};

struct Registry {
  std::list<FunctionTable> tables;
  std::map<std::string, FunctionTable*, std::less<>> hostTables;
  std::list<HFTServerRec> servers;
  std::string lastRefusal;
};

Registry& TheRegistry() { return Lasting<Registry>(); }

FunctionTable& TableOf(HFT table) { return *static_cast<FunctionTable*>(table); }

HFT Refuse(std::string_view name, uint32_t wanted, const FunctionTable* tooOld) {
  std::ostringstream reason;
  reason << std::hex << std::showbase << "the table \"" << name << "\" ";
  if (tooOld) {
    reason << "has version " << tooOld->Version() << ", but " << wanted << " is needed";
  } else {
    reason << "is missing";
  }
  TheRegistry().lastRefusal = reason.str();
  return nullptr;
}

HFT FindTable(HXAtom atom, uint32_t version) {
  Registry& registry = TheRegistry();
  const std::string_view name = NameOfAtom(atom);
  if (const auto found = registry.hostTables.find(name); found != registry.hostTables.end()) {
    FunctionTable* table = found->second;
    return table->Version() >= version ? table : Refuse(name, version, table);
  }
  const auto server = std::ranges::find(registry.servers, name, &HFTServerRec::name);
  if (server == registry.servers.end()) return Refuse(name, version, nullptr);
  return server->provide(&*server, version);
}

FunctionTable& NewTable(uint32_t version, uint32_t entryCount) {
  FunctionTable& table = TheRegistry().tables.emplace_back(version);
  table.Reserve(entryCount);
  return table;
}

HFT NewFilledTable(HFTServer /*server*/, const HFTDescription* description) {
  FunctionTable& table = NewTable(description->version, description->entryCount);
  for (uint32_t i = 0; i < description->entryCount; ++i) {
    table.Replace(i + 1, description->entries[i]);
  }
  return &table;
}

}  // namespace

void RaiseMissing(const char* callName) {
  Raise(kErrorNotProvided, std::string("the host does not provide ") + callName);
}

void ServeTable(const host::Table& table, uint32_t version) {
  FunctionTable& served = NewTable(version, 0);
  TheRegistry().hostTables[table.name] = &served;
  *table.held = &served;
  *table.version = version;
}

void WithdrawTable(std::string_view name) { TheRegistry().hostTables.erase(std::string(name)); }

void FillEntry(const host::Table& table, uint32_t selector, HFTEntry entry) {
  FunctionTable& served = *TheRegistry().hostTables.at(table.name);
  served.Reserve(selector);
  if (served.Replace(selector, entry)) {
    throw std::logic_error(std::string(table.name) + " has two entries " +
                           std::to_string(selector));
  }
}

bool AcquireTable(const host::Table& table, uint32_t version) {
  *table.held = FindTable(Intern(table.name), version);
  return *table.held != nullptr;
}

const std::string& LastTableRefusal() { return TheRegistry().lastRefusal; }

uint64_t CountServiceCalls() {
  uint64_t count = 0;
  for (const auto& [name, table] : TheRegistry().hostTables) {
    if (table != gCoreHFT) count += table->callCount;
  }
  return count;
}

void DestroyTableServers() {
  for (const HFTServerRec& server : std::exchange(TheRegistry().servers, {})) {
    if (server.destroy) Try(server.destroy);
  }
}

void ProvideTableCalls() {
  // One address space and one thread: a callback needs no context to be switched.
  Provide(host::BindCallback, [](HXExtension, HFTEntry procedure) { return procedure; });
  Provide(host::FindTable, FindTable);
  Provide(host::FindToolTable, FindTable);
  Provide(host::VersionOfTable, [](HFT table) { return TableOf(table).Version(); });
  Provide(host::ServeTable,
          [](const char* name, HFTProvideProc provide, HFTDestroyProc destroy, void*) {
            return &TheRegistry().servers.emplace_back(HFTServerRec{name, provide, destroy});
          });
  Provide(host::NewTable, [](HFTServer, uint32_t count) -> HFT { return &NewTable(0, count); });
  Provide(host::NewFilledTable, NewFilledTable);
  Provide(host::DestroyTable, [](HFT table) {
    TheRegistry().tables.remove_if([table](const FunctionTable& each) { return &each == table; });
  });
  Provide(host::ReplaceEntry, [](HFT table, uint32_t selector, HFTEntry entry, uint32_t) {
    TableOf(table).Replace(selector, entry);
  });
  Provide(host::DisplacedEntry, [](HFT table, uint32_t selector, HFTEntry replacement) {
    return TableOf(table).DisplacedBy(selector, replacement);
  });
}

}  // namespace plenavo
