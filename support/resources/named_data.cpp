#include "support/resources/named_data.h"

#include <dlfcn.h>
#include <glib.h>

#include <optional>
#include <string>

#include "host/api/resources.h"
#include "resources/resource_ids.h"
#include "support/resources/language.h"

namespace quelvix {
namespace {

// The host program exports its resource library, and no table holds it.
struct ResourceLibrary {
  template <typename Function>
  static Function* Find(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
  }

  decltype(KtzFindResource)* find = Find<decltype(KtzFindResource)>("KtzFindResource");
  decltype(KtzSizeofResource)* size = Find<decltype(KtzSizeofResource)>("KtzSizeofResource");
  decltype(KtzLoadResource)* load = Find<decltype(KtzLoadResource)>("KtzLoadResource");
};

const char* TypeOfName(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return nullptr;
  if (g_ascii_strcasecmp(&name[dot], ".png") == 0) return kIconType;
  if (g_ascii_strcasecmp(&name[dot], ".bundle") == 0) return kBundleType;
  return nullptr;
}

std::optional<std::string_view> BytesOf(const std::string& name) {
  static const ResourceLibrary library;
  const char* const type = TypeOfName(name);
  if (!type || !library.find || !library.size || !library.load) return std::nullopt;

  void* const module = mdGetLocaleDependentResourceHandle();
  const KtzResource resource = library.find(module, ResourceIdOfName(name), type, nullptr);
  if (!resource) return std::nullopt;
  const uint32_t size = library.size(module, resource);
  const void* const bytes = library.load(module, resource);
  if (!bytes) return std::nullopt;
  return std::string_view(static_cast<const char*>(bytes), size);
}

struct IconStream : CmiAlloc {
  HostBlock<char> name;
  HostBlock<char> data;
  OwnedStream memory;
};

int32_t ReadIcon(char* buffer, int32_t count, void* state) {
  IconStream& icon = *static_cast<IconStream*>(state);
  if (!icon.memory) {
    uint32_t size = 0;
    icon.data = mdGetDataFromName(icon.name.get(), size);
    if (icon.data) icon.memory.reset(host::OpenMemoryStream(icon.data.get(), size));
  }
  return icon.memory ? host::ReadStream(buffer, 1, count, icon.memory.get()) : 0;
}

void DestroyIcon(void* state) { delete static_cast<IconStream*>(state); }

const HXStmHandler gFileIconStmHandler{sizeof(HXStmHandler), ReadIcon, DestroyIcon};

}  // namespace

HostBlock<char> mdGetDataFromName(const char* name, uint32_t& size) {
  const std::optional<std::string_view> bytes = BytesOf(name);
  size = bytes ? static_cast<uint32_t>(bytes->size()) : 0;
  return bytes ? CopyToHostBlock(*bytes) : nullptr;
}

OwnedStream mdGetIconDataFromName(const char* name) {
  if (!BytesOf(name)) return nullptr;
  auto state = std::make_unique<IconStream>();
  state->name = CopyToHostBlock(name);
  OwnedStream stream(host::OpenReaderStream(&gFileIconStmHandler, state.get()));
  if (stream) static_cast<void>(state.release());
  return stream;
}

}  // namespace quelvix
