// What plug-ins can ask of the viewer's user interface, apart from its dialogs.

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/api/viewer.h"

namespace plenavo {

// The search window as plug-ins have set it up.
struct SearchWindow {
  bool isShown = false;
  bool isIndexSearchDisabled = false;
  QVSearchScope scope = kScopeDocument;
  std::string selectedIndex;
  std::vector<std::string> offeredIndexes;
  // Takes a query from a plug-in. Without one, such queries are refused.
  std::function<bool(const QVSearchRequest&)> submit;
};

SearchWindow& TheSearchWindow();

// Carries out a command of the menu bar. False when it has no action or is disabled.
bool RunCommand(std::string_view name);

// A code of three capital letters. Set it before the plug-in is loaded.
void SetInterfaceLanguage(const std::string& code);

void ProvideInterfaceCalls();

}  // namespace plenavo
