// How an index sits inside a PDF. docs/formats/embedded-index.md describes it.

#pragma once

#include <optional>
#include <string>

#include "host/api/objects.h"
#include "support/files/path_name.h"

namespace quelvix {

// The streams of an index's entry: the definition, the main file and the one data file.
inline constexpr char kDefinitionStream[] = "PDXFile";
inline constexpr char kMainFileStream[] = "IndexFile";
inline constexpr char kDataFileStream[] = "Index1File";

inline constexpr size_t kModIdLength = 32;

// The dictionary that holds a document's index.
std::optional<ZamObj> FindIndexEntry(PDDoc doc);
// Does nothing for a document without one.
void RemoveIndexEntry(PDDoc doc);
// Gives the document back the entry that it had before, or none.
void RestoreIndexEntry(PDDoc doc, std::optional<ZamObj> entry);

// The modification identifier that the document had when the index was embedded.
std::optional<std::string> StoredModIdOf(ZamObj entry);
// Whether whoever wrote the entry asks for it not to be removed.
bool IsFreshIndex(ZamObj entry);

// Gives the document a new entry with the files of that index. When one of them is missing, the
// answer is false and the document keeps the entry that it had.
bool PutIndexEntry(PDDoc doc, const CHXPathName& definition, const CHXPathName& indexFolder);
// Puts a file under `key` as a compressed stream. False when it does not exist.
bool StoreInPieceInfo(ZamDoc objects, const CHXPathName& file, ZamObj dict, const char* key);

// Stamps the entry with the document's modification identifier. False when either is missing.
bool EmbedModIDInPieceInfo(PDDoc doc);

}  // namespace quelvix
