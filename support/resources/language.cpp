#include "support/resources/language.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "host/api/cabinets.h"
#include "host/api/plugin.h"
#include "host/api/resources.h"
#include "support/errors.h"

namespace quelvix {
namespace {

constexpr std::string_view kEnglish = "ENU";
constexpr std::string_view kHostLanguages[] = {"CHS", "CHT", "DAN", "DEU", "ENU",
                                               "ESP", "FRA", "ITA", "JPN", "KOR",
                                               "NLD", "NOR", "PTB", "SUO", "SVE"};
constexpr size_t kMaxLibraryName = 63;

void* gLanguageModule = nullptr;

std::string_view WantedLanguage() {
  const int32_t packed = host::GetPreferenceInt32(kViewerSection, kLanguageKey, 0);
  if (packed == 0) {
    const char* const code = std::getenv("PLEN_LANG");
    return code ? code : kEnglish;
  }
  const auto* const known = std::ranges::find(kHostLanguages, packed, PackedLanguage);
  return known != std::end(kHostLanguages) ? *known : kEnglish;
}

void* LoadLanguageLibrary(std::string_view code) {
  const std::string name = "Quelvix." + std::string(code);
  // With a slash the loader would take the name for a path, and run whatever lies there.
  if (name.size() > kMaxLibraryName || name.find('/') != std::string::npos) return nullptr;
  void* const library = dlopen(name.c_str(), RTLD_NOW);
  if (!library) dlerror();
  return library;
}

}  // namespace

bool mdCommonInit() {
  const std::string_view code = WantedLanguage();
  void* const library = code == kEnglish ? nullptr : LoadLanguageLibrary(code);
  gLanguageModule = library ? library : gHandle;
  return true;
}

void* mdGetLocaleDependentResourceHandle() { return gLanguageModule; }

void mdSetLocaleDependentResourceHandle(void* module) { gLanguageModule = module; }

StKVXResourceContext::StKVXResourceContext(void* module)
    : savedContext_(host::ResourceContext(host::PluginReference(gExtensionID))) {
  if (!module) module = gLanguageModule ? gLanguageModule : gHandle;
  host::SetResourceContext(host::PluginReference(gExtensionID), module);
}

StKVXResourceContext::~StKVXResourceContext() {
  Guarded([this] { host::SetResourceContext(host::PluginReference(gExtensionID), savedContext_); });
}

}  // namespace quelvix
