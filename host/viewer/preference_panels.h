#pragma once

#include <vector>

#include "host/api/ui/panels.h"

namespace plenavo {

// In the order in which the plug-ins added them.
const std::vector<const QVPreferencePanel*>& PreferencePanels();

void ProvidePanelCalls();

}  // namespace plenavo
