#include "host/viewer/resources.h"

#include <dlfcn.h>

#include <map>

#include "host/core/encodings.h"
#include "host/core/lasting.h"
#include "host/core/tables.h"
#include "host/core/text.h"
#include "host/viewer/string_table.h"
#include "host/viewer/suites.h"

// One of the callbacks that a module with resources exports, or null.
// NOLINTNEXTLINE(bugprone-macro-parentheses): a type cannot stand in parentheses.
#define CALLBACK_OF(module, name) reinterpret_cast<decltype(name)*>(dlsym(module, #name))

KtzResource KtzFindResource(void* module, uint32_t id, const char* type, const char* name) {
  const auto find = CALLBACK_OF(module, _localFindResource);
  return find ? find(module, id, type, name) : nullptr;
}

uint32_t KtzSizeofResource(void* module, KtzResource resource) {
  const auto sizeOf = CALLBACK_OF(module, _localSizeOfResource);
  return sizeOf && resource ? sizeOf(module, resource) : 0;
}

const void* KtzLoadResource(void* module, KtzResource resource) {
  const auto load = CALLBACK_OF(module, _localLoadResource);
  return load && resource ? dlsym(module, load(module, resource)) : nullptr;
}

namespace plenavo {
namespace {

auto& AddedStrings() { return Lasting<std::map<std::string, std::u16string, std::less<>>>(); }

struct Lookup {
  std::string_view key;
  std::optional<std::u16string> text;
};

int32_t SearchTable(void* module, const char* type, uint32_t id, void* data) {
  Lookup& lookup = *static_cast<Lookup*>(data);
  if (const auto table = ResourceBytes(module, id, type)) {
    lookup.text = FindInStringTable(*table, lookup.key);
  }
  return !lookup.text;
}

void FillWithString(MWPluginObject* plugin, const char* key, HXText text) {
  auto found = LookUpString(reinterpret_cast<MWPlugin*>(plugin)->resourceContext, key);
  if (found) text->units = std::move(*found);
}

}  // namespace

std::optional<std::string_view> ResourceBytes(void* module, uint32_t id, const char* type) {
  const KtzResource resource = KtzFindResource(module, id, type, nullptr);
  const void* const bytes = KtzLoadResource(module, resource);
  if (!bytes) return std::nullopt;
  return std::string_view(static_cast<const char*>(bytes), KtzSizeofResource(module, resource));
}

std::optional<std::u16string> LookUpString(void* module, std::string_view key) {
  Lookup lookup{key};
  if (const auto enumerate = CALLBACK_OF(module, _enumResourcesInType)) {
    enumerate(module, kStringTableType, SearchTable, &lookup);
  }
  if (lookup.text) return lookup.text;
  const auto added = AddedStrings().find(key);
  if (added == AddedStrings().end()) return std::nullopt;
  return added->second;
}

void ProvideResourceCalls() {
  Provide(host::ResourceContext, [](MWPlugin* plugin) { return plugin->resourceContext; });
  Provide(host::SetResourceContext,
          [](MWPlugin* plugin, void* module) { plugin->resourceContext = module; });
  Provide(host::ObjectOfPlugin,
          [](MWPlugin* plugin) { return reinterpret_cast<MWPluginObject*>(plugin); });
  Provide(host::LookUpString, FillWithString);
  Provide(host::AddString, [](const char* key, const char* value) {
    AddedStrings()[key] = Decode(value, host::InterfaceEncoding());
  });
}

}  // namespace plenavo
