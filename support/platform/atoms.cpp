#include "support/platform/atoms.h"

#include "host/api/core.h"

namespace quelvix {
namespace {

struct NamedAtom {
  HXAtom* atom;
  const char* name;
};

constexpr NamedAtom kAtoms[] = {
    {&Bookmarks_K, "Bookmarks"},
    {&Cstring_K, "Cstring"},
    {&DIPath_K, "DIPath"},
    {&D_K, "D"},
    {&DocInfoWithFieldNames_K, "DocInfoWithFieldNames"},
    {&DocXMP_K, "DocXMP"},
    {&DocXMPWithFieldNames_NoNameSpace_K, "DocXMPWithFieldNames_NoNameSpace"},
    {&FSSpec_K, "FSSpec"},
    {&I_K, "I"},
    {&JPEG_Exif_K, "JPEG_Exif"},
    {&ObjMetadata_K, "ObjMetadata"},
    {&Markup_K, "Markup"},
    {&Signatures_K, "Signatures"},
    {&S_K, "S"},
    {&Text_K, "Text"},
    {&ExternalDoc_K, "ExternalDoc"},
    {&ManifestData_K, "ManifestData"},
};

}  // namespace

void HXAtomsInitialize() {
  for (const auto& [atom, name] : kAtoms) *atom = host::AtomFromName(name);
}

}  // namespace quelvix
