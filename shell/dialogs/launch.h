// Opens the plug-in's dialogs. Each call returns when the user has closed the dialog.

#pragma once

namespace quelvix {

// Manage Embedded Index, for the active document. Does nothing while that dialog exists.
void EmbedIndexLaunch(void* clientData);

// Select Index. Does nothing while that dialog is open.
void RunSelectIndexDialog();

}  // namespace quelvix
