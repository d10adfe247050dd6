// The atoms that the plug-in compares against. Each is named after its text.

#pragma once

#include "host/api/types.h"

namespace quelvix {

inline HXAtom Bookmarks_K = kNullAtom;
inline HXAtom Cstring_K = kNullAtom;
inline HXAtom DIPath_K = kNullAtom;
inline HXAtom D_K = kNullAtom;
inline HXAtom DocInfoWithFieldNames_K = kNullAtom;
inline HXAtom DocXMP_K = kNullAtom;
inline HXAtom DocXMPWithFieldNames_NoNameSpace_K = kNullAtom;
inline HXAtom FSSpec_K = kNullAtom;
inline HXAtom I_K = kNullAtom;
inline HXAtom JPEG_Exif_K = kNullAtom;
inline HXAtom ObjMetadata_K = kNullAtom;
inline HXAtom Markup_K = kNullAtom;
inline HXAtom Signatures_K = kNullAtom;
inline HXAtom S_K = kNullAtom;
inline HXAtom Text_K = kNullAtom;
inline HXAtom ExternalDoc_K = kNullAtom;
inline HXAtom ManifestData_K = kNullAtom;

// Fills them in. Initialisation calls it first.
void HXAtomsInitialize();

}  // namespace quelvix
