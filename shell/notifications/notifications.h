// What the plug-in does when a document is opened or saved, or its attachments change.

#pragma once

namespace quelvix {

// Registers the listeners for all of these, and the named procedure that precedes a save.
void RegisterDocumentNotifications();

// Looks for an associated index in every document that is open already.
void LoadAssociatedIndexesOfOpenDocuments();

}  // namespace quelvix
