#pragma once

#include <filesystem>

#include "host/api/plugin.h"

struct HXExtensionRec {
  PIHandshakeRec handshake{};
};

namespace plenavo {

// The host from its start to its end. A process has one, and only once.
class Application {
 public:
  // From here on every host call works.
  Application();
  // Closes the viewer's documents, ends the plug-in, stores the preferences and removes the
  // temporary folder.
  ~Application();

  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // lib/Quelvix.so beside the program's folder.
  static std::filesystem::path InstalledPlugin();

  // Takes the plug-in from set-up to late initialisation and acquires its two tables, so that the
  // calls of host/api/search.h work. Throws a HostError that says why it could not.
  void LoadPlugin(const std::filesystem::path& library = InstalledPlugin());
  void LoadPlugin(PIMainProc entry, void* module);

 private:
  void ShakeHands(PIMainProc entry, void* module);

  HXExtensionRec plugin_;
  bool isPluginInitialized_ = false;
};

}  // namespace plenavo
