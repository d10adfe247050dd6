#include "host/viewer/preference_panels.h"

#include "host/core/lasting.h"
#include "host/core/tables.h"

namespace plenavo {
namespace {

auto& Panels() { return Lasting<std::vector<const QVPreferencePanel*>>(); }

}  // namespace

const std::vector<const QVPreferencePanel*>& PreferencePanels() { return Panels(); }

void ProvidePanelCalls() {
  Provide(host::AddPreferencePanel,
          [](const QVPreferencePanel* panel) { Panels().push_back(panel); });
  Provide(host::RemovePreferencePanel,
          [](const QVPreferencePanel* panel) { std::erase(Panels(), panel); });
}

}  // namespace plenavo
