// The plug-in's door. host/api/plugin.h says in which order the host comes through it.

#pragma once

#include "host/api/plugin.h"

extern "C" [[gnu::visibility("default")]] HXBool PlugInMain(uint32_t hostVersion, uint32_t* version,
                                                            PISetupProc* setup,
                                                            void* const* module);
