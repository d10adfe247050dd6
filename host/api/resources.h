// Resources: the string tables, dialog layouts and icons that a module carries. The host reads
// them through callbacks that the module exports. A module is what dlopen answered.

#pragma once

#include "host/api/suite.h"

inline constexpr char kStringTableType[] = "ZDCT";
inline constexpr char kLayoutType[] = "EXVW";
inline constexpr char kIconType[] = "PNGI";
inline constexpr char kBundleType[] = "BNDL";

// A decoded icon that is a GdkPixbuf.
inline constexpr uint32_t kImageKindPixbuf = 5;

// One resource of one module.
using KtzResource = const struct KtzResourceRec*;

// Answers whether to go on.
using KtzResourceVisitor = int32_t (*)(void* module, const char* type, uint32_t id, void* data);

// What a module with resources exports. A null type or name matches any.
#pragma GCC visibility push(default)
extern "C" {
KtzResource _localFindResource(void* module, uint32_t id, const char* type, const char* name);
uint32_t _localSizeOfResource(void* module, KtzResource resource);
// The name under which the module exports the resource's bytes.
const char* _localLoadResource(void* module, KtzResource resource);
// Nonzero when there is a resource of that type.
int32_t _enumResourcesInType(void* module, const char* type, KtzResourceVisitor visit, void* data);

// What the host program exports. They answer null or 0 for what a module does not have.
KtzResource KtzFindResource(void* module, uint32_t id, const char* type, const char* name);
uint32_t KtzSizeofResource(void* module, KtzResource resource);
// The bytes, which last as long as the module does.
const void* KtzLoadResource(void* module, KtzResource resource);
}
#pragma GCC visibility pop

// The plug-in behind a reference, as the string service wants it.
struct MWPluginObject;

namespace host {

// The module in which the host looks for a plug-in's layouts and strings.
HOST_CALL(kPlenViewMorvash, 3, ResourceContext, void*(MWPlugin* plugin));
HOST_CALL(kPlenViewMorvash, 4, SetResourceContext, void(MWPlugin* plugin, void* module));

inline constexpr SuiteId kAccessSuite{"MW Access Suite", 3};
SUITE_CALL(kAccessSuite, 7, ObjectOfPlugin, MWPluginObject*(MWPlugin* plugin));

// The text stays as it is when neither a string table nor AddString has the key.
HOST_CALL(kPlenViewUserInterface, 537, LookUpString,
          void(MWPluginObject* plugin, const char* key, HXText text));
// The value is in the interface encoding.
HOST_CALL(kPlenViewUserInterface, 536, AddString, void(const char* key, const char* value));

}  // namespace host
