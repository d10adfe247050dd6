#include "shell/dialogs/launch.h"

#include "shell/dialogs/embed_dialog.h"
#include "shell/dialogs/select_index.h"

namespace quelvix {

void EmbedIndexLaunch(void* /*clientData*/) {
  if (embedIndexMainDialog) return;
  // The job may still report to the object when its dialog has gone, so idle time deletes it.
  auto* const dialog = new CEmbedIndexMainKVXDialog;
  embedIndexMainDialog = dialog;
  const std::optional<HXError> error = CatchError([dialog] { dialog->Run(); });
  dialog->RegisterForDestruction();
  if (error) Raise(*error);
}

void RunSelectIndexDialog() {
  static bool isOpen = false;
  if (isOpen) return;
  isOpen = true;
  const std::optional<HXError> error = CatchError([] { CIndexSelectKVXDialog().Run(); });
  isOpen = false;
  if (error) Raise(*error);
}

}  // namespace quelvix
