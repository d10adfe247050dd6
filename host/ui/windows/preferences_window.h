#pragma once

namespace plenavo {

// Shows the plug-ins' panels until the user closes the window. OK stores what they hold.
void RunPreferencesWindow();

}  // namespace plenavo
