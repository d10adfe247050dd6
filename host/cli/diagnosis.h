// The plug-in only says that a file could not be used. These find out why.

#pragma once

#include <optional>
#include <string>

#include "host/api/documents.h"
#include "host/api/query.h"
#include "host/core/held.h"
#include "host/files/path.h"

namespace plenavo {

using HeldDocument = Held<PDDoc, host::CloseDocument>;

// Raises with the reason.
HeldDocument OpenDocument(Path& path);

// Whether the name ends in the extension, in any case.
bool HasExtension(std::string_view name, std::string_view extension);
bool HasExtension(const Path& path, std::string_view extension);

// Nothing when the file opens as a PDF.
std::optional<std::string> DocumentFault(Path& path);

// Why the index of a document that the plug-in indexes itself could not be searched.
std::string DocumentIndexFault(Path& path, bool isBoolean);

// Why the temporary folder, where indexes are built, could take none: it cannot be made, or the
// device that holds it is full. Nothing when it looks sound.
std::optional<std::string> TemporaryFolderFault();

// For when the plug-in could not write a query's index in the temporary folder, which it puts down
// to a full device.
std::string TemporaryFolderRoomFault();

// Why the plug-in could not use a file of its cache.
std::string CacheFileFaultText(CacheFileFault fault);

// Nothing when the definition file and the index beside it look sound from the outside.
std::optional<std::string> IndexFault(const Path& definition);

inline constexpr char kIndexIsDamaged[] = "the index is damaged";
inline constexpr char kIndexNotSearched[] = "its index could not be searched";

}  // namespace plenavo
