// Questions about a PDF document.

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "host/api/viewer.h"
#include "support/files/path_name.h"
#include "support/memory/handles.h"
#include "support/text/text.h"

namespace quelvix {

// Null when the host cannot open it.
OwnedDocument TryOpenDocument(const CHXPathName& path);
// Without a path for a document that has no file.
CHXPathName PathOfDocument(PDDoc doc);

// Nothing of such a document may stay on disk.
bool IsCertifiedOrSecuredDoc(PDDoc doc);
bool IsEncryptedOnlyForAttachments(PDDoc doc);

// The first 16 bytes of the modification identifier as 32 lower-case hexadecimal digits.
std::optional<std::string> miPDDocGetModIDString(PDDoc doc);
// Whether the document at the path opens and has exactly that modification identifier.
bool CompareModificationID(const CHXPathName& path, std::span<const uint8_t> id);

// An entry of the document information. Empty when it is missing or cannot be read.
CHXText PDDocGetField(PDDoc doc, const char* key);
// Zeros when the entry is no date.
HXTimeRec PDDocGetDate(PDDoc doc, const char* key, bool dateOnly);
// Null when the entry is no date.
OwnedDate PDDocGetHXDate(PDDoc doc, const char* key, bool dateOnly);
// The entry's day number.
int32_t PDDocGetDateDiff(PDDoc doc, const char* key);

// Null unless the text is a date in the PDF form.
OwnedDate ParseDate(const std::string& text);

// Whether the viewer shows the document reflowed, which renumbers its words. False for null.
bool IsReflowed(QVBaseDocument doc);
bool IsReflowed(PDDoc doc);

}  // namespace quelvix
