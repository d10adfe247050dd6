/*
 * Keeps a table of suites by name and hands out the address of a suite's record to a caller that
 * asks for the right name and version. Calls registered through Provide end in FillEntry, which
 * puts the procedure at its position and brings the record up to date. Acquire and Release then
 * look the suite up through Find.
 */
#include "host/viewer/suites.h"

#include <map>
#include <string_view>
#include <vector>

#include "host/core/lasting.h"
#include "host/core/tables.h"

namespace plenavo {
namespace {

struct ServedSuite {
  uint32_t version = 0;
  std::vector<HFTEntry> entries;
  HFTRec record{};
};

// The keys are views, so the characters of a suite's name must last as long as the table.
auto& Suites() { return Lasting<std::map<std::string_view, ServedSuite>>(); }
auto& Plugins() { return Lasting<std::map<HXExtension, MWPlugin>>(); }

const ServedSuite* Find(const char* name, uint32_t version) {
  const auto found = Suites().find(name);
  return found != Suites().end() && found->second.version == version ? &found->second : nullptr;
}

HXError Acquire(const char* name, uint32_t version, const HFTRec** suite) {
  const ServedSuite* const served = Find(name, version);
  *suite = served ? &served->record : nullptr;
  return served ? 0 : kErrorNotProvided;
}

// Suites last as long as the process, so there is nothing to count.
HXError Release(const char* name, uint32_t version) {
  return Find(name, version) ? 0 : kErrorBadParameter;
}

constexpr MWSuiteAccess kAccess{Acquire, Release};

}  // namespace

void ServeSuite(const host::SuiteId& id) {
  ServedSuite& suite = Suites()[id.name];
  suite.version = id.version;
  suite.record.raiseMissing = RaiseMissing;
}

void FillEntry(const host::SuiteId& id, uint32_t position, HFTEntry entry) {
  ServeSuite(id);
  ServedSuite& suite = Suites()[id.name];
  // Position 4 in an empty suite makes five entries, the first four value-initialised. Growing may
  // move the array, so the record's pointer and count are set again below; the record itself stays
  // put in its map node.
  if (position >= suite.entries.size()) suite.entries.resize(position + 1);
  suite.entries[position] = entry;
  suite.record.entries = suite.entries.data();
  suite.record.entryCount = static_cast<uint32_t>(suite.entries.size());
}

void ProvideSuiteCalls() {
  Provide(host::SuiteAccess, [] { return &kAccess; });
  Provide(host::PluginReference, [](HXExtension extension) { return &Plugins()[extension]; });
}

}  // namespace plenavo
