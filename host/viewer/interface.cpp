#include "host/viewer/interface.h"

#include <clocale>
#include <cstdio>
#include <map>
#include <string_view>

#include "host/api/cabinets.h"
#include "host/core/errors.h"
#include "host/core/lasting.h"
#include "host/core/tables.h"
#include "host/files/path.h"
#include "host/viewer/preferences.h"

struct QVCommandRec {
  void (*action)(void* data) = nullptr;
  void* actionData = nullptr;
  HXBool (*isEnabled)(void* data) = nullptr;
  void* testData = nullptr;
};

struct QVMenuBarRec {
  std::map<std::string, QVCommandRec, std::less<>> commands{{kEmbedIndexCommand, {}}};
};

struct QVCursorRec {};

namespace plenavo {
namespace {

struct Cursors {
  std::map<int32_t, QVCursorRec> standard;
  QVCursor current = nullptr;
};

QVCommand FindCommand(QVMenuBar bar, std::string_view name) {
  const auto found = bar->commands.find(name);
  return found == bar->commands.end() ? nullptr : &found->second;
}

// The preference holds the three letters in three bytes, the first in the highest.
void InterfaceLanguage(char code[4]) {
  constexpr int32_t kEnglish = PackedLanguage("ENU");
  const int32_t packed = IntegerPreference(kViewerSection, kLanguageKey, kEnglish);
  std::snprintf(code, 4, "%c%c%c", packed >> 16, packed >> 8, packed);
}

void ProvideCommandCalls() {
  Provide(host::MenuBar, [] { return &Lasting<QVMenuBarRec>(); });
  Provide(host::AcquireCommand,
          [](QVMenuBar bar, const char* name) { return FindCommand(bar, name); });
  Provide(host::ReleaseCommand, [](QVCommand) {});  // The menu bar keeps its commands.
  Provide(host::SetCommandAction, [](QVCommand command, void (*action)(void*), void* data) {
    command->action = action;
    command->actionData = data;
  });
  Provide(host::SetCommandTest, [](QVCommand command, HXBool (*isEnabled)(void*), void* data) {
    command->isEnabled = isEnabled;
    command->testData = data;
  });
}

void ProvideSearchWindowCalls() {
  Provide(host::ShowSearchWindow, [](HXBool show) { TheSearchWindow().isShown = show; });
  Provide(host::DisableIndexSearch,
          [](HXBool disable) { TheSearchWindow().isIndexSearchDisabled = disable; });
  Provide(host::SetSearchScope, [](QVSearchScope scope) { TheSearchWindow().scope = scope; });
  Provide(host::SelectSearchIndex, [](HXFileSys, HXPathName path, HXText) {
    TheSearchWindow().selectedIndex = path->Text();
  });
  Provide(host::OfferSearchIndex, [](HXFileSys, HXPathName path, HXText, uint32_t) {
    TheSearchWindow().offeredIndexes.push_back(path->Text());
  });
  Provide(host::SubmitSearch, [](const QVSearchRequest* request) -> HXBool {
    return TheSearchWindow().submit && TheSearchWindow().submit(*request);
  });
}

}  // namespace

SearchWindow& TheSearchWindow() { return Lasting<SearchWindow>(); }

bool RunCommand(std::string_view name) {
  const QVCommandRec* command = FindCommand(&Lasting<QVMenuBarRec>(), name);
  const ErrorFrame frame;
  if (!command || !command->action) return false;
  if (command->isEnabled && !command->isEnabled(command->testData)) return false;
  command->action(command->actionData);
  return true;
}

void SetInterfaceLanguage(const std::string& code) {
  OverridePreference(kViewerSection, kLanguageKey, PackedLanguage(code));
}

void ProvideInterfaceCalls() {
  ProvideCommandCalls();
  ProvideSearchWindowCalls();
  Provide(host::StandardCursor, [](int32_t id) { return &Lasting<Cursors>().standard[id]; });
  Provide(host::SetCursor, [](QVCursor cursor) { Lasting<Cursors>().current = cursor; });
  Provide(host::CurrentCursor, [] { return Lasting<Cursors>().current; });
  Provide(host::InterfaceLanguage, InterfaceLanguage);
  Provide(host::IsViewerReadyFor, [](uint32_t) -> HXBool { return true; });
  Provide(host::IsInterfaceMirrored, []() -> HXBool { return false; });
  Provide(host::DecimalSeparator, [] { return *std::localeconv()->decimal_point; });
  Provide(host::MayQuit, []() -> HXBool { return true; });
}

}  // namespace plenavo
