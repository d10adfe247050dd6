// What the viewer's menus would offer, besides the preferences. Both raise when they cannot begin.

#pragma once

#include <filesystem>

namespace plenavo {

void SelectIndexes();

// Opens the document for the dialog, and offers to save it when the dialog has changed it.
void ManageEmbeddedIndex(const std::filesystem::path& file);

}  // namespace plenavo
