#include "support/resources/icons.h"

#include <dlfcn.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <map>
#include <memory>
#include <string>

#include "host/api/resources.h"
#include "support/resources/named_data.h"

namespace quelvix {
namespace {

// Linking GdkPixbuf would add two milliseconds to every search, so it is loaded for the first icon.
template <typename Function>
Function* PixbufFunction(const char* name) {
  static void* const library = dlopen("libgdk_pixbuf-2.0.so.0", RTLD_LAZY);
  return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}
#define PIXBUF(function) PixbufFunction<decltype(function)>(#function)

struct LoaderDeleter {
  void operator()(GdkPixbufLoader* loader) const { PIXBUF(g_object_unref)(loader); }
};

struct Icon {
  std::unique_ptr<GdkPixbufLoader, LoaderDeleter> loader;  // Owns the image.
  GdkPixbuf* image = nullptr;
  uint32_t kind = kImageKindPixbuf;
};

Icon Decode(const char* name) {
  uint32_t size = 0;
  const HostBlock<char> data = mdGetDataFromName(name, size);
  const auto newLoader = PIXBUF(gdk_pixbuf_loader_new);
  Icon icon;
  if (!data || !newLoader) return icon;

  icon.loader.reset(newLoader());
  const auto* const bytes = reinterpret_cast<const guchar*>(data.get());
  const bool written = PIXBUF(gdk_pixbuf_loader_write)(icon.loader.get(), bytes, size, nullptr);
  const bool closed = PIXBUF(gdk_pixbuf_loader_close)(icon.loader.get(), nullptr);
  if (written && closed) icon.image = PIXBUF(gdk_pixbuf_loader_get_pixbuf)(icon.loader.get());
  return icon;
}

}  // namespace

void* miGetMCLVFriendlyIcon(const char* name, uint32_t& kind) {
  static std::map<std::string, Icon> cache;
  Icon& icon = cache[name];
  if (!icon.image) icon = Decode(name);
  kind = icon.kind;
  return icon.image;
}

}  // namespace quelvix
