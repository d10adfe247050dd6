#pragma once

namespace plenavo {

// Opens the display that $DISPLAY names. False when there is none.
bool OpenDisplay();

// While it lives, plug-ins can show dialogs, and alerts come in windows. It needs the display, and
// lives inside the Application's life.
class DialogManager {
 public:
  DialogManager();
  ~DialogManager();
  DialogManager(const DialogManager&) = delete;
  DialogManager& operator=(const DialogManager&) = delete;
};

}  // namespace plenavo
